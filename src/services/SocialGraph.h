#pragma once

#include "engine/core/Json.h"
#include "services/Services.h"

#include <functional>

namespace services {

struct SocialError {
    static constexpr int NO_SUCH_TOPIC = 7006;

    int code = 0;
    std::string message;
    JSON_FIELDS(code, message)
};

/// What the social graph answers: an error, or else the value.
template <class T>
struct SocialReply {
    std::optional<SocialError> error;
    T value{};
    JSON_FIELDS(error, value)
};

struct SocialUser {
    std::string id;
    std::string displayName;
    std::string avatarUrl;
    /// User ids by provider.
    std::map<std::string, std::string> identities;
    JSON_FIELDS(id, displayName, avatarUrl, identities)

    bool IsAnonymous() const { return identities.empty(); }
};

/// A Facebook identity has only its token.
struct SocialIdentity {
    std::string provider;
    std::string userId;
    std::string accessToken;
    JSON_FIELDS(provider, userId, accessToken)
};

struct ActivityAction {
    std::string type;
    std::map<std::string, std::string> data;
    JSON_FIELDS(type, data)
};

struct ActivityButton {
    std::string title;
    ActivityAction action;
    JSON_FIELDS(title, action)
};

/// A post in a feed topic, or an announcement.
struct SocialActivity {
    std::string id;
    std::string text;
    SocialUser author;
    /// Unix seconds.
    std::int64_t createdAt = 0;
    std::optional<ActivityButton> button;
    /// The addresses of the attached pictures.
    std::vector<std::string> imageUrls;
    JSON_FIELDS(id, text, author, createdAt, button, imageUrls)
};

struct SuggestedFriend {
    SocialUser user;
    int mutualFriendsCount = 0;
    JSON_FIELDS(user, mutualFriendsCount)
};

struct InviteChannel {
    std::string id;
    std::string name;
    std::string iconImageUrl;
    int displayOrder = 0;
    JSON_FIELDS(id, name, iconImageUrl, displayOrder)
};

enum class InviteOutcome { Sent, Cancelled, Failed };

struct ReferralData {
    std::string referrerChannelId;
    bool isFirstMatch = false;
    std::map<std::string, std::string> linkParams;
    JSON_FIELDS(referrerChannelId, isFirstMatch, linkParams)
};

/// The social graph: identities, friends, feeds and invitations. Each callback runs once, in a later frame, and may
/// be left empty.
class SocialGraph {
public:
    template <class T>
    using Callback = std::function<void(SocialReply<T>)>;
    /// The value of an answer that tells nothing more than that it succeeded.
    using Done = bool;

    static constexpr const char* NAME = "SocialGraph";
    static constexpr const char* MESSENGER_CHANNEL = "facebook_messenger";

    virtual ~SocialGraph() = default;

    /// The device's user as last heard of.
    virtual SocialUser CurrentUser() const = 0;
    /// Answers with another user when that one already holds the identity.
    virtual void AddIdentity(const SocialIdentity& identity, Callback<std::optional<SocialUser>> callback) = 0;
    virtual void RemoveIdentity(const std::string& provider, Callback<Done> callback) = 0;
    /// Gives the device a new user without identities.
    virtual void ResetUser(Callback<Done> callback) = 0;
    virtual void SwitchUser(const SocialIdentity& identity, Callback<Done> callback) = 0;
    virtual void SetDisplayName(const std::string& name, Callback<Done> callback) = 0;

    virtual void GetTopic(const std::string& topic, Callback<Done> callback) = 0;
    /// Newest first.
    virtual void GetActivities(const std::string& topic, int limit, Callback<std::vector<SocialActivity>> callback) = 0;
    virtual void GetAnnouncements(const std::string& topic, Callback<std::vector<SocialActivity>> callback) = 0;
    virtual void PostActivity(const std::string& topic, const std::string& text,
                              const std::optional<ActivityButton>& button, Callback<SocialActivity> callback) = 0;

    virtual void GetSuggestedFriends(int limit, Callback<std::vector<SuggestedFriend>> callback) = 0;
    /// Answers with the new number of friends.
    virtual void AddFriends(const std::vector<std::string>& userIds, Callback<int> callback) = 0;
    virtual void GetFriends(const std::string& userId, int limit, Callback<std::vector<SocialUser>> callback) = 0;

    /// Makes a channel available that needs the app's help.
    virtual void RegisterInviteChannel(const std::string& channelId) = 0;
    virtual void GetInviteChannels(Callback<std::vector<InviteChannel>> callback) = 0;
    virtual void SendInvite(const std::string& channelId, std::function<void(InviteOutcome)> callback) = 0;
    /// Replaces the listener that is told of the link through which the game was opened.
    virtual void SetReferralListener(std::function<void(const ReferralData&)> listener) = 0;
};

} // namespace services
