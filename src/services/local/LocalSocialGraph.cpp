#include "services/local/LocalSocialGraph.h"

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Web.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Widgets.h"
#include "services/Configuration.h"
#include "services/local/Journal.h"

namespace services::local {

namespace json = engine::json;
using engine::Json;

namespace {

constexpr const char* USER_KEY = "socialGraph.user";
constexpr int NETWORK_ERROR = 700;

/// What the graph knows this device by. It is a digest, so that the device id, which the game shares, is no key to it.
std::string DeviceKey()
{
    return engine::Strings::ToHex(engine::Strings::Sha256("social graph " + engine::Device::UniqueId()));
}

/// Takes the place of the messaging app through which an invitation would go.
class InviteSheet final : public engine::Behaviour {
public:
    InviteSheet(std::string channelId, std::function<void(InviteOutcome)> callback)
        : m_channelId(std::move(channelId)), m_callback(std::move(callback))
    {
        Child("m_btnSend").OnClick(this, [this] { Finish(Deliver() ? InviteOutcome::Sent : InviteOutcome::Failed); });
        Child("m_btnCancel").OnClick(this, [this] { Finish(InviteOutcome::Cancelled); });
    }

private:
    void Update() override
    {
        if (engine::Input::BackPressed(Root()))
            Finish(InviteOutcome::Cancelled);
    }

    bool Deliver() const { return AppendToJournal("invitations", {{"channel", m_channelId}}); }

    void Finish(InviteOutcome outcome) const
    {
        Root().Destroy();
        if (m_callback)
            m_callback(outcome);
    }

    std::string m_channelId;
    std::function<void(InviteOutcome)> m_callback;
};

} // namespace

template <class T>
void LocalSocialGraph::Call(std::string operation, Json arguments, Callback<T> callback)
{
    arguments["device"] = DeviceKey();
    m_queue.push_back({std::move(operation), std::move(arguments), [callback = std::move(callback)](const Json& body) {
                           // The graph answers each operation with its value or an error; a reply with neither
                           // did not come from it, and must not read as an empty success.
                           const bool isAnswer = body.is_object() && (body.contains("value") || body.contains("error"));
                           auto reply = isAnswer ? json::Read<SocialReply<T>>(body) : std::nullopt;
                           if (callback)
                               callback(reply.value_or(SocialReply<T>{
                                   .error = SocialError{NETWORK_ERROR, "The service could not be reached."}}));
                       }});
    if (m_queue.size() == 1)
        SendNext();
}

void LocalSocialGraph::SendNext()
{
    engine::WebRequest request{
        .method = "POST",
        .url = fmt::format("https://{}/social/{}", Config().socialGraphHost, m_queue.front().operation),
        .headers = {{"content-type", "application/json"}},
        .body = json::Dump(m_queue.front().arguments)};
    engine::Web::Send(std::move(request), this, [this](const engine::WebResponse& response) {
        const Json body = response.Succeeded() ? json::Parse(response.body) : Json();
        if (body.contains("currentUser"))
            engine::Preferences::SetString(USER_KEY, json::Dump(body["currentUser"]));
        const Request answered = std::move(m_queue.front());
        m_queue.pop_front();
        if (!m_queue.empty())
            SendNext();
        answered.onReply(body);
    });
}

SocialUser LocalSocialGraph::CurrentUser() const
{
    return json::ReadText<SocialUser>(engine::Preferences::GetString(USER_KEY)).value_or(SocialUser());
}

void LocalSocialGraph::AddIdentity(const SocialIdentity& identity, Callback<std::optional<SocialUser>> callback)
{
    Call("add-identity", json::Write(identity), std::move(callback));
}

void LocalSocialGraph::RemoveIdentity(const std::string& provider, Callback<Done> callback)
{
    Call("remove-identity", {{"provider", provider}}, std::move(callback));
}

void LocalSocialGraph::ResetUser(Callback<Done> callback)
{
    Call("reset-user", {}, std::move(callback));
}

void LocalSocialGraph::SwitchUser(const SocialIdentity& identity, Callback<Done> callback)
{
    Call("switch-user", json::Write(identity), std::move(callback));
}

void LocalSocialGraph::SetDisplayName(const std::string& name, Callback<Done> callback)
{
    Call("update-user", {{"displayName", name}}, std::move(callback));
}

void LocalSocialGraph::GetTopic(const std::string& topic, Callback<Done> callback)
{
    Call("topic", {{"topic", topic}}, std::move(callback));
}

void LocalSocialGraph::GetActivities(const std::string& topic, int limit,
                                     Callback<std::vector<SocialActivity>> callback)
{
    Call("activities", {{"topic", topic}, {"limit", limit}}, std::move(callback));
}

void LocalSocialGraph::GetAnnouncements(const std::string& topic, Callback<std::vector<SocialActivity>> callback)
{
    Call("announcements", {{"topic", topic}}, std::move(callback));
}

void LocalSocialGraph::PostActivity(const std::string& topic, const std::string& text,
                                    const std::optional<ActivityButton>& button, Callback<SocialActivity> callback)
{
    Call("post", {{"topic", topic}, {"text", text}, {"button", json::Write(button)}}, std::move(callback));
}

void LocalSocialGraph::GetSuggestedFriends(int limit, Callback<std::vector<SuggestedFriend>> callback)
{
    Call("suggested-friends", {{"limit", limit}}, std::move(callback));
}

void LocalSocialGraph::AddFriends(const std::vector<std::string>& userIds, Callback<int> callback)
{
    Call("add-friends", {{"userIds", userIds}}, std::move(callback));
}

void LocalSocialGraph::GetFriends(const std::string& userId, int limit, Callback<std::vector<SocialUser>> callback)
{
    Call("friends", {{"userId", userId}, {"limit", limit}}, std::move(callback));
}

void LocalSocialGraph::GetInviteChannels(Callback<std::vector<InviteChannel>> callback)
{
    Call("invite-channels", {{"registered", m_registeredChannels}}, std::move(callback));
}

void LocalSocialGraph::SendInvite(const std::string& channelId, std::function<void(InviteOutcome)> callback)
{
    engine::Instantiate<InviteSheet>(engine::Scene::PersistentRoot(), channelId, std::move(callback));
}

void LocalSocialGraph::SetReferralListener(std::function<void(const ReferralData&)> listener)
{
    m_referralListener = std::move(listener);
    if (const auto referral = std::exchange(m_pendingReferral, {}))
        OpenReferral(*referral);
}

void LocalSocialGraph::OpenReferral(ReferralData referral)
{
    if (const auto listener = m_referralListener)
        listener(referral);
    else
        m_pendingReferral = std::move(referral);
}

} // namespace services::local
