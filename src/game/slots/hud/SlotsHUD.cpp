/*
 * Runs the slot machine's controls: it turns taps and holds on the spin button into spins, and
 * shows winnings, messages, free spins, prizes and the paytable. A spin passes CanSpin, locks
 * input and starts the controller; a bet that can't be paid goes to RefuseBet. m_inputEnabled,
 * m_autoSpinCount and m_bIsSpinOnHold carry the state between these steps. After a spin starts,
 * EnableInput(true) has to be called to unlock the controls, and it also swaps the stop button
 * back for the spin button. The tournament panel, paytable and prizes tab are made on first use.
 */
#include "game/slots/hud/SlotsHUD.h"

#include "game/analytics/SwrveManager.h"
#include "game/analytics/events/EventManager.h"
#include "game/backend/api/AWSController.h"
#include "game/competitions/sweepstakes/PrizesTab.h"
#include "game/competitions/tournaments/TournamentHUD.h"
#include "game/framework/Profile.h"
#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/player/store/ShopOverlay.h"
#include "game/slots/bonus/MinigameGameOverlay.h"
#include "game/slots/hud/SlotsPaytable.h"
#include "game/slots/reels/SlotsCell.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

namespace {

// Both holds are counted from the press on one timer: the charge shows after 0.3 seconds and
// auto-spin starts 1.2 seconds later.
constexpr Seconds HOLD_BEFORE_CHARGE = 0.3s;
constexpr Seconds HOLD_FOR_AUTO_SPIN = 1.5s;
constexpr Seconds FLIGHT = 2s;

engine::Sprite IconOf(SlotSymbol symbol)
{
    const UnpackedThemeStorage& art = *UnpackedThemeStorage::Instance();
    // These symbols index the theme's list by their enum value, so the two orders must agree.
    if (!IsPrize(symbol))
        return art.symbols.at(static_cast<std::size_t>(symbol));
    // A prize is pictured by the machine's jackpot type; a type without a picture here gives an
    // empty sprite.
    const auto& type = SlotsGameController::Instance()->m_jackpotType;
    return type == JackpotType::GIFT_CARD            ? art.giftCardSymbol
           : type == JackpotType::INSTAGRAM_SHOUTOUT ? art.shoutOutSymbol
                                                     : engine::Sprite();
}

} // namespace

void SlotsHUD::Awake()
{
    m_spinButton.On("pressed", this, [this] { OnHoldAutoSpin(); });
    m_spinButton.On("released", this, [this] { m_bIsSpinOnHold = false; });
    // Coins bought while the bet was too high bring the spin button back.
    PlayerDataManager::Instance()->updateCoins.Subscribe(this, [this](bool) {
        if (m_inputEnabled && CanSpin())
            ShowSpinReady(true);
    });
}

void SlotsHUD::OnEnable()
{
    m_betCategory = SlotsGameController::BetCategory();
    // Kept for FirstFreeSpin, which starts from this step.
    m_recommendedIndex = Profile::GetStartingBet();
    m_lineValue = Profile::GetLineCount();
    UpdateWinnings(0);
    m_bIsSpinOnHold = false;
}

void SlotsHUD::Open()
{
    IsClosing() ? ShowAtOnce() : Overlay::Open();
    m_autoSpinCount = 0;
    UpdateFreeSpinLabel(0);
    EnableInput(true);
    const bool inTournament = SlotsGameController::IsOnTournament() && !SlotsGameController::IsInTutorial();
    // An existing panel is hidden outside a tournament, but none is made just to be hidden.
    if (inTournament || m_tournamentHUD)
        Tournament_HUD()->SetActive(inTournament);
    prizesButton.SetActive(SwrveManager::ShowsInstantWins());
    if (SwrveManager::ShowsInstantWins())
        LoadSweepstakes();
}

void SlotsHUD::Update()
{
    if (!m_bIsSpinOnHold) {
        // Let go of before auto-spin starts, the charge stops rising too.
        if (std::exchange(m_autoSfxPlaying, false)) {
            m_autoSpinAnimations.SetActive(false);
            AudioManager::Instance()->StopSound("sfx_slots_autocharge");
        }
        m_OnHoldTimer = {};
        return;
    }
    // The exchange returns the old flag, so the sound and animation start once for each hold.
    if (m_OnHoldTimer >= HOLD_BEFORE_CHARGE && !std::exchange(m_autoSfxPlaying, true)) {
        m_autoSpinAnimations.SetActive(true);
        AudioManager::Instance()->PlaySound("sfx_slots_autocharge");
    }
    m_OnHoldTimer += engine::Time::Delta();
    if (m_OnHoldTimer >= HOLD_FOR_AUTO_SPIN) {
        // Cleared before the spin starts, so the next frame resets the timer and stops the charge
        // instead of starting another spin.
        m_bIsSpinOnHold = false;
        OnClickAutoSpin();
    }
}

TournamentHUD* SlotsHUD::Tournament_HUD() const
{
    if (!m_tournamentHUD) {
        const engine::Node panels = engine::Template::Named("TournamentHUD").Instantiate(m_tournamentPlace);
        panels.SetActive(false);
        m_tournamentHUD = panels.Add<TournamentHUD>();
    }
    return m_tournamentHUD;
}

// Null when the panel has not been made or is hidden. Unlike Tournament_HUD, it makes nothing.
const TournamentHUD* SlotsHUD::ShownTournament() const
{
    return m_tournamentHUD && m_tournamentHUD->IsActive() ? m_tournamentHUD : nullptr;
}

bool SlotsHUD::CanSpin() const
{
    // Free spins cost nothing, also those that the machine has brought from an earlier visit.
    const auto* machine = SlotsGameController::Instance();
    return m_totalBetValue <= Balance() ||
           (machine && (machine->FreeSpinCounter() > 0 || machine->HasPendingFreeSpins()));
}

// With a smallest bet of 100, a stack of 60 keeps the button live, while 150 at a bet of 200 turns
// it off until the bet is lowered.
bool SlotsHUD::SpinLeadsOn() const
{
    // A tournament's stack below its smallest bet is out at any bet, and the tap says so.
    return CanSpin() || (SlotsGameController::IsOnTournament() && Balance() < StepValue(FirstStep()));
}

void SlotsHUD::OnClickSpin()
{
    auto* controller = SlotsGameController::Instance();
    // A total bet of zero means that the table gave no real step.
    if (!controller || !m_spinButton.IsInteractable() || m_totalBetValue == 0)
        return;
    AudioManager::Instance()->PlayDefaultTapSound();
    m_bIsSpinOnHold = false;
    m_autoSpinCount = 0;
    if (!CanSpin())
        return RefuseBet(false);
    // Locked before the spin starts, so a second tap fails the IsInteractable test above.
    EnableInput(false);
    controller->CoroutineSpinWheel();
}

void SlotsHUD::OnHoldAutoSpin()
{
    // The balance must exceed the bet: with 500 coins and a bet of 500 a tap spins, but a hold
    // starts no auto-spin. Free spins don't count here.
    m_bIsSpinOnHold = m_totalBetValue > 0 && m_totalBetValue < Balance();
}

void SlotsHUD::OnClickAutoSpin()
{
    auto* controller = SlotsGameController::Instance();
    if (!controller)
        return;
    AudioManager::Instance()->PlayDefaultTapSound();
    if (!CanSpin())
        return RefuseBet(true);
    m_autoSpinCount = 1;
    AudioManager::Instance()->PlaySound("sfx_spinning", true);
    EnableInput(false);
    ShowAutoSpin(true);
    controller->CoroutineSpinWheel();
}

// Ends auto-spin and the hold, then picks the answer: the shop outside a tournament, the end of a
// tournament whose stack is below the smallest bet, or else a hint to bet less.
void SlotsHUD::RefuseBet(bool autoSpin)
{
    m_autoSpinCount = 0;
    m_bIsSpinOnHold = false;
    if (!SlotsGameController::IsOnTournament()) {
        AudioManager::Instance()->PlaySound(UnpackedThemeStorage::Instance()->vo_outofcoins);
        ShopOverlay::Instance()->Open(autoSpin ? "Slots Auto-Spin - Not Enough Coins"
                                               : "Slots Spin - Not Enough Coins");
        EventManager::Instance()->Record_Player_TrackOutOfCoins(Balance(), m_totalBetValue);
    } else if (Balance() < StepValue(FirstStep())) {
        Tournament_HUD()->EndTournament("coins");
    } else {
        PromptOverlay::Instance()->Open("Not Enough Coins",
                                        "Please try lowering your bet amount to continue spinning!");
    }
}

// Nothing here halts reels that are turning: the count drops to 0 and the spin button returns, but
// it stays dead until input is enabled again.
void SlotsHUD::OnClickStop()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    m_autoSpinCount = 0;
    ShowAutoSpin(false);
    ShowSpinReady(false);
    if (const auto* controller = SlotsGameController::Instance())
        controller->ResumeMusic();
}

void SlotsHUD::EnableInput(bool p_bool)
{
    m_inputEnabled = p_bool;
    for (const engine::Button& button : m_buttonToDisable)
        button.SetInteractable(p_bool);
    // Set without a look at the balance; OnClickSpin tests that and calls RefuseBet.
    ShowSpinReady(p_bool);
    if (auto* topBar = TopBarHUD::Exist())
        topBar->EnableButtons(p_bool);
    if (p_bool)
        ShowAutoSpin(false);
}

void SlotsHUD::ShowSpinReady(bool ready) const
{
    m_spinButton.SetInteractable(ready);
    spinshine.SetActive(ready);
}

void SlotsHUD::ShowAutoSpin(bool running) const
{
    m_stopButton.SetActive(running);
    m_spinButton.SetActive(!running);
    Root().Set("autoSpin", running);
}

void SlotsHUD::UpdateWinnings(std::uint64_t p_val) const
{
    m_totalWinLabel.SetText(Tools::ConvertChips(p_val));
    // Zero clears the label without flash or coins.
    if (p_val == 0)
        return;
    Root().Play("winFlash");
    if (!SlotsGameController::IsOnTournament())
        TopBarHUD::Instance()->SpawnCoins(m_totalWinLabel.ScreenPosition(), 10, {}, FLIGHT);
}

void SlotsHUD::UpdateMessageIcons(std::string_view p_message, SlotSymbol p_symbol, int p_count) const
{
    m_slotsMessageText.SetText(p_message);
    // The text is kept even when free spins hide the box, so UpdateFreeSpinLabel(0) can show it
    // again.
    m_slotsMessageBox.SetActive(!p_message.empty() && !m_freeSpin.IsActive());
    for (int index = 0; const engine::Image& icon : m_slotsMessageIcons) {
        // Icons from p_count on are hidden; a count above the number of icons just shows them all.
        const bool shows = index++ < p_count;
        icon.SetActive(shows);
        if (shows)
            icon.SetSprite(IconOf(p_symbol));
    }
}

void SlotsHUD::UpdateFreeSpinLabel(int p_val)
{
    freeSpinActive = p_val > 0;
    m_freeSpinLabel.SetText(std::to_string(p_val));
    m_freeSpin.SetActive(freeSpinActive);
    m_slotsMessageBox.SetActive(!freeSpinActive && !m_slotsMessageText.GetText().empty());
}

void SlotsHUD::ShowBonus(bool p_bool)
{
    if (p_bool) {
        minigameActive = true;
        MinigameOverlay::Instance()->Open();
        return;
    }
    // freeSpinActive stays as it was, so hiding the counter does not lift the lock on the bet in
    // CloseViewPrizesTab.
    m_freeSpin.SetActive(false);
    if (auto* intro = MinigameOverlay::Exist())
        intro->Close();
}

void SlotsHUD::AnimateDiamond() const
{
    TopBarHUD::Instance()->SpawnDiamond(m_totalBetLabel.ScreenPosition(), 1, {}, FLIGHT);
}

void SlotsHUD::AnimateEntry(int amount) const
{
    TopBarHUD::Instance()->SpawnEntry(m_totalWinLabel.ScreenPosition(), amount, {}, FLIGHT, false);
}

void SlotsHUD::OnShowLine(int p_index) const
{
    if (const auto* controller = SlotsGameController::Instance())
        controller->ShowLine(p_index);
}

// Does nothing before the first opening; OnClickPaytable calls it when it makes the table.
void SlotsHUD::InitPaytable() const
{
    if (m_payTable)
        m_payTable->Init();
}

void SlotsHUD::OnClickPaytable()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    // It is most of the HUD's size, so it is not made until it is asked for.
    if (!m_payTable) {
        m_payTable = engine::Instantiate<SlotsPaytable>(Child("payTablePlace"));
        m_payTable->Root().SetName("m_payTable");
        InitPaytable();
    }
    m_payTable->SetActive(true);
}

engine::Node SlotsHUD::Paytable() const
{
    return m_payTable ? m_payTable->Root() : engine::Node();
}

// Adds both lists to the player's sweepstakes. A reply that can't be read shows an error, stores
// nothing and returns false.
bool SlotsHUD::TakeSweepstakes(const engine::Json& reply)
{
    const Api::Reply<CurrentSweepstakesResponseModel> current(reply);
    if (!current) {
        PromptOverlay::Instance()->Open(
            "CURRENT SWEEPSTAKES ERROR",
            "Sorry there was an error getting current sweepstakes, please try again later.");
        return false;
    }
    PlayerDataManager::Instance()->Sweepstakes().AddModels(current->activeInstantWins);
    PlayerDataManager::Instance()->Sweepstakes().AddModels(current->activeSweeps);
    return true;
}

void SlotsHUD::LoadSweepstakes()
{
    // Emptied first, so that OnClickViewPrizes opens nothing until a new reply has arrived.
    stellonSweeps.reset();
    const auto onReply = [this](const engine::Json& reply) {
        if (!TakeSweepstakes(reply))
            return;
        // Read again without a check, since TakeSweepstakes has just accepted the same reply.
        auto current = *Api::Reply<CurrentSweepstakesResponseModel>(reply);
        SweepstakesHelper::SortByEnd(current.activeSweeps);
        stellonSweeps = current.PlayedOn(Profile::CurrentTheme);
    };
    AWSController::Instance()->SignedGet("player/" + Api::PlayerId(), CurrentSweepstakesResponseModel::QUERY,
                                         Guard(onReply));
}

void SlotsHUD::OnClickViewPrizes()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    if (!stellonSweeps)
        return;
    if (!prizesTab) {
        prizesTab = engine::Instantiate<PrizesTab>(m_prizesPlace);
        // Wired once, when the tab is made, so reopening adds no second handler.
        prizesTab->Root().Child("m_btnClosePrizes").OnClick(this, &SlotsHUD::CloseViewPrizesTab);
    }
    prizesTab->Open({Profile::CurrentTheme, Profile::CurrentTheme.Value() - 1}, *stellonSweeps);
    EnableInput(false);
}

bool SlotsHUD::IsViewPrizesTabOpen() const
{
    return prizesTab && prizesTab->IsActive();
}

void SlotsHUD::CloseViewPrizesTab()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    if (prizesTab)
        prizesTab->Close();
    EnableInput(true);
    // Comes after EnableInput(true), which could otherwise undo the lock that free spins put on
    // the bet buttons.
    if (freeSpinActive)
        EnableBetInput(false);
}

} // namespace game
