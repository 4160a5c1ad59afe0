/*
 * Runs the first-time tutorial as a series of numbered screens laid over a real slot machine. Open
 * resets the state and calls NextScreen, which takes the next index from ScreenAfter, swaps the
 * screen nodes, plays the voice lines and lets RunScreen do the work of that screen, such as
 * entering the machine, spinning or pointing at a control. The fade, the voice lines and the spin
 * check all read the shared current and previous indices, so these change in one place before
 * anything else happens. Update keeps the highlight on whatever node m_spotlit holds. EndTutorial
 * records completion and chooses where the player goes next.
 */
#include "game/lobby/tutorial/TutorialOverlay.h"

#include "game/analytics/SwrveManager.h"
#include "game/analytics/events/EventManager.h"
#include "game/analytics/links/DeepLinkManager.h"
#include "game/analytics/support/ZendeskManager.h"
#include "game/backend/login/CasinoServer.h"
#include "game/competitions/sweepstakes/SweepstakesLobbyCarousel.h"
#include "game/designhome/furniture/DesignHomeManager.h"
#include "game/framework/assets/AssetBundleMngr.h"
#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/framework/dialogs/PromptQuestionOverlay.h"
#include "game/framework/startup/LoadingOverlay.h"
#include "game/lobby/LobbySupport.h"
#include "game/lobby/machines/MachineArt.h"
#include "game/lobby/machines/MachineEntry.h"
#include "game/lobby/machines/ThemeButton.h"
#include "game/lobby/machines/ThemesOverlay.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/bonus/FreeCoinsButton.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/hud/SlotsHUD.h"
#include "game/slots/lines/SlotsBox.h"
#include "game/slots/machine/SlotsConstants.h"
#include "game/slots/spin/SlotsGameController.h"

#include <limits>

namespace game {

namespace {

// The order is the playing order, and the values are also used outside the enum: Screen(2) looks
// for the node "screen2", and the number is recorded for tracking. Inserting an entry shifts all
// the later ones, so the nodes must be renumbered with it. WELCOME has to be 0, since Open starts
// from -1.
enum ScreenIndex {
    WELCOME,
    TAP_TO_SPIN,
    FIRST_SPIN,
    RAISE_BET,
    SPIN_AGAIN,
    SECOND_SPIN,
    SPIN_TO_LEVEL,
    THIRD_SPIN,
    FIRST_PRIZE,
    SECOND_PRIZE,
    ABOUT_PRIZES,
    SIGN_IN,
    END,
};

/// The prize symbols land in the bottom row of the last two reels.
constexpr int FIRST_PRIZE_REEL = 3;
constexpr int SECOND_PRIZE_REEL = 4;

bool IsSpin(int screen)
{
    return screen == FIRST_SPIN || screen == SECOND_SPIN || screen == THIRD_SPIN;
}

SlotsBox* PrizeBox(int reel)
{
    return SlotsGameController::Instance()->Box(reel, ROW_COUNT - 1);
}

// Takes one of three known words. Any other returns before CloseMachine, so the machine stays
// open. For the known ones the mode is set before UpdateMode, which lays the bar out according to
// it.
void GoToEndState(const std::string& state)
{
    TopBarHUD* bar = TopBarHUD::Instance();
    if (state != "main" && state != "theme" && state != "sweepstakes")
        return;
    CloseMachine();
    if (state == "main") {
        MainMenuOverlay::Instance()->Open();
    } else if (state == "theme") {
        Profile::SetGameMode(GameMode::SlotsMenu);
        ThemesOverlay::Instance()->Open();
    } else {
        Profile::SetGameMode(GameMode::Sweepstakes);
        SweepstakesLobbyCarousel::Instance()->OpenTab("sweepstakes");
    }
    bar->UpdateDailyEntries();
    bar->UpdateMode();
}

} // namespace

void TutorialOverlay::Awake()
{
    for (const engine::Node& control : Children("continue"))
        control.OnClick(this, &TutorialOverlay::NextScreen);
    facebookLoginButton.OnClick(this, [this] { OnLogin("Facebook"); });
    googleLoginButton.OnClick(this, [this] { OnLogin("Google"); });
    appleLoginButton.OnClick(this, [this] { OnLogin("Apple"); });
    Child("guestButton").OnClick(this, [this] { OnLogin("Guest"); });
    Child("termsButton").OnClick(this, &TutorialOverlay::OnDisclaimer);
}

void TutorialOverlay::Open()
{
    // A second call during the tutorial would otherwise send the player back to the first screen
    // and record another start.
    if (m_isOnTutorial)
        return;
    ShowAtOnce();
    Lobby::CloseIfOpen<MainMenuOverlay>();
    ReadRemoteSettings();
    // Stands just before WELCOME, so the first NextScreen moves from -1 to 0. The flag below must
    // be set before that call, because NextScreen returns at once without it.
    m_currentScreen = -1;
    m_isOnTutorial = true;
    PlayerDataManager::Instance()->TutorialOpened = true;
    EventManager::Instance()->Record_Slots_StartTutorial();
    NextScreen();
}

void TutorialOverlay::ReadRemoteSettings()
{
    m_tutorialChapter =
        SwrveManager::Attribute(SwrveManager::ResourceId("setting_ftue_chapter_{0}{1}"), "chapter", m_tutorialChapter);
    // This is an index into the bet steps, not an amount. It is brought into range only in
    // EnterTutorialMachine, once the steps are known.
    m_startingBet =
        SwrveManager::Attribute(SwrveManager::ResourceId("setting_ftue_bet_{0}{1}"), "index", m_startingBet);
    shouldDisplayInstantWin = SwrveManager::ShowsInstantWins();
    facebookLoginButton.SetActive(CasinoServer::IsSignInOffered("Facebook"));
    googleLoginButton.SetActive(CasinoServer::IsSignInOffered("Google"));
    appleLoginButton.SetActive(CasinoServer::IsSignInOffered("Apple"));
}

// Two screens can jump to END; the rest go on by one. Without instant wins THIRD_SPIN (7) goes
// straight to 12, skipping the prizes and the sign-in. With them, ABOUT_PRIZES (10) goes to
// SIGN_IN (11) for a guest and to 12 for a player who is already signed in.
int TutorialOverlay::ScreenAfter(int screen) const
{
    const bool isLast =
        (screen == ABOUT_PRIZES && !CasinoServer::IsGuest()) || (screen == THIRD_SPIN && !shouldDisplayInstantWin);
    return isLast ? END : screen + 1;
}

engine::Node TutorialOverlay::Screen(int index) const
{
    return Root().FindChild(fmt::format("screen{}", index));
}

void TutorialOverlay::NextScreen()
{
    if (!m_isOnTutorial)
        return;
    // A voice line still due belongs to the screen that is going.
    CancelInvokes();
    Lobby::PlayTap();
    // ScreenAfter sees the old index, the exchange stores the new one and hands back the old. From
    // RAISE_BET this leaves m_prevScreen at 3 and m_currentScreen at 4, and everything below
    // relies on both.
    m_prevScreen = std::exchange(m_currentScreen, ScreenAfter(m_currentScreen));
    // FadeUpdate reads m_prevScreen at each step, so a fade left over from the last change would
    // now act on the wrong screen. The screen it was hiding is switched off by
    // DeactivateAllScreens instead.
    StopTweens();
    DeactivateAllScreens();
    // The outgoing screen stays visible for the 0.2 s of the fade, and without this a quick second
    // tap on it could skip a screen.
    Screen(m_prevScreen).SetTakesInput(false);
    TweenValue(1, 0, {.duration = 0.2s, .ease = Ease::OutExpo}, [this](double value) { FadeUpdate(value); });
    Screen(m_currentScreen).SetActive(true);
    SetBlackOverlayFade(1);
    Root().Set("spinning", IsSpin(m_currentScreen));
    // Cleared before RunScreen, which sets it again only for screens that point at something;
    // otherwise the last target would be carried over.
    m_spotlit = {};

    PlayVoiceOver();
    EventManager::Instance()->Record_Slots_TrackTutorial(m_currentScreen);
    RunScreen();
    // Places the highlight now, so that the new screen does not first appear with it at the old
    // spot.
    Update();
}

// Leaves out the previous screen because it is still fading; FadeUpdate switches that one off when
// its alpha reaches 0.
void TutorialOverlay::DeactivateAllScreens() const
{
    for (int screen = WELCOME; screen <= END; ++screen) {
        if (screen != m_prevScreen)
            Screen(screen).SetActive(false);
    }
}

void TutorialOverlay::FadeUpdate(double value) const
{
    Screen(m_prevScreen).SetAlpha(value);
    if (value == 0)
        Screen(m_prevScreen).SetActive(false);
    // On a spin screen the dark layer goes away with the old screen so that the reels can be seen.
    // On the others it stays as NextScreen set it.
    if (IsSpin(m_currentScreen))
        SetBlackOverlayFade(value);
}

void TutorialOverlay::SetBlackOverlayFade(double alpha) const
{
    // Darkness is capped at one half. NextScreen asks for 1 and gets 0.5, and a fade from 1 to 0
    // shows no change until the value drops below 0.5.
    m_blackOverlay.SetAlpha(std::clamp(alpha, 0.0, 0.5));
}

void TutorialOverlay::PlayVoiceOver()
{
    struct Line {
        int screen;
        std::string_view sound;
        Seconds delay;
    };
    constexpr std::array LINES{
        Line{TAP_TO_SPIN, "vo_tutorial_1_taptospin", 2s},     Line{RAISE_BET, "vo_tutorial_3_increasebet", 0s},
        Line{SPIN_AGAIN, "vo_tutorial_4_spinagain", 0s},      Line{SPIN_TO_LEVEL, "vo_tutorial_6_luckyspin", 0s},
        Line{SPIN_TO_LEVEL, "vo_tutorial_7_spintolevel", 3s},
    };
    // Goes through the whole table without stopping at a match, because a screen may have several
    // lines: SPIN_TO_LEVEL plays one at once and another after 3 s.
    for (const Line& line : LINES) {
        if (line.screen != m_currentScreen)
            continue;
        // Captures the view by value, since `line` refers to a local array that is gone when a
        // delayed call runs. The view itself points at a string literal, which lives on.
        const auto play = [sound = line.sound] { AudioManager::Instance()->PlaySound(sound); };
        if (line.delay > 0s)
            Invoke(line.delay, play);
        else
            play();
    }
}

void TutorialOverlay::RunScreen()
{
    switch (m_currentScreen) {
    case WELCOME:
        Welcome();
        break;
    case TAP_TO_SPIN:
        StartRoutine(EnterTutorialMachine());
        break;
    case THIRD_SPIN:
        // Set before falling through to the spin, so that it is already in force when the reels
        // start. FIRST_PRIZE clears it again, and EndTutorial does so too in case the tutorial
        // ends earlier.
        shouldOverrideForInstantWins = shouldDisplayInstantWin;
        [[fallthrough]];
    case FIRST_SPIN:
    case SECOND_SPIN:
        SlotsHUD::Instance()->OnClickSpin();
        break;
    case RAISE_BET:
        PointAtControl("m_addBetButton");
        break;
    case SPIN_AGAIN:
        // Pending free spins hold the bet that won them.
        if (!SlotsHUD::Instance()->freeSpinActive)
            SlotsHUD::Instance()->SetBet(m_startingBet + 1);
        [[fallthrough]];
    case SPIN_TO_LEVEL:
        PointAtControl("m_spinButton");
        break;
    case FIRST_PRIZE:
        shouldOverrideForInstantWins = false;
        PointAtPrize(FIRST_PRIZE_REEL);
        break;
    case SECOND_PRIZE:
        // The first prize's box is hidden before the second is shown, so that only the prize being
        // pointed at stands out.
        PrizeBox(FIRST_PRIZE_REEL)->HideBox();
        PointAtPrize(SECOND_PRIZE_REEL);
        break;
    case SIGN_IN:
        PrizeBox(SECOND_PRIZE_REEL)->HideBox();
        break;
    case END:
        EndTutorial();
        break;
    default:
        break;
    }
}

void TutorialOverlay::Welcome() const
{
    ThemesOverlay::Instance()->Open();
    if (const Theme referred = DeepLinkManager::ReferralTheme; referred != Theme::None) {
        m_introStel.SetSprite(MachineArt::Portrait(referred));
        m_introStelText.SetText(referred.DisplayName());
    }
    // Comes last, so the loading screen lifts only when the lobby is open and the referred
    // machine's portrait and name are in place.
    Lobby::CloseIfOpen<LoadingOverlay>();
}

// Gets the player into a machine in three stages: try the configured theme, fall back to the
// built-in one if that fails, then open it and set the first bet. It spans many frames, and
// TAP_TO_SPIN has nothing to point at until the last line.
Routine TutorialOverlay::EnterTutorialMachine()
{
    ThemesOverlay* lobby = ThemesOverlay::Instance();
    const UnpackedThemeStorage* storage = UnpackedThemeStorage::Instance();
    lobby->SetBettingCategory(static_cast<int>(BettingTier::Beginner));
    Theme theme = Theme::FromValue(m_tutorialChapter);
    ThemeButton* tile = lobby->TileOf(theme.Chapter());
    if (tile && !storage->IsCached(theme.Chapter())) {
        lobby->OnClickSlotsTheme(tile);
        // The wait ends when the download stops, whether it succeeded or failed, which is why
        // IsCached is asked again afterwards.
        co_await WaitUntil([theme] { return !AssetBundleMngr::Instance()->IsBundleDownloading(theme.BundleName()); });
    }
    // The tutorial cannot be left, so a machine that cannot be had gives way to the one that ships in the app.
    if (!tile || tile->Lock() || !storage->IsCached(theme.Chapter()))
        theme = Theme::ZadarezIdevu;
    // Even that one must be stored before it plays, which a full disk refuses: it is asked for again each time the
    // player has read the failure, until there is room.
    while (!storage->IsCached(theme.Chapter())) {
        lobby->OnClickSlotsTheme(lobby->TileOf(theme.Chapter()));
        co_await WaitUntil([theme] { return !AssetBundleMngr::Instance()->IsBundleDownloading(theme.BundleName()); });
        co_await WaitUntil([] { return !PromptOverlay::IfOpen(); });
    }
    lobby->OnClickSlotsTheme(lobby->TileOf(theme.Chapter()));
    // Both conditions are needed: the machine's HUD must exist before SetBet can use it, and the
    // loading screen must be gone before its spin button is pointed at.
    co_await WaitUntil([] { return SlotsHUD::IfOpen() && !LoadingOverlay::IfOpen(); });

    const auto bets = SlotsConstants::BetSteps(static_cast<int>(BettingTier::Beginner));
    // Leaves room for one step up, because SPIN_AGAIN bets m_startingBet + 1. With 6 steps the
    // highest start is 4, so a setting of 9 becomes 4 and the raise goes to 5. With a single step,
    // size - 2 is -1; the inner max makes it 0, as std::clamp needs an upper bound no lower than
    // the lower one. The text for the raised bet is then empty.
    m_startingBet = std::clamp(m_startingBet, 0, std::max(static_cast<int>(bets.size()) - 2, 0));
    SlotsHUD::Instance()->SetBet(m_startingBet);
    m_betText.SetText(m_startingBet + 1 < std::ssize(bets) ? Tools::ConvertChips(bets[m_startingBet + 1]) : "");
    Root().Set("host", MachineArt::Portrait(theme));
    PointAtControl("m_spinButton");
}

void TutorialOverlay::PointAtControl(std::string_view name)
{
    m_spotlit = SlotsHUD::Instance()->Root().Child(name);
}

void TutorialOverlay::PointAtPrize(int reel)
{
    PrizeBox(reel)->ShowBox();
    m_spotlit = PrizeBox(reel)->Root();
}

void TutorialOverlay::Update()
{
    // Every frame, because the window can change its shape.
    const Vec2 size = m_spotlit.Size();
    m_spot.SetWidth(size.x);
    m_spot.SetHeight(size.y);
    m_spot.SetScreenPosition(m_spotlit.ScreenPosition());
    FollowReels();
}

// Fits one frame around all the symbol boxes and another around the machine's message. Does
// nothing until a machine is active.
void TutorialOverlay::FollowReels() const
{
    const SlotsGameController* machine = SlotsGameController::Instance();
    if (!machine || !machine->IsActive())
        return;
    // The corners start at opposite extremes so that the first box replaces both. lowest() is
    // needed because min() of a double is a tiny positive number, which would be wrong for
    // negative coordinates. Centres at 100 and 300 with a width of 80 give 60 to 340: a width of
    // 280 around 200.
    Vec2 low{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    Vec2 high{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        for (int row = 0; row < ROW_COUNT; ++row) {
            const engine::Node box = machine->Box(reel, row)->Root();
            const Vec2 centre = box.ScreenPosition(), half = box.Size() * 0.5;
            low = {std::min(low.x, centre.x - half.x), std::min(low.y, centre.y - half.y)};
            high = {std::max(high.x, centre.x + half.x), std::max(high.y, centre.y + half.y)};
        }
    }
    m_reels.SetWidth(high.x - low.x);
    m_reels.SetHeight(high.y - low.y);
    m_reels.SetScreenPosition((low + high) * 0.5);

    const SlotsHUD* hud = SlotsHUD::Exist();
    const engine::Node message = hud ? hud->MessageBox() : engine::Node();
    // With no active message the frame shrinks to nothing and keeps its last position.
    const Vec2 size = message.IsActive() ? message.Size() * message.Parent().Scale() : Vec2();
    m_message.SetWidth(size.x);
    m_message.SetHeight(size.y);
    if (message.IsActive())
        m_message.SetScreenPosition(message.ScreenPosition());
}

void TutorialOverlay::EndTutorial()
{
    // Lets the ending run once, however many ways lead here, and makes any later NextScreen return
    // at once.
    if (!std::exchange(m_isOnTutorial, false))
        return;
    shouldOverrideForInstantWins = false;
    PlayerDataManager::Instance()->SetTutorialDone(true);
    EventManager::Instance()->Record_Slots_EndTutorial();
    // The start of the game has left these two for after the tutorial.
    AssetBundleMngr::Instance()->SecondaryPrimeAssetBundles([] { DesignHomeManager::Create(); });
    TopBarHUD::Instance()->m_freeCoinsButton->UpdateFreeCoins();
    GoToEndState(SwrveManager::Attribute<std::string>(SwrveManager::ResourceId("setting_ftue_end_state_{0}{1}"),
                                                      "state", "sweepstakes"));
    Close();
}

// Despite its name there is no gradual fade: the alpha drops to 0 in one step and OnClose is
// called directly.
void TutorialOverlay::FadeOut()
{
    Root().SetAlpha(0);
    OnClose();
}

void TutorialOverlay::OnLogin(const std::string& method)
{
    Lobby::PlayTap();
    if (method == "Guest") {
        // A guest has to confirm first. EndTutorial runs only from the answer, so until then the
        // tutorial stays on the sign-in screen.
        PromptQuestionOverlay::Instance()->Open("Are you sure?", "You can't play for\nSTELLON PRIZES\nas a guest!",
                                                "Continue\nas Guest", "Play for\nPRIZES",
                                                Guard([this] { EndTutorial(); }), {}, {}, true);
        return;
    }
    // The tutorial is finished before the sign-in begins, so it counts as done whatever the
    // outcome of the login.
    EndTutorial();
    CasinoServer::Instance()->Login(method);
}

void TutorialOverlay::OnDisclaimer() const
{
    Lobby::PlayTap();
    ZendeskManager::Instance()->OnClickTermsAndPrivacy();
    EventManager::Instance()->Record_Player_OpenLegal();
}

} // namespace game
