#pragma once

#include "game/framework/screens/BaseOverlay.h"
#include "game/player/vip/PlayerVipManager.h"

namespace game {

/// Pays a pass's coins for the day, or says that the pass has ended.
class PromptVIPOverlay final : public BaseOverlay<PromptVIPOverlay> {
public:
    using BaseOverlay::Open;

    /// Adds the coins at once. With a delay, the button presses itself.
    void Open(std::string_view p_strTitle, VIPType p_vipType, std::uint64_t p_freecoins, int p_currentDay,
              Action p_callback = {}, Seconds p_closeDelay = {});
    void OpenExpire(VIPType p_vipType, Action p_callback = {});
    void OnClickOkay();

private:
    void Show(VIPType type, bool isActive, Action callback);

    engine::Node vipActiveParent = Child("vipActiveParent");
    engine::Node vipExpiredParent = Child("vipExpiredParent");
    engine::Text m_titleTxt = Child("m_titleTxt");
    engine::Node purchaseComplete = Child("purchaseComplete");
    engine::Text m_VIPtypetxt = Child("m_VIPtypetxt");
    engine::Text m_freeCoinsTxt = Child("m_freeCoinsTxt");
    engine::Text m_dayTxt = Child("m_dayTxt");
    engine::Text m_VIPTypeExpiredtxt = Child("m_VIPTypeExpiredtxt");
    engine::Text vipExpiredSubtitle = Child("vipExpiredSubtitle");
    engine::Button m_btnOkay = Child("m_btnOkay").OnClick(this, &PromptVIPOverlay::OnClickOkay);
    Action m_callback;
};

} // namespace game
