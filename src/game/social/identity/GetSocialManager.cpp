/*
 * Keeps the device's user on the social graph tied to the right sign-in and player id, and answers
 * questions about other users. AddAuthIdentity compares the wanted identity with those the current
 * user holds, then adds it, replaces it or resets the user first. The graph replies through
 * callbacks, so follow-up steps, such as naming the user or switching to the one who already has
 * the identity, are passed along as handlers. The GetSocialUtils functions read a user's
 * identities and name or fetch feeds.
 */
#include "game/social/identity/GetSocialManager.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/backend/login/CasinoServer.h"
#include "game/backend/login/FacebookMngr.h"
#include "services/Configuration.h"

namespace game {

using GetSocialManager::GAME_PROVIDER;
using services::SocialIdentity;
using services::SocialReply;
using services::SocialUser;

namespace {

constexpr int FEED_PAGE_SIZE = 100;

services::SocialGraph& Graph()
{
    return services::Get<services::SocialGraph>();
}

bool IsSignInProvider(std::string_view provider)
{
    return provider == "facebook" || provider == "google" || provider == "apple";
}

void LogFailure(std::string_view step, const services::SocialError& error)
{
    engine::Log::Error(fmt::format("{}: {} ({})", step, error.message, error.code));
}

// Without a CasinoServer instance the user keeps the display name it had.
void NameTheUser()
{
    if (const CasinoServer* server = CasinoServer::Instance())
        GetSocialManager::SetDisplayName(server->m_userInfo.firstName);
}

void AddGameIdentity()
{
    GetSocialManager::AddAuthIdentity(GAME_PROVIDER, engine::Preferences::GetString("playerId"));
}

using ConflictHandler = void (*)(const SocialIdentity&, const SocialUser&);

void LogConflict(const SocialIdentity& identity, const SocialUser& holder)
{
    engine::Log::Warning(fmt::format("The {} identity belongs to user {}", identity.provider, holder.id));
}

// A reply has three outcomes: an error is logged, a user in `value` already holds the identity and
// goes to `onConflict`, and an empty `value` means that it was added. The lambda copies
// `identity`, as the reference may not outlive the call.
void Add(const SocialIdentity& identity, Action onAdded, ConflictHandler onConflict)
{
    Graph().AddIdentity(identity,
                        [=, onAdded = std::move(onAdded)](const SocialReply<std::optional<SocialUser>>& reply) {
                            if (reply.error)
                                LogFailure("Failed adding an identity", *reply.error);
                            else if (reply.value)
                                onConflict(identity, *reply.value);
                            else
                                onAdded();
                        });
}

void OnSwitchOrResetUserSuccess(const SocialIdentity& authIdentity)
{
    // The user reached by a sign-in still needs the current player id, which AddGameIdentity takes
    // from the preferences.
    if (IsSignInProvider(authIdentity.provider))
        AddGameIdentity();
    else if (authIdentity.provider == GAME_PROVIDER)
        Graph().RemoveIdentity(GAME_PROVIDER, {});
    NameTheUser();
}

void SwitchToConflictUser(const SocialIdentity& authIdentity, const SocialUser& conflictUser)
{
    const bool isSignIn = IsSignInProvider(authIdentity.provider);
    if (!isSignIn && authIdentity.provider != GAME_PROVIDER)
        return;
    Graph().SwitchUser(authIdentity, [=](const SocialReply<bool>& reply) {
        if (!reply.error)
            return OnSwitchOrResetUserSuccess(authIdentity);
        engine::Log::Error(fmt::format("Failed switching to conflictUser: {} / {}", reply.error->message,
                                       engine::json::Dump(conflictUser.identities)));
    });
    if (isSignIn && !conflictUser.identities.contains(authIdentity.provider))
        Add(authIdentity, NameTheUser, LogConflict);
}

// Runs on the fresh user after a reset. The sign-in identity goes first; the game identity and the
// name follow once it is held, or after a switch to its holder.
void OnResetSuccess(const SocialIdentity& authIdentity)
{
    Add(authIdentity, [authIdentity] { OnSwitchOrResetUserSuccess(authIdentity); }, SwitchToConflictUser);
}

void OnResetError(const services::SocialError& error)
{
    LogFailure("Failed resetting the user", error);
}

} // namespace

void GetSocialManager::AddAuthIdentity(const std::string& authIdentityType, const std::string& authIdentityId)
{
    // Facebook is proved by its access token and gets no id here; the others send their id with
    // the hash from GetGetSocialAuthToken.
    const SocialIdentity identity =
        authIdentityType == "facebook"
            ? SocialIdentity{authIdentityType, {}, FacebookMngr::GetAccessTokenString()}
            : SocialIdentity{authIdentityType, authIdentityId, GetGetSocialAuthToken(authIdentityId)};
    const auto identities = Graph().CurrentUser().identities;
    const auto held = identities.find(authIdentityType);
    const auto game = identities.find(GAME_PROVIDER);
    // The device's user is someone who has signed in, and a guest must not turn their friends' gifts to itself.
    const bool isSomeoneElses =
        authIdentityType == GAME_PROVIDER && CasinoServer::IsGuest() &&
        std::ranges::any_of(identities, [](const auto& each) { return IsSignInProvider(each.first); });

    // Holding this very identity leaves only the game identity to check. AddGameIdentity comes
    // back to this function, and the recursion ends because an id equal to the preference adds
    // nothing more.
    if (held != identities.end() && held->second == authIdentityId) {
        // A guest who played on this device since may have taken the game identity away.
        if (game == identities.end() || game->second != engine::Preferences::GetString("playerId"))
            AddGameIdentity();
    } else if (isSomeoneElses) {
        // The reset leaves the signed-in user behind, so the guest's player id lands on a new one.
        Graph().ResetUser([identity](const SocialReply<bool>& reply) {
            reply.error ? OnResetError(*reply.error) : Add(identity, NameTheUser, SwitchToConflictUser);
        });
    } else if (held == identities.end()) {
        Add(identity, NameTheUser, SwitchToConflictUser);
    } else if (IsSignInProvider(authIdentityType)) {
        // Another id of the same provider means another person: with google held as 7 and 8 asked
        // for, the user is reset, not relabelled.
        Graph().ResetUser([identity](const SocialReply<bool>& reply) {
            reply.error ? OnResetError(*reply.error) : OnResetSuccess(identity);
        });
    } else {
        // Of the types that the header lists, only the game identity gets here: the new player id
        // replaces the old one on the same user, and a conflict is just logged.
        Graph().RemoveIdentity(authIdentityType, {});
        Add(identity, NameTheUser, LogConflict);
    }
}

std::string GetSocialManager::GetGetSocialAuthToken(const std::string& userId)
{
    return engine::Strings::ToHex(engine::Strings::Sha1(userId + services::Config().socialTokenSecret));
}

void GetSocialManager::SetDisplayName(const std::string& p_strDisplayName)
{
    Graph().SetDisplayName(p_strDisplayName, {});
}

std::string GetSocialUtils::PlayerIdOf(const SocialUser& user)
{
    const auto identity = user.identities.find(GAME_PROVIDER);
    return identity == user.identities.end() ? "" : identity->second;
}

bool GetSocialUtils::IsSignedInPlayer(const SocialUser& user)
{
    // A user with only game id 42 gives false, one with game id 42 and a google id gives true, and
    // one with facebook and google but no player id gives false.
    return !PlayerIdOf(user).empty() && user.identities.size() > 1;
}

std::string GetSocialUtils::FeedOf(const std::string& playerId)
{
    return "activityfeed_" + playerId;
}

void GetSocialUtils::GetActivitiesInFeed(
    const std::string& feedId, services::SocialGraph::Callback<std::vector<services::SocialActivity>> callback)
{
    // Asking for the topic first tells a feed that does not exist yet from a real failure:
    // NO_SUCH_TOPIC becomes an empty success, while other errors reach the callback.
    Graph().GetTopic(feedId, [feedId, callback = std::move(callback)](const SocialReply<bool>& topic) {
        if (!topic.error)
            Graph().GetActivities(feedId, FEED_PAGE_SIZE, callback);
        else if (topic.error->code == services::SocialError::NO_SUCH_TOPIC)
            callback({});
        else
            callback({.error = topic.error});
    });
}

} // namespace game
