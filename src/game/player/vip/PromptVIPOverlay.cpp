/*
 * Shows either the day's VIP reward or the notice that a pass has ended, in one overlay with two
 * parts. Both ways in fill their own texts and then go through Show, which picks the part, keeps
 * the callback and opens the overlay. The button runs that callback and closes.
 */
#include "game/player/vip/PromptVIPOverlay.h"

#include "engine/platform/Preferences.h"
#include "game/framework/audio/AudioManager.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/data/PlayerDataManager.h"

namespace game {

void PromptVIPOverlay::Open(std::string_view p_strTitle, VIPType p_vipType, std::uint64_t p_freecoins, int p_currentDay,
                            Action p_callback, Seconds p_closeDelay)
{
    int& multiplier = PlayerVipManager::Instance()->multiplier;
    // A multiplier of 1 may just not have been read yet, so the preference is asked. The reference
    // writes it back to the manager, so DailyCoins agrees with what is paid: 5,000,000 with a
    // multiplier of 2 gives 10,000,000.
    if (multiplier == 1)
        multiplier = engine::Preferences::GetInt("VipMultiplier", 1);
    const std::uint64_t coins = p_freecoins * std::max(multiplier, 0);

    m_titleTxt.SetText(p_strTitle);
    m_VIPtypetxt.SetText(ToString(p_vipType) + " BRIEFCASE");
    m_dayTxt.SetText(fmt::format("DAY {}", p_currentDay));
    purchaseComplete.SetActive(p_currentDay == 1);
    m_freeCoinsTxt.SetText(Tools::NumberFormatMillions(coins));
    Show(p_vipType, true, std::move(p_callback));
    if (p_closeDelay != 0s)
        Invoke(p_closeDelay, [this] { OnClickOkay(); });

    PlayerDataManager::Instance()->AddCoins(coins);
    TopBarHUD::Instance()->SpawnCoins(m_freeCoinsTxt.ScreenPosition(), 10);
}

void PromptVIPOverlay::OpenExpire(VIPType p_vipType, Action p_callback)
{
    m_VIPTypeExpiredtxt.SetMarkup(
        fmt::format("Your {}\nsubscription has ended.", InTierColor(p_vipType, ToString(p_vipType) + " VIP")));
    vipExpiredSubtitle.SetText("Refresh it at the shop!");
    Show(p_vipType, false, std::move(p_callback));
}

void PromptVIPOverlay::Show(VIPType type, bool isActive, Action callback)
{
    Root().Set("tier", static_cast<int>(type));
    vipActiveParent.SetActive(isActive);
    vipExpiredParent.SetActive(!isActive);
    m_btnOkay.SetText(isActive ? "OKAY" : "SHOP");
    m_callback = std::move(callback);
    Open();
    Root().UpdateLayout();
}

void PromptVIPOverlay::OnClickOkay()
{
    // A second tap, or the delayed press after a tap, would otherwise run the callback again while
    // the overlay closes.
    if (IsClosing())
        return;
    AudioManager::Instance()->PlayDefaultTapSound();
    Tools::Run(m_callback);
    Close();
}

} // namespace game
