#pragma once

#include "game/social/dormant/FacebookFriends.h"

namespace game {

inline namespace TarnelClient {
class TarnelCallbackReturn;
}

/// A Facebook friend in one of the older lists.
class FacebookRow : public engine::Behaviour {
public:
    const std::string& Id() const { return m_id; }
    void LoadAvatar(std::string p_url) const { Tools::FetchPicture(avatarImage, std::move(p_url)); }

protected:
    FacebookRow(std::string id, std::string_view name) : m_id(std::move(id)) { nameText.SetText(name); }

private:
    engine::Image avatarImage = Child("m_image_url");
    engine::Text nameText = Child("nameText");
    std::string m_id;
};

/// A friend whom the player can invite.
class InviteFriendItem final : public FacebookRow {
public:
    explicit InviteFriendItem(const FacebookFriends::Person& person);

    void Invite() const;
};

/// A friend with their coins. It removes itself when the friend does not play.
class FriendItem final : public FacebookRow {
public:
    explicit FriendItem(const FacebookFriends::Person& person);

    /// Its picture is fetched at once.
    void DelayedLoadAvatar() const {}

private:
    void FacebookUserCallback(const TarnelCallbackReturn& dict) const;

    engine::Text chipsText = Child("chipsText");
    std::string m_url;
};

/// The older list of Facebook friends to invite. Only the first one made stays.
class FriendsOverlay final : public engine::Behaviour {
public:
    static constexpr const char* SEND_INVITE_TITLE = "Join Tessaly Casino!";
    static constexpr const char* SEND_INVITE_MESSAGE = "Let's play in the best casino ever!";
    static constexpr int PROFILE_PIC_SIZE = FacebookFriends::PROFILE_PIC_SIZE;
    /// The object that the invitations carry, a setting.
    static const std::string& SEND_INVITE_ID();

    static inline engine::Ref<FriendsOverlay> instance;

    void LoadInviteFriend();
    static void OnTapSendInvite(const std::string& id) { SendInvites({id}); }
    void OnTapSendAllInvite() const { SendInvites(GetAllIDs()); }
    std::vector<std::string> GetAllIDs() const;
    void GetActiveIds() { m_activeIds.clear(); }
    void OnTapClear() const {}

private:
    void Awake() override;
    void InvitableFriendsCallback(const services::FacebookResult& p_result) const;
    static void AdjustContent(int p_count);
    static void SendInvites(const std::vector<std::string>& ids);
    static void AppRequestCallback(const services::FacebookResult& result);

    engine::ScrollList inviteContainer = Child("inviteContainer");
    engine::Button m_btnInviteAll = Child("m_btnInviteAll").OnClick(this, &FriendsOverlay::OnTapSendAllInvite);
    std::vector<std::string> m_activeIds;
};

} // namespace game
