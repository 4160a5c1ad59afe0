/*
 * Runs overlays that hand control back to the game when they end. The free spin prompt and the
 * game over panel each hold a callback and empty the member as they run it, so a second tap does
 * not start it again.
 */
#include "game/slots/dormant/screens/SpareOverlays.h"

#include "game/framework/audio/AudioManager.h"
#include "game/framework/startup/GameLoader.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

void FreeSpinConfirmOverlay::Open(Action p_callback, Seconds /*p_delay*/)
{
    Open();
    m_callback = std::move(p_callback);
    // With auto-close on, the wait comes from GameLoader, and OnSpin runs as if the button had
    // been tapped.
    if (GameLoader::Instance()->isAutoClose)
        Invoke(GameLoader::Instance()->delayClose, [this] { OnSpin(); });
}

void FreeSpinConfirmOverlay::OnSpin()
{
    Tools::Run(std::exchange(m_callback, {}));
    CancelInvokes();
    Close();
}

void GameOverOverlay::Open(std::string_view p_title, std::int64_t p_amount, Action p_Callback)
{
    Open();
    m_titleText.SetText(p_title);
    // A negative amount is shown and paid as 0.
    m_winAmount = std::max<std::int64_t>(0, p_amount);
    m_amountText.SetText(Tools::ConvertChips(m_winAmount));
    m_Callback = std::move(p_Callback);
}

void GameOverOverlay::Close()
{
    Overlay::Close();
    // The amount is reset as it is handed over, so closing again adds 0. This comes before the
    // callback, which can rely on the win having been passed on.
    if (auto* controller = SlotsGameController::Instance())
        controller->ApplyBonusWin(1, std::exchange(m_winAmount, 0));
    Tools::Run(std::exchange(m_Callback, {}));
}

void WinRateOverlay::OnClickReset() const
{
    AudioManager::Instance()->PlayDefaultTapSound();
    for (const engine::Text& amount : {m_gamesPlayed, m_amountWon, m_amountBet})
        amount.SetText("0");
    m_amountReturnRate.SetText("0%");
}

void WinRateOverlay::OnClickClose()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    Close();
}

} // namespace game
