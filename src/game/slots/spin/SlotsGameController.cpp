/*
 * Sets up the slot machine when the player enters, fits it to the screen while it runs, and clears
 * it between spins and on leaving. Init asks the server for the machine's definition, OnDefinition
 * reads it, and FinishInit prepares lines, bets, art and reels before input is enabled. The spin
 * methods then work on the same members, such as the data holder, the theme type and the free-spin
 * counter. ClearResult wipes only what the last spin showed, while Reset also settles a spin left
 * halfway and drops the free spins. Close resets the machine and returns to the lobby's camera and
 * music.
 */
#include "game/slots/spin/SlotsGameController.h"

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "game/analytics/events/EventManager.h"
#include "game/backend/api/AWSController.h"
#include "game/competitions/tournaments/TournamentHUD.h"
#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/NoInternetOverlay.h"
#include "game/framework/startup/LoadingOverlay.h"
#include "game/lobby/tutorial/TutorialOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/bonus/AdditionalSpinOverlay.h"
#include "game/slots/bonus/BigWinOverlay.h"
#include "game/slots/bonus/MinigameGameOverlay.h"
#include "game/slots/bonus/ResultOverlay.h"
#include "game/slots/dormant/jackpots/ProgressiveOverlay.h"
#include "game/slots/features/CumulativeOverlay.h"
#include "game/slots/features/FeaturePools.h"
#include "game/slots/features/WheelAnimations.h"
#include "game/slots/hud/SlotsHUD.h"
#include "game/slots/hud/SlotsMessageOverlay.h"
#include "game/slots/lines/LineCountButton.h"
#include "game/slots/lines/SlotsBlackout.h"
#include "game/slots/lines/SlotsBox.h"
#include "game/slots/lines/SlotsLine.h"
#include "game/slots/reels/SlotsWheelSpin.h"

namespace game {

namespace {

namespace Strings = engine::Strings;
using enum SlotSymbol;

// Update changes the camera size while the machine is open; Close puts this one back.
constexpr double UNSCALED_CAMERA = 768;

/// What the strips show when a machine opens. The third to fifth are in the window, and win nothing.
constexpr std::array<std::array<SlotSymbol, 14>, REEL_COUNT> WHEEL_ORDERS{{
    {J, Lemon, Seven, Diamond, A, Ten, Star, Q, Bonus, Apple, J, K, Scatter, Ten},
    {Ten, A, Star, Bonus, Lemon, K, Wild, J, Seven, Q, Diamond, Ten, Apple, J},
    {Q, K, Apple, Wild, Seven, J, Diamond, A, Scatter, Ten, Lemon, Q, Star, A},
    {A, Star, Q, Scatter, Diamond, Ten, Apple, Wild, J, Seven, K, Bonus, Q, Lemon},
    {K, Apple, Lemon, Seven, Star, Q, Bonus, Ten, Diamond, A, Wild, J, Scatter, K},
}};

// Closes the given screens from left to right and skips those that do not exist.
template <class... Screens>
void CloseEach()
{
    ((Screens::Exist() ? Screens::Exist()->Close() : void()), ...);
}

} // namespace

SlotsGameController::SlotsGameController()
    : m_bgAdjuster(Attach<SlotsBGAdjuster>("m_backdrop")), m_lineButtons(AttachAll<LineCountButton>("m_lineButtons")),
      m_wheelAdjuster(Attach<WheelAdjuster>("m_wheelParent")), m_spinWheels(AttachAll<SlotsWheelSpin>("m_spinWheel")),
      m_slotBoxes(AttachAll<SlotsBox>("m_slotBox")), m_slotsBoxAdjuster(Attach<SlotsBoxAdjuster>("m_slotsBoxAdjuster")),
      m_wheelAnimations(AttachAll<WheelAnimations>("m_wheelAnimations")),
      m_lineController(Attach<SlotsLineController>("m_lineController")),
      m_blackout(Attach<SlotsBlackout>("m_blackout")), m_stickyPool(Attach<StickyPool>("m_stickyPool")),
      m_cumulativePool(Attach<CumulativePool>("m_cumulativePool")),
      m_wildConverterEffects(Attach<WildConverterEffects>("m_wildConverterEffects")),
      m_wildConverterPool(Attach<WildConverterPool>("m_wildConverterPool"))
{}

void SlotsGameController::Create()
{
    MonoManager::Create(engine::Scene::World());
}

// Uses the flag of the bonus overlays, so a spin asked for during a pause is not lost:
// CoroutineSpinWheel tries again each second until the flag is cleared. Without a machine the call
// does nothing.
void SlotsGameController::SetPaused(bool paused)
{
    if (auto* controller = Instance())
        controller->SetIsInBonusOverlay(paused);
}

bool SlotsGameController::IsInTutorial()
{
    return TutorialOverlay::IsTutorialActive();
}

bool SlotsGameController::IsOnTournament()
{
    return Profile::GetOnTournament() == 1;
}

// Outside a tournament a stored category beyond the known tiers falls back to Beginner, so -1
// gives the beginner's table. In a tournament the stored number is passed on as it is, which
// callers that use it as an index must allow for.
int SlotsGameController::BetCategory()
{
    const int category = Profile::GetBetCategory();
    const bool isTier = category >= 0 && category <= static_cast<int>(BettingTier::HighRoller);
    return isTier || IsOnTournament() ? category : static_cast<int>(BettingTier::Beginner);
}

void SlotsGameController::Update()
{
    // The machine is laid out with the HUD, so it keeps the HUD's scale on a screen that is taller than 4:3. A
    // tournament's panels may need it smaller.
    const TournamentHUD* tournament = SlotsHUD::Exist() ? SlotsHUD::Exist()->ShownTournament() : nullptr;
    const double scale = tournament ? tournament->MachineScale() : 1;
    // The size is half the height that the camera shows. A screen 1536 high gives 768 at scale 1
    // and 960 at scale 0.8, where more fits in and the machine looks smaller.
    if (const double size = engine::Camera::ScreenSize().y / 2 / scale; size != engine::Camera::Size())
        engine::Camera::SetSize(size);
    // The backgrounds make up for it, and what stands over the frame's edges follows them. A screen is told only when
    // it is new or the scale has changed: written by name, the property is looked up each time.
    const std::array<const engine::Behaviour*, std::tuple_size_v<decltype(m_scaledScreens)>> screens{
        this, SlotsHUD::Exist(), SlotsMessageOverlay::Exist(), CumulativeOverlay::Exist(),
        MinigameGameOverlay::Exist()};
    for (std::size_t index = 0; index < screens.size(); ++index) {
        // A screen that does not exist gives an empty node and is passed over. Its old entry
        // stays, and a screen opened later is told because its root differs.
        const engine::Node root = screens[index] ? screens[index]->Root() : engine::Node();
        if (root && m_scaledScreens[index] != std::pair{root, scale}) {
            root.Set("machineScale", scale);
            m_scaledScreens[index] = {root, scale};
        }
    }
    // The repaint node is active just while at least one reel turns, and is switched only when
    // that changes.
    const bool turning =
        std::ranges::any_of(m_spinWheels, [](const SlotsWheelSpin* reel) { return !reel->DoneSpinning(); });
    if (turning != m_reelsRepaint.IsActiveSelf())
        m_reelsRepaint.SetActive(turning);
}

// Enters the machine for the current theme and requests its definition. The rest of the setup
// waits for the reply, in OnDefinition.
void SlotsGameController::Init(std::optional<ActiveTournamentDataModel> tournamentDetails)
{
    // A machine entered again without Close still has a spin, routines and pools from the last
    // visit; they are settled and cleared before anything new is stored.
    if (IsActive())
        Reset();
    Root().RestorePictures();
    SetActive(true);
    // Dropped when the profile is not on a tournament, so later code can take the presence of
    // these details as the sign of a tournament machine.
    m_tournamentDetails = IsOnTournament() ? std::move(tournamentDetails) : std::nullopt;
    const auto* entry = SlotsDataManager::Instance()->GetSlotFromTheme(Profile::CurrentTheme);
    // A theme that the slot data does not know is played as a normal machine.
    m_themeType = entry ? entry->type : ThemeType::Normal;

    std::string query = fmt::format("type={}&theme={}&playerid={}", Strings::ToLower(ToString(m_themeType)),
                                    Strings::ToLower(Profile::CurrentTheme.Name()), Api::PlayerId());
    if (m_tournamentDetails)
        query += "&tid=" + Strings::PercentEncode(m_tournamentDetails->tournamentId);
    StartRoutine(AWSController::Instance()->SignedGetAsync(
        "slots", query, Guard([this](const engine::Json& reply) { OnDefinition(reply); })));
}

void SlotsGameController::OnDefinition(const engine::Json& reply)
{
    using engine::json::ValueOr;
    // A failed status and a definition that cannot be read end alike, in the error overlay. The
    // data holder is replaced only after this check.
    auto definition = ValueOr(reply, "status", false)
                          ? SlotsStripDataHolder::Read(ValueOr(reply, "data", engine::Json()), BetCategory())
                          : std::nullopt;
    if (!definition)
        return NoInternetOverlay::Instance()->Open("SLOT LOADING FAILED", "", "", {}, true, true, "Slot Init");

    m_dataHolder = std::move(*definition);
    m_tournamentData.reset();
    // First, because the starting bet follows the tournament's balance.
    if (m_tournamentDetails) {
        // If the reply has no tournament data, a default one is used, so the tournament's HUD
        // still gets a value.
        m_tournamentData = ValueOr(reply, "tournamentData", TournamentData());
        SlotsHUD::Instance()->Tournament_HUD()->Init(*m_tournamentDetails, *m_tournamentData);
    }
    FinishInit();
    // The loading screen goes last, when the machine behind it is ready.
    if (auto* loading = LoadingOverlay::Exist())
        loading->Close();
}

// Prepares the machine from the definition that has just been stored. Input is enabled near the
// end, after the reels are filled; free spins brought back from an earlier visit come last, since
// they change the bet and lock it.
void SlotsGameController::FinishInit()
{
    m_freeSpinCounter = 0;
    m_pendingFreeSpins = false;
    m_firstFreeSpin = false;
    ShowFreeSpinBorder(false);
    RecordOpening();

    // These are static and still hold the previous machine's values, so they are replaced before
    // the lines and the HUD are set up.
    SlotsConstants::SLOTS_BET_VALUES = m_dataHolder.slotsBetValues;
    SlotsConstants::LinePatterns = m_dataHolder.Patterns();
    m_totalLines = m_dataHolder.LineCount();
    Profile::SetLineCount(m_totalLines);
    for (const LineCountButton* marker : m_lineButtons)
        marker->UpdateLineCount(m_totalLines);
    m_lineController->Init(m_totalLines);

    SlotsHUD* hud = SlotsHUD::Instance();
    hud->InitStartingBet();
    hud->InitBetCountBtn();
    hud->InitPaytable();
    hud->UpdateWinnings(0);
    DressMachine();
    FillReels();
    m_doneSpinning = true;
    // Signs of the previous theme are closed before this theme opens its own.
    CloseFeature();
    OpenFeature();
    hud->ShowBonus(false);

    const UnpackedThemeStorage& art = *UnpackedThemeStorage::Instance();
    if (!IsInTutorial())
        AudioManager::Instance()->PlaySound(hud->ShownTournament() ? art.vo_tournamentIntro : art.vo_intro);
    hud->EnableInput(true);
    hud->UpdateMessage("Press SPIN to play");
    engine::Device::SetKeepScreenAwake(true);

    // Free spins won in another bet category are left alone here. For matching ones only the flag
    // is set; m_freeSpinCounter stays 0 until the reply to the first spin brings the count.
    if (const auto& pending = m_dataHolder.playerFreeSpinData;
        pending && pending->count > 0 && pending->category == BetCategory()) {
        m_pendingFreeSpins = true;
        ShowFreeSpinBorder(true);
        hud->UpdateFreeSpinLabel(pending->count);
        hud->SetBetByValue(pending->betAmount);
        // Comes after EnableInput(true), so that the bet stays locked at the amount that won the
        // free spins.
        hud->EnableBetInput(false);
    }
}

// Each balance is saved first and then read back from the preferences for its event, so the order
// within each pair matters.
void SlotsGameController::RecordOpening() const
{
    using engine::Preferences::GetInt;
    EventManager* events = EventManager::Instance();
    events->saveCoinsStartBalance();
    events->Record_TableGame_StartTable(ToString(Profile::GetGameMode()), Profile::CurrentTheme.Name(),
                                        GetInt("startBalance"));
    events->saveDiamondStartBalance();
    events->Record_Player_TrackDiamonds(GetInt("diamondStartBalance"));
    events->saveEntriesStartBalance();
    events->Record_Player_TrackEntries(GetInt("entriesStartBalance"));
}

void SlotsGameController::DressMachine() const
{
    const UnpackedThemeStorage& art = *UnpackedThemeStorage::Instance();
    m_BG.SetSprite(art.backgroundBackLayer);
    m_cellBG.SetSprite(art.backgroundForeLayer);
    const auto m_symbolCache = Children<engine::Image>("m_symbolCache");
    // The cache holds all the sharp pictures first and the blurred ones after them, in the same
    // order: symbol 3 is at 3 and, blurred, at SYMBOL_COUNT + 3. The scene must therefore have
    // twice SYMBOL_COUNT images here.
    for (int symbol = 0; symbol < SYMBOL_COUNT; ++symbol) {
        m_symbolCache.at(symbol).SetSprite(art.symbols.at(symbol));
        m_symbolCache.at(SYMBOL_COUNT + symbol).SetSprite(art.blurredSymbols.at(symbol));
    }
    m_host.SetSprite(art.hostPortrait);
    // A tournament needs the room beside the reels.
    m_host.SetActive(!m_tournamentDetails);
    m_bgAdjuster->Init(art.minigameBackground);
    m_slotsBoxAdjuster->Init();
    m_blackout->Close();
    m_wheelAdjuster->InitWheel();
    for (WheelAnimations* animations : m_wheelAnimations)
        animations->Init();
}

void SlotsGameController::ShowFreeSpinBorder(bool shown) const
{
    // The picture is set only while the border shows; hiding it puts an empty sprite in its place.
    m_freeSpinAnimation.SetSprite(shown ? UnpackedThemeStorage::Instance()->freeSpinBorder : engine::Sprite());
    m_freeSpinAnimation.SetActive(shown);
}

void SlotsGameController::FillReels() const
{
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        // Reels are numbered from 1 here, but from 0 in the arrays.
        m_spinWheels[reel]->Init(reel + 1);
        // A strip longer than its list starts over: with 14 symbols, the cell at index 15 gets the
        // second one again.
        for (std::size_t index = 0; SlotsCell * cell : m_spinWheels[reel]->ReelWheel()->Cells())
            cell->SetSymbol(WHEEL_ORDERS[reel][index++ % WHEEL_ORDERS[reel].size()]);
    }
}

// Opens the sign or meter that the theme needs beside the reels; normal and progressive machines
// open none.
void SlotsGameController::OpenFeature() const
{
    switch (m_themeType) {
    case ThemeType::Cumulative:
        CumulativeOverlay::Instance()->Open();
        break;
    case ThemeType::WildConverter:
        // Prepared but kept hidden; ConvertWilds opens the effects when a spin needs them. The
        // converter then goes on to the message sign that it shares with the other wild themes.
        m_wildConverterEffects->Init();
        m_wildConverterEffects->Close();
        [[fallthrough]];
    case ThemeType::ExpandedWild:
    case ThemeType::WildMultiplier:
    case ThemeType::StickyWild:
        SlotsMessageOverlay::Instance()->Open();
        break;
    case ThemeType::ProgressiveJackpot:
    case ThemeType::Normal:
        break;
    }
}

// Closes the signs of all themes, whatever the current one is, because Init has already changed
// m_themeType when this runs for a new machine.
void SlotsGameController::CloseFeature()
{
    CloseEach<ProgressiveOverlay, SlotsMessageOverlay, CumulativeOverlay>();
}

void SlotsGameController::Close()
{
    engine::Camera::SetSize(UNSCALED_CAMERA);
    engine::Device::SetKeepScreenAwake(false);
    Reset();
    AudioManager::Instance()->StopAudio();
    AudioManager::Instance()->PlayDefaultLobbyMusic();
    // Has to come after StopAudio, which would otherwise cut the farewell off.
    AudioManager::Instance()->PlaySound(UnpackedThemeStorage::Instance()->vo_outro);
    CloseFeature();
    SetActive(false);
    // It waits hidden until the next entry, under whose curtain it goes: its pictures would stay beside the lobby's.
    Root().ReleasePictures();
}

// Returns the machine to its idle state, from Close or when it is entered while still open. It
// goes further than ClearResult: free spins, sticky wilds, the bonus flag and open bonus screens
// go as well.
void SlotsGameController::Reset()
{
    // The server has settled a spin that is left before its result has played out.
    if (m_unsettled) {
        PlayerDataManager::Instance()->SetExperience(m_unsettled->playerExp, m_unsettled->playerExpNextLevel,
                                                     m_unsettled->playerLevel);
        TakeServerBalances();
    }
    // The retry is a timer of its own, apart from the routines that ClearResult stops; left
    // running, it could start a spin on the next machine.
    m_spinRetry.Stop();
    ClearResult();
    m_totalLines = 1;
    m_totalWin = 0;
    m_freeSpinCounter = 0;
    m_pendingFreeSpins = false;
    m_bIsInBonusOverlay = false;
    m_isAutoSpin = false;
    m_doneSpinning = true;
    // Stopping the routines does not stop reels that already turn, so each is halted itself.
    for (SlotsWheelSpin* reel : m_spinWheels)
        reel->Halt();
    m_stickyPool->DestroyPool();
    m_wildConverterEffects->Reset();
    CloseBonusScreens();
}

void SlotsGameController::ShowBonusScene(bool show) const
{
    // A call that changes nothing ends here, so hiding a scene that is already hidden does not
    // drop a picture set ahead of its showing.
    if (show == m_minigameBG.IsActive())
        return;
    m_minigameBG.SetActive(show);
    // The bonus game sets the picture when it is announced, so that it is decoded by the time it shows.
    if (!show)
        m_minigameBG.SetSprite({});
    // The scene covers the machine, but not the signs that hang on it.
    for (const Overlay* sign : std::array<Overlay*, 2>{SlotsMessageOverlay::Exist(), CumulativeOverlay::Exist()}) {
        // The signs are made transparent and not closed, so they come back as they were when the
        // scene goes.
        if (sign)
            sign->Root().SetAlpha(show ? 0 : 1);
    }
}

void SlotsGameController::CloseBonusScreens() const
{
    ShowBonusScene(false);
    CloseEach<MinigameOverlay, MinigameGameOverlay, ResultOverlay, AdditionalSpinOverlay, BigWinOverlay>();
}

// Clears what the last spin left on show, before each new spin and in Reset. The free-spin
// counters and the sticky pool are not touched, because a series needs them from one spin to the
// next.
void SlotsGameController::ClearResult()
{
    // First, so that no sequence still running can start an animation or show a line again after
    // it is cleared below.
    StopAllRoutines();
    m_cumulativePool->DestroyPool();
    m_wildConverterPool->DestroyPool();
    StopWheelAnimations();
    StopCellAnimations();
    m_lineController->ResetAll();
    m_blackout->Close();
    HideLines();
    HideBoxes();
    m_rewardSounds.clear();
    m_winningLines.clear();
    m_animating = m_bIsBonus = m_bIsScatter = false;
    m_bIsJackpotMega = m_bIsJackpotMajor = m_bIsJackpotMinor = false;
    m_bonusCounter = m_scatterCounter = 0;
}

// Shows all lines up to and including the given index and hides the rest: 2 shows the first three.
void SlotsGameController::ShowLine(int p_index) const
{
    for (int index = 0; SlotsLine * line : m_lineController->Lines())
        index++ <= p_index ? line->Activate() : line->SetActive(false);
}

void SlotsGameController::HideLines() const
{
    // No index is at or below -1, so each line is hidden.
    ShowLine(-1);
}

void SlotsGameController::HideBoxes() const
{
    for (const SlotsBox* box : m_slotBoxes)
        box->HideBox();
}

void SlotsGameController::StopWheelAnimations() const
{
    for (const WheelAnimations* animations : m_wheelAnimations) {
        animations->StopBonus();
        animations->StopPuro();
        animations->StopScatter();
    }
}

// Stops the effects on the symbols themselves; StopWheelAnimations does the same for those around
// whole reels.
void SlotsGameController::StopCellAnimations() const
{
    for (const SlotsWheelSpin* reel : m_spinWheels) {
        reel->StopBonus();
        reel->StopScatter();
        reel->StopWilds();
        reel->StopAnimations();
        reel->StopJackpots();
    }
}

// WatchReelsStop needs two matching symbols before it plays this effect, so the third reel is the
// first that can have it. The list must hold at least two entries for the span to be valid.
void SlotsGameController::StopAllPuro() const
{
    // The first two reels never hold back.
    for (const WheelAnimations* animations : std::span(m_wheelAnimations).subspan(2))
        animations->StopPuro();
}

} // namespace game
