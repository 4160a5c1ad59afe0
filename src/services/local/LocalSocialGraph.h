#pragma once

#include "engine/core/Owner.h"
#include "services/Configuration.h"
#include "services/SocialGraph.h"

#include <deque>
#include <set>

namespace services::local {

/// Stands in for the social graph. The graph itself lives in the sandbox, so that several games can share it.
class LocalSocialGraph final : public SocialGraph, engine::Owner {
public:
    SocialUser CurrentUser() const override;
    void AddIdentity(const SocialIdentity& identity, Callback<std::optional<SocialUser>> callback) override;
    void RemoveIdentity(const std::string& provider, Callback<Done> callback) override;
    void ResetUser(Callback<Done> callback) override;
    void SwitchUser(const SocialIdentity& identity, Callback<Done> callback) override;
    void SetDisplayName(const std::string& name, Callback<Done> callback) override;
    void GetTopic(const std::string& topic, Callback<Done> callback) override;
    void GetActivities(const std::string& topic, int limit, Callback<std::vector<SocialActivity>> callback) override;
    void GetAnnouncements(const std::string& topic, Callback<std::vector<SocialActivity>> callback) override;
    void PostActivity(const std::string& topic, const std::string& text, const std::optional<ActivityButton>& button,
                      Callback<SocialActivity> callback) override;
    void GetSuggestedFriends(int limit, Callback<std::vector<SuggestedFriend>> callback) override;
    void AddFriends(const std::vector<std::string>& userIds, Callback<int> callback) override;
    void GetFriends(const std::string& userId, int limit, Callback<std::vector<SocialUser>> callback) override;
    void RegisterInviteChannel(const std::string& channelId) override { m_registeredChannels.insert(channelId); }
    void GetInviteChannels(Callback<std::vector<InviteChannel>> callback) override;
    void SendInvite(const std::string& channelId, std::function<void(InviteOutcome)> callback) override;
    void SetReferralListener(std::function<void(const ReferralData&)> listener) override;

    /// As if the game had been opened through an invitation's link.
    void OpenReferral(ReferralData referral);

private:
    struct Request {
        std::string operation;
        engine::Json arguments;
        std::function<void(const engine::Json&)> onReply;
    };

    template <class T>
    void Call(std::string operation, engine::Json arguments, Callback<T> callback);
    void SendNext();

    /// Sent one at a time, so that they take effect in the order in which they were made.
    std::deque<Request> m_queue;
    std::set<std::string> m_registeredChannels;
    std::function<void(const ReferralData&)> m_referralListener;
    std::optional<ReferralData> m_pendingReferral =
        Config().referral.is_null() ? std::nullopt : engine::json::Read<ReferralData>(Config().referral);
};

} // namespace services::local
