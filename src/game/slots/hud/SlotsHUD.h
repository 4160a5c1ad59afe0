#pragma once

#include "game/competitions/prizes/SweepstakesModels.h"
#include "game/framework/screens/BaseOverlay.h"
#include "game/slots/machine/SlotSymbol.h"

namespace game {

class PrizesTab;
class SlotsPaytable;
class TournamentHUD;

/// The controls under the reels: the bet, spin and auto-spin, the win and the message line. It holds the bet for the
/// whole machine and decides whether a spin may start.
class SlotsHUD final : public BaseOverlay<SlotsHUD> {
public:
    void Open() override;

    // Betting

    std::uint64_t TotalBet() const { return m_totalBetValue; }
    /// The bet per line.
    std::uint64_t BetValue() const { return m_betValue; }
    int LineValue() const { return m_lineValue; }
    void SetLineValue(int lines) { m_lineValue = lines; }
    /// What bets are paid from: the tournament's coins in a tournament, otherwise the player's.
    std::uint64_t Balance() const;

    void InitStartingBet();
    void InitBetCountBtn() { UpdateTotalBetLabel(m_betTableIndex); }
    void InitLineCountBtn() const { UpdateTotalLinesLabel(); }
    void SetBet(int p_betIndex, bool silent = false);
    void SetBetByValue(std::uint64_t bet);
    void OnClickAddBet();
    void OnClickLessBet();
    /// The maximum-bet button: the step below the first, from the starting bet up, that the balance does not cover, or
    /// the last step when it covers them all.
    void OnClickMaxLines();
    void UpdateTotalBetLabel(int p_index);
    void FirstFreeSpin();
    /// Locks the bet, whatever it is told, until input is enabled again.
    void EnableBetInput(bool enable) const;
    void UpdateMinMaxBtn(bool p_bool) const;
    void UpdateTotalLinesLabel() const;

    // Spinning

    /// 1 while auto-spin runs.
    int AutoSpinCount() const { return m_autoSpinCount; }
    void SetAutoSpinCount(int count) { m_autoSpinCount = count; }
    void OnClickSpin();
    void OnHoldAutoSpin();
    void OnClickAutoSpin();
    void OnClickStop();
    void EnableInput(bool p_bool);
    void UpdateAutoSpinLabel() const { m_autoSpin.SetActive(m_autoSpinCount > 0); }
    /// Answers a bet that the balance does not cover: with the store, or in a tournament with advice or its end.
    void RefuseBet(bool autoSpin);

    // Display

    void UpdateWinnings(std::uint64_t p_val) const;
    void UpdateMessage(std::string_view p_message) const { UpdateMessageIcons(p_message, {}, 0); }
    void UpdateMessageIcons(std::string_view p_message, SlotSymbol p_symbol, int p_count) const;
    /// The well on the frame's bottom edge that tells what the last spin paid, while it shows.
    const engine::Node& MessageBox() const { return m_slotsMessageBox; }
    void UpdateFreeSpinLabel(int p_val);
    void ShowBonus(bool p_bool);
    void AnimateDiamond() const;
    void AnimateEntry(int amount) const;
    /// On the screen.
    Vec2 GetSpinPosition() const { return m_spinButton.ScreenPosition(); }
    void OnShowLine(int p_index) const;
    void ShowBigWin(bool) const {}
    bool ShowingBonusOrBigWin() const { return false; }
    void InitJackpot() const {}
    void UpdateWinRate() const {}
    void UpdateWinRateDelegate() const {}

    // What else it carries

    void InitPaytable() const;
    void OnClickPaytable();
    /// The paytable's object, which is active while it shows.
    engine::Node Paytable() const;
    /// The tournament's panels, made when they are first asked for: few machines are played in a tournament.
    TournamentHUD* Tournament_HUD() const;
    /// Those panels while they show, or null.
    const TournamentHUD* ShownTournament() const;
    void LoadSweepstakes();
    /// Files a reply's sweepstakes in the player store, or shows the error of a failed one.
    static bool TakeSweepstakes(const engine::Json& reply);
    void OnClickViewPrizes();
    void CloseViewPrizesTab();
    /// Whether the machine's prizes show, over the machine.
    bool IsViewPrizesTabOpen() const;

    bool freeSpinActive = false;
    bool minigameActive = false;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    int StepCount() const;
    /// 0 for filler, and outside the table.
    std::uint64_t StepValue(int index) const;
    /// The nearest step up or down that is not filler, going round at the ends.
    int NextStep(int from, int direction) const;
    int FirstStep() const { return NextStep(-1, 1); }
    bool CanSpin() const;
    /// Whether a tap on the spin button leads anywhere: to a spin, or to the end of a tournament that is out of coins.
    bool SpinLeadsOn() const;
    void ShowSpinReady(bool ready) const;
    void ShowAutoSpin(bool running) const;

    engine::Button m_spinButton = Child("m_spinButton").OnClick(this, &SlotsHUD::OnClickSpin);
    engine::Button m_stopButton = Child("m_stopButton").OnClick(this, &SlotsHUD::OnClickStop);
    engine::Button m_addBetButton = Child("m_addBetButton").OnClick(this, &SlotsHUD::OnClickAddBet);
    engine::Button m_lessBetButton = Child("m_lessBetButton").OnClick(this, &SlotsHUD::OnClickLessBet);
    engine::Button m_maxBetButton = Child("m_maxBetButton").OnClick(this, &SlotsHUD::OnClickMaxLines);
    engine::Button m_paytableButton = Child("m_paytableButton").OnClick(this, &SlotsHUD::OnClickPaytable);
    engine::Button prizesButton = Child("prizesButton").OnClick(this, &SlotsHUD::OnClickViewPrizes);
    std::vector<engine::Button> m_buttonToDisable{m_addBetButton, m_lessBetButton,  m_maxBetButton,
                                                  m_spinButton,   m_paytableButton, prizesButton};
    engine::Text m_totalBetLabel = Child("m_totalBetLabel");
    engine::Text m_totalWinLabel = Child("m_totalWinLabel");
    engine::Text m_totalLinesLabel = Child("m_totalLinesLabel");
    engine::Node m_freeSpin = Child("m_freeSpin");
    engine::Text m_freeSpinLabel = Child("m_freeSpinLabel");
    engine::Node m_autoSpin = Child("m_autoSpin");
    engine::Node m_autoSpinAnimations = Child("m_autoSpinAnimations");
    engine::Node spinshine = Child("spinshine");
    engine::Node m_slotsMessageBox = Child("m_slotsMessageBox");
    engine::Text m_slotsMessageText = Child("m_slotsMessageText");
    std::vector<engine::Image> m_slotsMessageIcons = Children<engine::Image>("m_slotsMessageIcons");
    SlotsPaytable* m_payTable = nullptr;
    engine::Node m_tournamentPlace = Child("tournamentPlace");
    mutable TournamentHUD* m_tournamentHUD = nullptr;
    /// Made when the prizes are first asked for.
    engine::Node m_prizesPlace = Child("prizesPlace");
    PrizesTab* prizesTab = nullptr;

    int m_betCategory = 0;
    int m_betTableIndex = 0;
    int m_recommendedIndex = 0;
    int m_lineValue = 0;
    std::uint64_t m_totalBetValue = 0;
    std::uint64_t m_betValue = 0;
    int m_autoSpinCount = 0;
    bool m_inputEnabled = true;
    bool m_bIsSpinOnHold = false;
    Seconds m_OnHoldTimer{};
    bool m_autoSfxPlaying = false;
    /// The prizes that this machine plays for; absent until they have been fetched.
    std::optional<std::vector<SweepstakesDataModel>> stellonSweeps;
};

} // namespace game
