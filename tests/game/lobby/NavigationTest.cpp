/*
 * Tests how a player gets back out of the screens of the lobby and of a machine, and that a double
 * click or a sliding finger sets off nothing it should not. A test calls LaunchToLobby, plays a
 * script of taps and waits to build up a state, and then asks IsOpen, Shows or the game mode in
 * Profile what is left. The parameterised suites run one body over a table of named cases, while
 * the Navigation tests follow single roads. TO_THEMES and TO_MACHINE start from the main menu, so
 * a test must be back there before it plays one of them again.
 */
#include "engine/core/Time.h"
#include "engine/host/Frame.h"
#include "engine/host/Stage.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "game/competitions/sweepstakes/SweepstakesLobbyCarousel.h"
#include "game/designhome/collections/CollectionOverlay.h"
#include "game/framework/Profile.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/framework/dialogs/PromptQuestionOverlay.h"
#include "game/lobby/machines/MachineEntry.h"
#include "game/lobby/machines/ThemesOverlay.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/data/PlayerDataManager.h"
#include "support/GameTest.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickWindow>

namespace game {
namespace {

// Must stay above TO_MACHINE, which is built from it when the file's constants are initialised in
// the order of their definition.
const std::string TO_THEMES = "tap MainMenuOverlay/slotsButton\nsettle\n";
const std::string TO_MACHINE =
    TO_THEMES + "tap ThemesOverlay/ZadarezIdevu\ntap MachineSelectionOverlay/m_catbutton[0]\nsettle\n";

// One stack of screens for the back key. The script builds the stack from the lobby, and the
// layers name it from the front to the back.
struct BackCase {
    std::string name;
    std::string script;
    /// What each press takes away. All that come later must still show.
    std::vector<std::string> layers;
};

class BackKey : public GameTest, public testing::WithParamInterface<BackCase> {};

// The body checks the whole stack before a press and only the front layer after it, so both a
// press that closes too much and one that closes nothing fail.
TEST_P(BackKey, ClosesOneThingAtATimeAndEndsInTheExitQuestion)
{
    LaunchToLobby();
    Play(GetParam().script + "wait 2");
    // The prompt is opened from code, over whatever the script has built. The first press has to
    // answer it and nothing more: the loop below begins by asking for all the layers, so one that
    // went along with the prompt fails there.
    bool answered = false;
    PromptOverlay::Instance()->Open("In front", "of everything", [&] { answered = true; });
    Play("back\nwait 1");
    EXPECT_TRUE(answered);

    // A name with a slash is a control inside a screen and is looked up with Shows; a bare name is
    // a whole screen, for IsOpen. "SideMenuOverlay/m_panel" takes the first way, "SettingsOverlay"
    // the second.
    const auto shows = [](const std::string& layer) {
        return layer.find('/') == layer.npos ? IsOpen(layer) : Shows(layer);
    };
    // The span drops its first layer after each press. For SettingsOverlay over
    // SideMenuOverlay/m_panel, the first round wants both and closes the settings; the second
    // wants the panel alone and closes that.
    for (std::span layers(GetParam().layers); !layers.empty(); layers = layers.subspan(1)) {
        for (const std::string& layer : layers)
            ASSERT_TRUE(shows(layer)) << layer << " went before " << layers.front();
        // The two seconds give a closing animation time to end, as a layer that is still on its
        // way out could count as showing.
        Play("back\nwait 2");
        ASSERT_FALSE(shows(layers.front())) << layers.front();
    }

    // A machine is left for its lobby.
    if (Profile::GetGameMode() == GameMode::SlotsMenu)
        Play("back\nwait 2");
    // The key also closes the question that it raised, and that must not count as a yes. The
    // question is then raised a second time, and only its yes button may ask for the quit.
    Play("back\nexpect \"Do you want to exit the game?\"\nback\ngone ConfirmationOverlay");
    EXPECT_FALSE(engine::frame::IsQuitRequested());
    Play("back\ntap ConfirmationOverlay/m_btnYes");
    EXPECT_TRUE(engine::frame::IsQuitRequested());
}

// Layers go from the front to the back, in the order in which the presses must remove them. The
// last argument makes the name of a case part of the test's name, as in
// Lobby/BackKey.ClosesOneThingAtATimeAndEndsInTheExitQuestion/Picker, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lobby, BackKey,
    testing::Values(
        BackCase{"SettingsOverSideMenu",
                 "tap TopBarHUD/m_sideMenuButton\nwait 1\ntap SideMenuOverlay/m_settingsButton\n",
                 {"SettingsOverlay", "SideMenuOverlay/m_panel"}},
        BackCase{"AvatarsOverSideMenu",
                 "tap TopBarHUD/m_sideMenuButton\nwait 1\ntap SideMenuOverlay/m_avatarButton\n",
                 {"AvatarOverlay", "SideMenuOverlay/m_panel"}},
        BackCase{"AvatarsOverSettings",
                 "tap TopBarHUD/m_settingsButton\nwait 1\ntap SettingsOverlay/avatarButton\n",
                 {"AvatarOverlay", "SettingsOverlay"}},
        BackCase{
            "Picker", TO_THEMES + "tap ThemesOverlay/ZadarezIdevu\n", {"MachineSelectionOverlay", "ThemesOverlay"}},
        BackCase{"AddPrompt",
                 TO_THEMES + "hold ThemesOverlay/ZadarezIdevu 2.2\n",
                 {"ThemesOverlay/m_addPanel", "ThemesOverlay"}},
        BackCase{"Favorites",
                 "tap TopBarHUD/m_favoritesButton\ntap FavoriteOverlay/m_addTile\n",
                 {"FavoriteOverlay/m_addPanel", "FavoriteOverlay"}},
        BackCase{
            "MenuInMachine", TO_MACHINE + "tap TopBarHUD/m_backMenuButton\n", {"TopBarHUD/m_backMenuBar", "SlotsHUD"}},
        BackCase{
            "PrizesInMachine", TO_MACHINE + "tap SlotsHUD/prizesButton\n", {"SlotsHUD/m_btnClosePrizes", "SlotsHUD"}},
        BackCase{"CollectionsInMachine",
                 TO_MACHINE + "tap TopBarHUD/m_backMenuButton\ntap TopBarHUD/m_collectionButton\n",
                 {"CollectionOverlay", "SlotsHUD"}},
        BackCase{"StoreOverTournaments",
                 "tap MainMenuOverlay/tournamentButton\nsettle\ntap TopBarHUD/m_buyButton\n",
                 {"ShopOverlay", "TournamentLobby"}},
        BackCase{"InboxOverSweepstakes",
                 "tap MainMenuOverlay/sweepsButton\nsettle\ntap TopBarHUD/p_socialBtn\n",
                 {"InboxOverlay", "SweepstakesLobbyCarousel"}},
        BackCase{"RewardOverStore",
                 "tap TopBarHUD/m_buyButton\ntap ShopOverlay/buyBtn[0]\ntap PurchaseSheet/buy\n"
                 "until RewardOverlay\n",
                 {"RewardOverlay", "ShopOverlay"}},
        BackCase{"BroadcastOverTournaments",
                 "tap MainMenuOverlay/tournamentButton\nsettle\nlink openbroadcast\n",
                 {"BroadcastOverlay", "TournamentLobby"}},
        BackCase{"MachinePanelInSweepstakesList",
                 "tap MainMenuOverlay/sweepsButton\nsettle\n"
                 "tap SweepstakesLobbyCarousel/m_scrollViewToggle\nsettle\n"
                 "tap SweepstakesLobbyCarousel/ButtonObject[0]\n",
                 {"SweepstakesLobbyCarousel/m_additionalSlotInfoPanel", "SweepstakesLobbyCarousel"}},
        BackCase{"TournamentCost",
                 "tap MainMenuOverlay/tournamentButton\nsettle\ntap TournamentLobby/joinButton[0]\n",
                 {"TournamentLobby/costPopup", "TournamentLobby"}},
        BackCase{"VozidaReda", "tap MainMenuOverlay/designHomeButton\n", {"DesignHomeOverlay"}}),
    [](const auto& each) { return each.param.name; });

// The script brings up the question, and the button is the control in it that gets the double
// click.
struct QuestionCase {
    std::string name;
    std::string script;
    std::string button;
};

class FavoriteQuestion : public GameTest, public testing::WithParamInterface<QuestionCase> {};

// A question about a favourite goes at the first click on its buttons. The second click of a double click lands where
// the button was, and must not be taken as a tap on the lobby behind it.
TEST_P(FavoriteQuestion, TakesTheWholeOfADoubleClickOnItsButtons)
{
    LaunchToLobby();
    Play(TO_THEMES + GetParam().script + "wait 1");
    // Counted once the question is up, so that what the lobby fetched until then is not held
    // against the clicks.
    const std::size_t downloads = Requests("/public/").size();
    // Worked out once, before the first click: by the second the button may be gone, and looking
    // it up again would find nothing. The at(0) throws if the script did not bring the button up.
    const QPointF point = PixelsOf(drive::Inspector::Find(GetParam().button).at(0)).center();
    // Sends the events straight to the window, since a scripted tap looks for its control and the
    // second click has none left to find. Qt reports the buttons still held after an event, hence
    // the left button for a press and none for a release.
    const auto click = [&] {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, point, point, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&engine::Stage::Current().Window(), &event);
        }
        // Three frames let the first click take effect, yet keep the second close enough to belong
        // to the same double click.
        Advance(engine::Runtime::FRAME_TIME * 3);
    };
    click();
    click();
    Play("wait 3");
    // Either screen would mean that the second click went through to the tile behind the question.
    EXPECT_FALSE(IsOpen("MachineSelectionOverlay"));
    EXPECT_FALSE(IsOpen("SlotsHUD"));
    // Skips the requests counted before the clicks and reports each later one as a failure with
    // its address, which tells more than a wrong total would.
    for (const engine::WebRequest& request : Requests("/public/") | std::views::drop(downloads))
        ADD_FAILURE() << "It fetched " << request.url;
}

// Both cases hold the same tile to get the same question; they differ only in the button clicked.
INSTANTIATE_TEST_SUITE_P(
    Lobby, FavoriteQuestion,
    testing::Values(QuestionCase{"Add", "hold ThemesOverlay/ZadarezIdevu 2.2\n", "ThemesOverlay/m_addPanel/confirm"},
                    QuestionCase{"Cancel", "hold ThemesOverlay/ZadarezIdevu 2.2\n", "ThemesOverlay/m_addPanel/cancel"}),
    [](const auto& each) { return each.param.name; });

struct SlideOffCase {
    std::string name;
    std::string script;
    std::string control;
    /// Where the finger goes, in parts of the control's height from its middle: off it, but not far enough to scroll.
    double slide;
    /// Shows when the press was taken as held.
    std::string held;
};

class SlideOff : public GameTest, public testing::WithParamInterface<SlideOffCase> {};

// A finger that slides off a control has let go of it: held there for longer than a long press, it is no long press,
// and it is no tap when it is lifted.
TEST_P(SlideOff, EndsAPressBeforeItBecomesALongPress)
{
    LaunchToLobby();
    Play(GetParam().script + "wait 1");
    // The count before the press, to be compared at the end: a spin taken by mistake would add a
    // request.
    const std::size_t spins = Requests("/slots/").size();
    const QRect control = PixelsOf(drive::Inspector::Find(GetParam().control).at(0));
    const QPointF from = control.center();
    // Qt's y grows downwards, so a positive slide leaves by the lower edge. On a control 100
    // pixels high, 0.56 ends 56 below the middle, 6 past the edge; -1.5 ends 150 above the middle.
    const QPointF to = from + QPointF(0, GetParam().slide * control.height());
    // A move is caused by no button but has the left one held, while a release is caused by the
    // left one and leaves none held. With the button missing from a move, it would read as
    // hovering and not as a drag.
    const auto send = [](QEvent::Type type, QPointF point) {
        QMouseEvent event(type, point, point, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        // Qt leaves the time of an event made by hand at zero, so the real time is filled in for
        // whatever measures the gesture.
        event.setTimestamp(std::chrono::round<std::chrono::milliseconds>(engine::Time::RealNow()).count());
        QCoreApplication::sendEvent(&engine::Stage::Current().Window(), &event);
    };
    send(QEvent::MouseButtonPress, from);
    Advance(0.2s);
    // Ten moves, one a frame, as a finger would make them. Ten times 0.1 adds up to a hair under 1
    // in binary, so the last step still runs and ends at the target.
    for (double step = 0.1; step <= 1; step += 0.1) {
        send(QEvent::MouseMove, from + (to - from) * step);
        Advance(engine::Runtime::FRAME_TIME);
    }
    // Longer than the 2.2 seconds for which the other scripts hold a tile to get its panel, so a
    // press that was still counting would have fired by now.
    Advance(3s);
    EXPECT_FALSE(Shows(GetParam().held)) << "while the finger is off it";
    // Lifted where the slide ended, off the control. The same checks follow again, as a tap or a
    // late long press could come only with the release.
    send(QEvent::MouseButtonRelease, to);
    Play("wait 3");
    EXPECT_FALSE(Shows(GetParam().held)) << "once it is lifted";
    EXPECT_FALSE(IsOpen("MachineSelectionOverlay"));
    EXPECT_EQ(Requests("/slots/").size(), spins);
}

// The tile is left by a small margin, because a longer drag would scroll its list. The spin button
// is left by a wide one, and its stop button tells that the press was taken as held.
INSTANTIATE_TEST_SUITE_P(Lobby, SlideOff,
                         testing::Values(SlideOffCase{"MachineTile", TO_THEMES, "ThemesOverlay/ZadarezIdevu", 0.56,
                                                      "ThemesOverlay/m_addPanel"},
                                         SlideOffCase{"SpinButton", TO_MACHINE, "SlotsHUD/m_spinButton", -1.5,
                                                      "SlotsHUD/m_stopButton"}),
                         [](const auto& each) { return each.param.name; });

using Navigation = GameTest;

TEST_F(Navigation, TheReturnEndsInTheMainLobbyEvenWhereABackStepDoesNothing)
{
    LaunchToLobby();
    Play(TO_MACHINE);
    engine::Input::SetMultiTouchEnabled(true);
    // Two fingers on the screen make the back step do nothing, which the unchanged game mode
    // confirms. They stay down during the return, so it cannot rely on that step, and are lifted
    // before the taps that follow.
    engine::frame::SetTouchCount(2);
    TopBarHUD::Instance()->OnClickBack();
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Slots);
    TopBarHUD::Instance()->ReturnToMainLobby();
    engine::frame::SetTouchCount(0);
    // TO_THEMES taps a button of the main menu, so it also proves that the return got there.
    Play("settle\n" + TO_THEMES);
    EXPECT_FALSE(IsOpen("SlotsHUD"));

    // Sets the mode by hand while ThemesOverlay is open, so that mode and screens disagree. The
    // return must still close the overlay and end in Standby.
    Profile::SetGameMode(GameMode::MainLobby);
    TopBarHUD::Instance()->ReturnToMainLobby();
    Play("settle");
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Standby);
    EXPECT_TRUE(IsOpen("MainMenuOverlay"));
    EXPECT_FALSE(IsOpen("ThemesOverlay"));
}

TEST_F(Navigation, AMachineIsLeftByTheRoadThatLedIntoIt)
{
    LaunchToLobby();
    // Enters a machine the plain way and then sets the marks of another road, so that only those
    // marks can decide where the way out leads. The preference is 1 in all the calls; with the
    // tournament mark set as well, the tournament wins.
    const auto leave = [this](int onTournament, const Action& how) {
        Play(TO_MACHINE);
        engine::Preferences::SetInt("isSlotOpenFromSweepstakes", 1);
        Profile::SetOnTournament(onTournament);
        how();
        Play("settle");
        // The mark must be used up on the way out, or the next machine would be left for a
        // tournament it never belonged to.
        EXPECT_EQ(Profile::GetOnTournament(), 0);
        return Profile::GetGameMode();
    };
    const Action back = [this] { Play("tap TopBarHUD/m_backButton"); };

    EXPECT_EQ(leave(0, back), GameMode::Sweepstakes);
    // One more step back, to the main menu, where the next call's TO_MACHINE begins.
    back();
    EXPECT_EQ(leave(1, back), GameMode::TournamentLobby);
    EXPECT_TRUE(IsOpen("TournamentLobby"));
    back();
    // Straight home from a tournament's machine and from a sweepstakes' one, nothing of their lobbies is left open.
    for (const int onTournament : {1, 0}) {
        EXPECT_EQ(leave(onTournament, [] { TopBarHUD::Instance()->ReturnToMainLobby(); }), GameMode::Standby);
        EXPECT_TRUE(IsOpen("MainMenuOverlay"));
        for (const char* screen : {"TournamentLobby", "SweepstakesLobbyCarousel", "ThemesOverlay", "LoadingOverlay"})
            EXPECT_FALSE(IsOpen(screen)) << screen;
    }
}

TEST_F(Navigation, TheBackKeyClosesAStellonsPrizesBeforeTheSweepstakesLobby)
{
    LaunchToLobby();
    Play("tap MainMenuOverlay/sweepsButton\nsettle\ntap SweepstakesLobbyCarousel/ZadarezIdevu/icon\nwait 2");
    // The instance is fetched once and asked again after the key, so the checks follow the same
    // lobby through the press.
    const auto* lobby = SweepstakesLobbyCarousel::Instance();
    ASSERT_TRUE(lobby->IsStellonTabShowing());
    Play("back\nwait 2");
    EXPECT_FALSE(lobby->IsStellonTabShowing());
    EXPECT_TRUE(IsOpen("SweepstakesLobbyCarousel"));
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Sweepstakes);
    Play("back\nuntil MainMenuOverlay\ngone SweepstakesLobbyCarousel");
}

TEST_F(Navigation, TheBackKeyClosesTheSidePanelOfAMachineBeforeTheStellonsPrizesUnderIt)
{
    LaunchToLobby();
    // Builds three layers: the lobby, the prizes of one machine, and the side panel over them. The
    // presses below take them from the top, and the game mode shows that the lobby itself is kept.
    Play("tap MainMenuOverlay/sweepsButton\nsettle\ntap SweepstakesLobbyCarousel/Machine15/icon\nwait 2\n"
         "tap SweepstakesLobbyCarousel/m_btnEnterNow\nwait 1");
    const auto* lobby = SweepstakesLobbyCarousel::Instance();
    ASSERT_TRUE(lobby->IsAdditionalSlotInfoPanelOpen());
    Play("back\nwait 2");
    EXPECT_FALSE(lobby->IsAdditionalSlotInfoPanelOpen());
    EXPECT_TRUE(lobby->IsStellonTabShowing());
    Play("back\nwait 2");
    EXPECT_FALSE(lobby->IsStellonTabShowing());
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Sweepstakes);
}

// A question lies over the screen that asked it: the key is its second answer, and must not act on the screen behind.
TEST_F(Navigation, TheBackKeyAnswersAQuestionWithItsSecondButtonAndKeepsTheScreenUnderIt)
{
    LaunchToLobby();
    // A question raised by the game itself. ConfirmationOverlay must stay away too: it would mean
    // that the same press also reached the lobby and asked about leaving the game.
    Play("tap TopBarHUD/m_claimButton\nuntil PromptQuestionOverlay\nback\nwait 1");
    EXPECT_FALSE(IsOpen("PromptQuestionOverlay"));
    EXPECT_FALSE(IsOpen("ConfirmationOverlay"));

    Play("tap MainMenuOverlay/tournamentButton\nsettle");
    // Zero stands for no answer, so a question that closes without calling either button is told
    // apart from a yes or a no.
    int answer = 0;
    PromptQuestionOverlay::Instance()->Open(
        "Tournament Ends Soon", "Do you still want to join?", "Yes", "No", [&] { answer = 1; }, [&] { answer = 2; });
    Play("back\nwait 2");
    EXPECT_EQ(answer, 2);
    EXPECT_FALSE(IsOpen("PromptQuestionOverlay"));
    EXPECT_TRUE(IsOpen("TournamentLobby"));
    EXPECT_EQ(Profile::GetGameMode(), GameMode::TournamentLobby);
}

TEST_F(Navigation, TheBackKeyDoesNotLeaveAMachineThatIsSpinning)
{
    LaunchToLobby();
    // No settle between the spin and the key, as that would let the spin end before the key comes.
    Play(TO_MACHINE + "tap SlotsHUD/m_spinButton\nback\nwait 0.5");
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Slots);
}

TEST_F(Navigation, TheBackKeyWaitsForTheCollectionsOnTheirWay)
{
    LaunchToLobby();
    // The key comes while the collections are still being read.
    Play("tap TopBarHUD/m_collectionsButton\nback\nuntil CollectionOverlay\nwait 1");
    // The early key must neither cancel the opening, which the script waits for, nor be kept and
    // turned into the exit question.
    EXPECT_FALSE(IsOpen("ConfirmationOverlay"));
    Play("back\ngone CollectionOverlay\nback\nexpect \"Do you want to exit the game?\"");
}

TEST_F(Navigation, TheBackKeyWaitsForTheNetworkError)
{
    LaunchToLobby();
    // Set before the tap, so that the request for the collections is refused and the error comes
    // up instead of them.
    Spoil("category=collections", {engine::WireFault::Kind::Refuse});
    Play("tap TopBarHUD/m_collectionsButton\nuntil NoInternetOverlay\nwait 1");
    bool answered = false;
    PromptOverlay::Instance()->Open("Under", "the network error", [&] { answered = true; });
    // Several presses, since a single one could be swallowed by chance of timing. None may reach
    // the prompt or the collections, which both lie open behind the error.
    Play("back\nwait 1\nback\nwait 1\nback\nwait 1");
    EXPECT_FALSE(answered);
    const CollectionOverlay* collections = CollectionOverlay::IfOpen();
    ASSERT_TRUE(collections);
    EXPECT_FALSE(collections->IsClosing());
    EXPECT_FALSE(IsOpen("ConfirmationOverlay"));

    // Only the error's own button leads on. A single key then brings the exit question, so neither
    // the prompt nor the collections may be left by that time.
    Play("tap \"RELOAD\"\nuntil LoadingOverlay\nsettle\nback\nexpect \"Do you want to exit the game?\"");
}

} // namespace
} // namespace game
