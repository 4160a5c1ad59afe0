#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// Waits for the player's word before the free spins start.
class FreeSpinConfirmOverlay final : public BaseGameBundleOverlay<FreeSpinConfirmOverlay> {
public:
    using BaseGameBundleOverlay::Open;
    void Open(Action p_callback, Seconds p_delay);
    void OnSpin();

private:
    engine::Button m_btnSpin = Child("m_btnSpin").OnClick(this, &FreeSpinConfirmOverlay::OnSpin);
    Action m_callback;
};

/// Ends a bonus game, and hands its amount to the machine when it closes.
class GameOverOverlay final : public BaseOverlay<GameOverOverlay> {
public:
    using BaseOverlay::Open;
    void Open(std::string_view p_title, std::int64_t p_amount, Action p_Callback);
    void Close() override;

private:
    engine::Text m_titleText = Child("m_titleText");
    engine::Text m_amountText = Child("m_amountText");
    engine::Button m_btnOkay = Child("m_btnOkay").OnClick(this, &GameOverOverlay::Close);
    std::int64_t m_winAmount = 0;
    Action m_Callback;
};

/// A developer's tally of bets and wins.
class WinRateOverlay final : public BaseOverlay<WinRateOverlay> {
public:
    void Initialize() const {}
    void OnClickReset() const;
    void OnClickClose();

private:
    engine::Text m_gamesPlayed = Child("m_gamesPlayed");
    engine::Text m_amountWon = Child("m_amountWon");
    engine::Text m_amountBet = Child("m_amountBet");
    engine::Text m_amountReturnRate = Child("m_amountReturnRate");
    engine::Button m_btnReset = Child("m_btnReset").OnClick(this, &WinRateOverlay::OnClickReset);
    engine::Button m_btnClose = Child("m_btnClose").OnClick(this, &WinRateOverlay::OnClickClose);
};

} // namespace game
