/*
 * Fills the hub's tab of suggested friends and handles a tap on a row's button. Fill awaits one
 * page from the social graph, and the suggestions that pass the filter become rows, which hold a
 * reference back to the tab. A tap sends the friend request; its reply opens a prompt and, on
 * success, posts to the new friend's feed, records an event and refreshes the tab.
 */
#include "game/social/hub/SuggestedFriends.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/analytics/events/EventManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/social/avatars/AvatarManager.h"
#include "game/social/identity/GetSocialManager.h"

namespace game {

using services::SocialGraph;

Routine SuggestedFriends::Fill()
{
    constexpr int PAGE_SIZE = 50;

    const engine::Future<services::SocialReply<std::vector<services::SuggestedFriend>>> request;
    services::Get<SocialGraph>().GetSuggestedFriends(PAGE_SIZE, request.Resolver());
    const auto suggestions = co_await request;
    if (suggestions.error)
        ShowSocialError("getting your suggested friends", suggestions.error->message);
    ProcessSuggestedFriends(suggestions.value);
}

void SuggestedFriends::ProcessSuggestedFriends(const std::vector<services::SuggestedFriend>& friends)
{
    for (const services::SuggestedFriend& suggestion : friends) {
        // IsSignedInPlayer wants a player id plus one more identity, so a guest with only the game
        // identity gets no row.
        if (GetSocialUtils::IsSignedInPlayer(suggestion.user))
            AddSuggestedFriendItem(suggestion);
    }
}

void SuggestedFriends::RemoveSuggestedFriend(const SuggestedFriendItem& item) const
{
    RemoveRow(item);
}

SuggestedFriendItem* SuggestedFriends::AddSuggestedFriendItem(const services::SuggestedFriend& suggestion)
{
    return AddRow<SuggestedFriendItem>(this, suggestion);
}

SuggestedFriendItem::SuggestedFriendItem(SuggestedFriends* tab, const services::SuggestedFriend& suggestion)
    : m_suggestedFriends(tab), m_id(GetSocialUtils::PlayerIdOf(suggestion.user)), m_GetSocialUserId(suggestion.user.id)
{
    m_button.OnClick(this, &SuggestedFriendItem::AddFriend);
    m_name.SetText(engine::Strings::ToUpper(suggestion.user.displayName));
    // The text already in the child serves as the label, and the count goes after it: "Mutual: "
    // and 3 give "Mutual: 3".
    m_mutualfriends.SetText(m_mutualfriends.GetText() + std::to_string(suggestion.mutualFriendsCount));
    AvatarManager::FetchPlayerAvatar(m_image_url, m_id);
}

void SuggestedFriendItem::AddFriend()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    // The reply may come after the row is gone, so the lambda holds its own copies of the id and
    // name and its own tab reference instead of `this`.
    const auto onAnswer = [tab = m_suggestedFriends, id = m_id,
                           name = m_name.GetText()](const services::SocialReply<int>& reply) {
        if (reply.error) {
            engine::Log::Error(
                fmt::format("Failed adding {} as a friend: {} ({})", id, reply.error->message, reply.error->code));
            return PromptOverlay::Instance()->Open("Error",
                                                   fmt::format("There was an error adding {0} as a friend.", name));
        }
        PromptOverlay::Instance()->Open(
            "Success", engine::Strings::LeftToRight(fmt::format("{0} was successfully added as a friend.", name)));
        auto& graph = services::Get<SocialGraph>();
        // The post goes to the friend's topic, not the sender's: for player id 42 it is
        // activityfeed_42.
        graph.PostActivity(GetSocialUtils::FeedOf(id),
                           fmt::format("{0} added you as a friend.", graph.CurrentUser().displayName), {}, {});
        EventManager::Instance()->Record_Player_AddSuggestedFriend(id);
        if (tab)
            tab->RefreshHolder();
    };
    services::Get<SocialGraph>().AddFriends({m_GetSocialUserId}, onAnswer);
}

} // namespace game
