#pragma once

#include "game/framework/behaviours/TabGroup.h"
#include "game/framework/screens/BaseOverlay.h"
#include "game/social/dormant/FriendsOverlay.h"

namespace game {

/// Chips that a Facebook friend has sent. Its id is the request's.
class ReceivedGiftItem final : public FacebookRow {
public:
    explicit ReceivedGiftItem(const FacebookFriends::AppRequest& request);

    void OnTapAccept() const {}
    void OnTapSendBack() const;
    void DelayedLoadAvatar() const { LoadAvatar(m_url); }

private:
    std::string m_url;
    std::string m_fbId;
};

class GiftResultItem final : public engine::Behaviour {
public:
    void BindData(std::string_view p_info) const { m_info.SetText(p_info); }

private:
    engine::Text m_info = Root();
};

/// The older screen for sending chips to Facebook friends and seeing those received.
class GiftsOverlay final : public BaseGameBundleOverlay<GiftsOverlay> {
public:
    static constexpr const char* SEND_CHIPS_TITLE = "Send Chips";
    static constexpr const char* SEND_CHIPS_MESSAGE = "You have received chips!";
    static constexpr int PROFILE_PIC_SIZE = FacebookFriends::PROFILE_PIC_SIZE;
    /// The object that chips carry, a setting; received requests for any other are no gifts.
    static const std::string& SEND_CHIPS_ID() { return FacebookMngr::GIFT_OBJECT(); }

    void OnTapSendFriends(bool p_isOn);
    void OnTapReceive(bool p_isOn);
    void AppRequestCallback(const services::FacebookResult& result);
    void QueryDeleteAppRequestCallback(const services::FacebookResult& /*result*/) { OnTapReceive(true); }

private:
    void Start() override { OnTapSendFriends(true); }
    void OnTabPicked();
    void SendCallback(const services::FacebookResult& p_result) const;
    void ReceiveListCallback(const services::FacebookResult& p_result) const;

    TabGroup m_tabs{{Child("m_sendTog"), Child("m_receiveTog")}, [this] { OnTabPicked(); }};
    engine::ScrollList sendTab = Child("sendTab");
    engine::ScrollList receiveTab = Child("receiveTab");
    engine::Button m_btnClose = Child("m_btnClose").OnClick(this, &GiftsOverlay::Close);
};

} // namespace game
