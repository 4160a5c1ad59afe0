/*
 * Drives the running game through its tutorial with tap scripts and checks what the player sees
 * against a sandbox that plays the server. A test calls Begin to launch and reach the tutorial,
 * may then change the sandbox's world, and calls PlayUpTo to move on to a numbered screen before
 * it looks at overlays, texts and recorded requests. Two parameterized suites vary how the
 * tutorial ends and which screen is open when a guest signs in; the other tests cover failures,
 * bonuses, layout, links and voice lines. The order matters: forced spins, faults and content must
 * be in place before the spin they are meant for. The last test runs a separate program twice, as
 * it needs a real restart.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "game/backend/login/CasinoServer.h"
#include "game/designhome/furniture/DesignHomeManager.h"
#include "game/framework/Profile.h"
#include "game/framework/util/Tools.h"
#include "game/lobby/machines/ThemeButton.h"
#include "game/lobby/machines/ThemesOverlay.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/lobby/tutorial/TutorialOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/hud/SlotsHUD.h"
#include "game/slots/lines/SlotsBox.h"
#include "game/slots/spin/SlotsGameController.h"
#include "sandbox/competitions/Competitions.h"
#include "sandbox/lobby/Catalogue.h"
#include "sandbox/slots/Spin.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

#include <QRectF>

namespace game {
namespace {

using engine::Json;

/// A configuration with one remote resource.
Json Remote(std::string_view name, Json attributes)
{
    // The resource's key carries the running app's version, so the tests need no change when the
    // version does. The outer braces build an object whose "resources" member maps that one key to
    // the attributes.
    return {{"resources", {{fmt::format("{}_{}android", name, engine::Device::AppVersion()), std::move(attributes)}}}};
}

// Base fixture for the tests that start inside the tutorial. It adds no state of its own; the
// position is read from TutorialOverlay each time.
class Tutorial : public GameTest {
protected:
    /// Follows the pointers, and collects what the spins bring, until that screen shows or the tutorial is over.
    void PlayUpTo(int screen)
    {
        // Taps a target only if at least one node that matches it has a point that can be touched.
        // A button that is absent, or present without such a point, is passed over until a later
        // round.
        const auto tapIfUsable = [this](const char* target) {
            if (std::ranges::any_of(drive::Inspector::Find(target), [](const engine::Node& node) {
                    return drive::Inspector::TouchPoint(node).has_value();
                }))
                Game().Tap(target);
        };
        // The condition does the playing itself: each time it is evaluated without success it taps
        // what it can and lets the game run on. It gives up control in two cases, so a caller that
        // needs the screen itself must check for it afterwards.
        Game().WaitUntil(
            [&] {
                // The order of the two tests matters: the overlay is dereferenced only while the
                // tutorial is active.
                if (!TutorialOverlay::IsTutorialActive() || TutorialOverlay::Exist()->CurrentScreen() == screen)
                    return true;
                // The level-up popup is handled ahead of the tutorial's own button. Popups other
                // than this one are not closed here; a test that provokes one has to answer it
                // itself.
                tapIfUsable("LevelUpOverlay/m_collectBtn");
                tapIfUsable("TutorialOverlay/continue");
                // Gives the game time to act on the taps before the screen number is read again.
                Advance(0.3s);
                return false;
            },
            "the tutorial's screen");
    }

    void Begin(const Json& configuration = {})
    {
        // The configuration has to be passed at launch; tests that change the sandbox do so after
        // this call. Without an argument it is a null Json value.
        Launch({}, configuration);
        Play("tap ClickWrapOverlay/m_btnAccept\nuntil TutorialOverlay");
    }

    // Screen numbers as CurrentScreen() reports them, for use with PlayUpTo. With SPIN_AGAIN one
    // spin has been requested, and by SIGN_IN all three have.
    static constexpr int SPIN_AGAIN = 4;
    static constexpr int SECOND_SPIN = 5;
    static constexpr int SPIN_TO_LEVEL = 6;
    static constexpr int SIGN_IN = 11;
};

// One way for the tutorial to end: the remote resource that steers it, the player's last taps, and
// the screen and game mode that must follow.
struct Ending {
    // Becomes part of the test's name and is also compared in the test body: "SignIn" marks the
    // case that must not end as a guest, so renaming it changes what is expected.
    std::string name;
    std::string resource;
    Json attributes;
    // Script lines that answer the sign-in screen. Empty where there is nothing to answer; the
    // script then goes straight to waiting for the overlay to go.
    std::string choice;
    std::string screen;
    GameMode mode;
};

class TutorialEnding : public Tutorial, public testing::WithParamInterface<Ending> {};

TEST_P(TutorialEnding, FollowsThreeRealSpins)
{
    const Ending& ending = GetParam();
    Begin(Remote(ending.resource, ending.attributes));
    // Returns at the sign-in screen or when the tutorial is already over, so the same call serves
    // the case with an empty choice.
    PlayUpTo(SIGN_IN);
    Play(ending.choice + "\ngone TutorialOverlay\nsettle");

    EXPECT_TRUE(IsOpen(ending.screen));
    EXPECT_EQ(Profile::GetGameMode(), ending.mode);
    // Checked in both directions: the machine's HUD must be there when the ending stays in the
    // machine, and must be gone for each other ending.
    EXPECT_EQ(IsOpen("SlotsHUD"), ending.mode == GameMode::Slots);
    // The count holds for each ending, including those that configure another chapter: three spins
    // reach the server, no more and no fewer.
    EXPECT_EQ(Requests("/slots/player-").size(), 3U);
    EXPECT_EQ(CasinoServer::IsGuest(), ending.name != "SignIn");
    // The bar hides its footer in a machine.
    if (ending.mode != GameMode::Slots)
        EXPECT_EQ(TextOf("TopBarHUD/p_socialBtn"), ending.name == "SignIn" ? "INBOX" : "SOCIAL");
    EXPECT_NE(DesignHomeManager::Instance(), nullptr);
    // Proves that the top bar takes taps again once the tutorial has gone.
    Play("tap TopBarHUD/m_settingsButton\nuntil SettingsOverlay");
}

// Goes through both answers to the question. The first tap on the guest button is taken back by
// closing the prompt, which must leave the button usable; the second is confirmed.
const std::string AS_GUEST = "tap TutorialOverlay/guestButton\ntap PromptQuestionOverlay/m_btnClose\n"
                             "tap TutorialOverlay/guestButton\ntap PromptQuestionOverlay/m_btnOkay";
// The resource whose "state" attribute picks the screen after the tutorial. In the cases below
// "main", "theme" and "sweepstakes" lead to lobbies, while "other" leaves the player in the
// machine.
const std::string END_STATE = "setting_ftue_end_state";

// The first two cases carry empty attributes and so show the ending without a configured state,
// the sweepstakes lobby. The two chapter cases must end there as well. The lambda at the end
// supplies the test names, which GoogleTest requires to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Lobby, TutorialEnding,
    testing::Values(
        Ending{"Guest", "none", Json::object(), AS_GUEST, "SweepstakesLobbyCarousel", GameMode::Sweepstakes},
        Ending{"SignIn", "none", Json::object(), "tap TutorialOverlay/googleLoginButton\ntap SignInSheet/account[0]",
               "SweepstakesLobbyCarousel", GameMode::Sweepstakes},
        Ending{"Main", END_STATE, {{"state", "main"}}, AS_GUEST, "MainMenuOverlay", GameMode::Standby},
        Ending{"Theme", END_STATE, {{"state", "theme"}}, AS_GUEST, "ThemesOverlay", GameMode::SlotsMenu},
        Ending{"Stay", END_STATE, {{"state", "other"}}, AS_GUEST, "SlotsHUD", GameMode::Slots},
        Ending{"NoPrizes",
               "setting_display_instant_win",
               {{"enabled", false}},
               "",
               "SweepstakesLobbyCarousel",
               GameMode::Sweepstakes},
        Ending{"MachineToDownload",
               "setting_ftue_chapter",
               {{"chapter", 8}},
               AS_GUEST,
               "SweepstakesLobbyCarousel",
               GameMode::Sweepstakes},
        Ending{"LockedMachine",
               "setting_ftue_chapter",
               {{"chapter", 21}},
               AS_GUEST,
               "SweepstakesLobbyCarousel",
               GameMode::Sweepstakes}),
    [](const auto& each) { return each.param.name; });

// The sweepstakes lobby opens as the tutorial ends, before the sign-in does: what it shows is the account's.
TEST_F(Tutorial, SigningInToAnAccountAtTheEndShowsItsEntriesInTheSweepstakes)
{
    Begin();
    PlayUpTo(SIGN_IN);
    // Gives the guest 7 entries just before the sign-in. The account has 42, so the number on the
    // screen tells whose entries are being shown.
    Sandbox().Run([id = Account().id](sandbox::World& world) {
        sandbox::AddSweepstakesEntries(world, *world.FindPlayer(id), "HOUSE", 7);
    });
    Play("tap TutorialOverlay/googleLoginButton\ntap \"Vera Sterling\"\ngone TutorialOverlay\nsettle");
    // Stops here if the sign-in did not take place, since the checks below would then be reading
    // the guest's screen.
    ASSERT_EQ(Account().name, "Vera");

    const auto entries = [] {
        std::vector<std::string> shown;
        // Each node found is wrapped as a text, and the strings are copied out, so the list stays
        // valid when the screen changes.
        for (const engine::Text count : drive::Inspector::Find("SweepstakesLobbyCarousel/entriesText"))
            shown.push_back(count.GetText());
        return shown;
    };
    Play("tap SweepstakesLobbyCarousel/ZadarezIdevu/icon\nwait 2");
    EXPECT_THAT(entries(), testing::Each("42"));
    Play("tap SweepstakesLobbyCarousel/m_btnCloseStellon\nwait 1\ntap "
         "SweepstakesLobbyCarousel/m_scrollViewToggle\nsettle");
    // Together these two checks ask for the account's number at least once and the guest's not at
    // all. An empty list fails the first of them.
    EXPECT_THAT(entries(), testing::Contains("42"));
    EXPECT_THAT(entries(), testing::Not(testing::Contains("7")));
    EXPECT_FALSE(IsOpen("PromptOverlay"));
}

// Declared ahead because the two types need each other: the struct's callback takes the fixture by
// reference, and the fixture derives from a template on the struct.
class SigningInAtTheEnd;

/// What the tutorial's end leaves open, and what that screen must show of the account signed in at the end.
struct OpenAtTheSignIn {
    std::string name;
    // Value for the "state" attribute of END_STATE, which decides the screen left open.
    std::string state;
    // Taps that lead up to the list of accounts; the test itself then picks the account.
    std::string signIn;
    // Runs after the sign-in has settled. It receives the fixture, so that it can go on playing,
    // and the signed-in account as the sandbox holds it.
    std::function<void(SigningInAtTheEnd&, const sandbox::Player&)> expectTheAccounts;
};

class SigningInAtTheEnd : public Tutorial, public testing::WithParamInterface<OpenAtTheSignIn> {
public:
    // Public way to run a script for the callbacks in the instantiation below, which are not
    // members of the fixture.
    void Do(std::string_view script) { Play(script); }
    /// Whether each machine of the catalogue is open to the account at its first bet category.
    std::map<int, bool> OpenMachines(const sandbox::Player& account)
    {
        // Filled by reference inside the closure and returned straight after, so it relies on Run
        // having finished the closure when it returns. The key is the machine's chapter, the same
        // number a ThemeButton reports.
        std::map<int, bool> open;
        Sandbox().Run([&](sandbox::World& world) {
            for (const sandbox::catalogue::Machine& machine : sandbox::catalogue::Machines(world))
                open[machine.Chapter()] = sandbox::catalogue::IsUnlocked(account, machine, 0);
        });
        return open;
    }
};

// The guest holds entries that the account does not, and the account's lobby coins are an hour away where the guest's
// are due: each open screen must show the account's, as a fresh start into it would.
TEST_P(SigningInAtTheEnd, LeavesTheOpenScreenShowingTheAccount)
{
    const OpenAtTheSignIn& open = GetParam();
    Begin(Remote(END_STATE, {{"state", open.state}}));
    PlayUpTo(SIGN_IN);
    // Edits the guest, as nobody has signed in yet. The hook below makes the same kind of edit,
    // but by then it reaches the account.
    EditAccount([](sandbox::World& world, sandbox::Player& guest) {
        sandbox::AddSweepstakesEntries(world, guest, "HOUSE", 7);
    });
    // The account opens at the sign-in, and its record is read once the game has said where the device is.
    onRequest = [this](const engine::WebRequest& request) {
        // Waits for this particular request because it comes after the account has become the
        // current one and before its record is read. An edit made earlier would land on the guest;
        // one made later would miss the record the game loads.
        if (request.url.find("player/updatelocation/") != std::string::npos) {
            EditAccount([](sandbox::World& world, sandbox::Player& account) {
                // Claimed now and ready in an hour puts the account in the middle of its
                // countdown, so a claim button on the screen can only be left over from the guest.
                account.Section("bonuses")["lobbyClaimed"] = sandbox::ToTimestamp(world.Now());
                account.Section("bonuses")["lobbyReady"] = sandbox::ToTimestamp(world.Now() + 1h);
            });
        }
        // An empty optional stands for no fault: the hook only uses the request as a signal and
        // lets it go through.
        return std::optional<engine::WireFault>();
    };
    Play(open.signIn + "\ntap \"Vera Sterling\"\nsettle");
    // Taken after the sign-in has settled, so the level and the unlocked machines compared below
    // are the account's.
    const sandbox::Player account = Account();
    ASSERT_EQ(account.name, "Vera");

    ExpectBalancesMatchSandbox();
    EXPECT_EQ(TextOf("TopBarHUD/m_levelText"), std::to_string(account.level));
    // The checks above apply to each screen; this one is specific to the screen the case leaves
    // open.
    open.expectTheAccounts(*this, account);
    EXPECT_FALSE(IsOpen("PromptOverlay"));
}

// Signs in on the tutorial's own last screen, as opposed to the case that first ends as a guest
// and signs in from the settings.
const std::string AT_THE_END = "tap TutorialOverlay/googleLoginButton";

void ExpectLobbyCoinsCountingDown()
{
    // Both halves are needed: no claim button alone could also mean that the bar shows nothing at
    // all, so the timer's text must be present too.
    EXPECT_THAT(drive::Inspector::Find("TopBarHUD/m_claimButton"), testing::IsEmpty());
    EXPECT_THAT(drive::Inspector::Find("TopBarHUD/m_timerTextNormal"), testing::Not(testing::IsEmpty()));
}

// The parameters go unused; they are there so that the function fits the callback's type.
void ExpectMainLobbyForTheAccount(SigningInAtTheEnd&, const sandbox::Player&)
{
    ExpectLobbyCoinsCountingDown();
    // The banner that offers a sign-in is for guests.
    EXPECT_THAT(MainMenuOverlay::Instance()->news,
                testing::Not(testing::Contains(
                    testing::Field(&MainMenuOverlay::RedirectionNews::redirection, "facebookconnect"))));
}

// The case from the settings finishes the tutorial as a guest first, so there the account changes
// under a main lobby that has been open for a while.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, SigningInAtTheEnd,
    testing::Values(OpenAtTheSignIn{"SweepstakesLobby", "sweepstakes", AT_THE_END,
                                    [](SigningInAtTheEnd&, const sandbox::Player&) { ExpectLobbyCoinsCountingDown(); }},
                    OpenAtTheSignIn{"MainLobby", "main", AT_THE_END, ExpectMainLobbyForTheAccount},
                    OpenAtTheSignIn{
                        "MainLobbyFromTheSettings", "main",
                        AS_GUEST + "\nsettle\ntap TopBarHUD/m_settingsButton\ntap SettingsOverlay/GoogleLoginButton",
                        ExpectMainLobbyForTheAccount},
                    OpenAtTheSignIn{"MachineList", "theme", AT_THE_END,
                                    [](SigningInAtTheEnd& test, const sandbox::Player& account) {
                                        ExpectLobbyCoinsCountingDown();
                                        // The expected locks come from the sandbox's catalogue for
                                        // this account, not from the game's own data.
                                        const std::map<int, bool> open = test.OpenMachines(account);
                                        for (const ThemeButton* tile : ThemesOverlay::Instance()->ThemeButtons()) {
                                            // Tiles whose chapter the catalogue does not list are
                                            // skipped, because at() would throw for them.
                                            if (open.contains(tile->Chapter()))
                                                EXPECT_EQ(tile->Lock(), !open.at(tile->Chapter()))
                                                    << "machine " << tile->Chapter();
                                        }
                                    }},
                    OpenAtTheSignIn{"Machine", "other", AT_THE_END,
                                    [](SigningInAtTheEnd& test, const sandbox::Player&) {
                                        // The entry counts are read from the prizes panel, so it
                                        // has to be opened first.
                                        test.Do("tap SlotsHUD/prizesButton\nwait 1");
                                        std::vector<std::string> shown;
                                        for (const engine::Text count : drive::Inspector::Find("SlotsHUD/entriesText"))
                                            shown.push_back(count.GetText());
                                        EXPECT_THAT(shown, testing::Contains("42"));
                                        EXPECT_THAT(shown, testing::Not(testing::Contains("7")));
                                    }}),
    [](const auto& each) { return each.param.name; });

TEST_F(Tutorial, AFailedSpinCanBeSpunAgain)
{
    Begin();
    // Set after the launch and before the first spin, so that the refusal meets a spin the
    // tutorial asks for.
    Spoil("/slots/player-", {.kind = engine::WireFault::Kind::Refuse});
    PlayUpTo(2);
    // PlayUpTo does not answer error popups, so the test waits for the failure itself. Either of
    // two overlays may report it, and the next line closes the one that came.
    Game().WaitUntil([] { return IsOpen("PromptOverlay") || IsOpen("NoInternetOverlay"); }, "the failure");
    Play(IsOpen("PromptOverlay") ? "tap PromptOverlay/m_btnOkay" : "tap NoInternetOverlay/m_btnOkay");
    // The spin is repeated with the machine's own button, not the tutorial's, and the tutorial
    // must pick up from there.
    Play("tap SlotsHUD/m_spinButton");
    PlayUpTo(SIGN_IN);
    EXPECT_TRUE(Shows("TutorialOverlay/guestButton"));
}

TEST_F(Tutorial, ADiskTooFullToStoreItsMachineIsToldAndTheMachineComesOnceThereIsRoom)
{
    // Room for the small files, not for a machine.
    std::optional<engine::FullDisk> disk(std::in_place, 1 << 20);
    Begin();
    // Told once, and again when it has been asked for anew.
    Play("tap \"LET'S PLAY!\"\ntap PromptOverlay/m_btnOkay\ngone PromptOverlay\nuntil PromptOverlay");
    // Lifted while the second prompt is still open, so the attempt started by its button is the
    // first to find room.
    disk.reset();
    Play("tap PromptOverlay/m_btnOkay\nuntil SlotsHUD");
    PlayUpTo(SPIN_AGAIN);
    EXPECT_TRUE(IsOpen("SlotsHUD"));
}

TEST_F(Tutorial, AFurnitureDropTakesItsIconFromTheAppWithoutFetchingTheBaseBundle)
{
    Begin();
    const std::string rules = "maths/progress.json";
    Json everySpinDropsFurniture =
        engine::json::Parse(engine::Files::Read(engine::Files::AssetFolder() / "content" / rules).value_or(""));
    // A chance of 1 makes the drop certain. The other rules keep the values of the app's own file,
    // as that file is the starting point.
    everySpinDropsFurniture["furnitureChance"] = 1;
    Sandbox().Run([&](sandbox::World& world) { world.ReplaceContent(rules, everySpinDropsFurniture); });
    PlayUpTo(SPIN_AGAIN);

    // Shows that a piece of furniture really was dropped. Without this, the absence of a request
    // below would prove nothing.
    EXPECT_FALSE(Account().Section("designhome")["furniture"].empty());
    // That bundle is the app's own, and megabytes large: fetched, it held the whole game still until it came.
    EXPECT_THAT(Requests("/manager"), testing::IsEmpty());
}

TEST_F(Tutorial, AVoiceLineDueLaterIsNotHeardOnceThePlayerHasMovedOn)
{
    Begin();
    PlayUpTo(SPIN_TO_LEVEL);
    EXPECT_EQ(TimesPlayed("vo_tutorial_1_taptospin"), 1) << "a line that came due while its screen showed";
    // Its second line is due three seconds after the screen shows; the player spins before that.
    Play("tap TutorialOverlay/continue\nwait 5");
    // The five seconds waited are longer than the three after which the second line is due, so a
    // line still pending would have been counted by now.
    EXPECT_EQ(TimesPlayed("vo_tutorial_6_luckyspin"), 1);
    EXPECT_EQ(TimesPlayed("vo_tutorial_7_spintolevel"), 0);
}

/// The total bet in the address of a spin: "slots/{player}/{bet}/{machine}/{table}".
std::uint64_t BetOf(const engine::WebRequest& spin)
{
    // For ".../slots/player-1/200/7/3" this leaves "player-1/200/7/3". The address must contain
    // "/slots/"; the caller ensures it by selecting its requests with that text.
    const std::string path = spin.url.substr(spin.url.find("/slots/") + std::string_view("/slots/").size());
    // Position of the first character after the player's part. In the example the slash is at 8,
    // so the bet starts at 9; the next slash is at 12, and the three characters between give 200.
    const std::size_t bet = path.find('/') + 1;
    return std::stoull(path.substr(bet, path.find('/', bet) - bet));
}

TEST_F(Tutorial, FreeSpinsWonOnTheFirstSpinKeepTheBetThatWonThem)
{
    Begin();
    Sandbox().Run([](sandbox::World& world) {
        // The results are forced before the first spin and are used up in this order, so the
        // second one belongs to the free spin that follows.
        sandbox::slots::ForceSpin(world, "F7S LFA QJF D7S LPA"); // three scatters
        sandbox::slots::ForceSpin(world, "B7S LBA QJT D7S LPB"); // the pick-three game, on the first free spin
    });
    PlayUpTo(SPIN_AGAIN);
    const std::vector<engine::WebRequest> spins = Requests("/slots/player-");
    ASSERT_EQ(spins.size(), 1U);
    // The bet is taken from the request and formatted with the game's own function, so it can be
    // compared with labels as text. It stays the reference for the rest of the test.
    const std::string wonAt = Tools::ConvertChips(BetOf(spins[0]));
    EXPECT_EQ(TextOf("SlotsHUD/m_freeSpinLabel"), "5");
    EXPECT_EQ(TextOf("SlotsHUD/m_totalBetLabel"), wonAt);
    // A locked button is what keeps the bet from changing while free spins are left; all three
    // ways to change it are checked.
    for (const char* button : {"m_addBetButton", "m_lessBetButton", "m_maxBetButton"})
        EXPECT_FALSE(engine::Button(SlotsHUD::Instance()->Root().Child(button)).IsInteractable()) << button;

    PlayUpTo(SECOND_SPIN);
    Play(R"(until MinigameGameOverlay
            tap MinigameGameOverlay/m_minigameItems[0]
            tap MinigameGameOverlay/m_minigameItems[4]
            tap MinigameGameOverlay/m_minigameItems[9]
            until ResultOverlay)");
    std::int64_t paid = 0;
    // The amount is read from the sandbox's last spin, so the message is held against what the
    // server paid and not against the game's own sum.
    Sandbox().Run([&](sandbox::World& world) { paid = sandbox::slots::LastSpin(world).at("bonusWin"); });
    EXPECT_THAT(
        TextOf("ResultOverlay/m_messageText"),
        testing::AllOf(testing::HasSubstr("won " + Tools::ConvertChips(static_cast<std::uint64_t>(paid)) + " Coins!"),
                       testing::HasSubstr("Bet of " + wonAt + " times")));
    PlayUpTo(SIGN_IN);
    EXPECT_TRUE(Shows("TutorialOverlay/guestButton"));
    // The bet must still be the same after the free spins and the pick game, with the tutorial at
    // its end.
    EXPECT_EQ(TextOf("SlotsHUD/m_totalBetLabel"), wonAt);
}

/// Where a node is drawn, in pixels of the window.
QRectF Drawn(const engine::Node& node)
{
    const drive::Inspector::Bounds bounds = drive::Inspector::DrawnBounds(node);
    // Built from two corners, since the bounds give edges and not a width and height.
    return {QPointF(bounds.left, bounds.top), QPointF(bounds.right, bounds.bottom)};
}

TEST_F(Tutorial, ItsSpeechAndItsHandLeaveTheReelsInSightAtEveryShape)
{
    Begin();
    // The screens that speak over the machine: the four that point at the slot HUD, then the two prizes and the
    // sweepstakes.
    for (const int screen : {1, 3, 4, 6, 8, 9, 10}) {
        PlayUpTo(screen);
        const std::string speech = fmt::format("TutorialOverlay/screen{}/m_speech", screen);
        Play("until " + speech);
        for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(1600, 720)}) {
            Play(fmt::format("size {} {}\nwait 1", width, height));
            // Starts as a null rectangle, which uniting ignores, so the result is exactly the area
            // around all the boxes. It is rebuilt for each shape, as the boxes move with the
            // window.
            QRectF reels;
            for (int reel = 0; reel < REEL_COUNT; ++reel) {
                for (int row = 0; row < ROW_COUNT; ++row)
                    reels |= Drawn(SlotsGameController::Instance()->Box(reel, row)->Root());
            }
            const std::string shape = fmt::format("screen {} at {}x{}, reels from {} to {}", screen, width, height,
                                                  reels.top(), reels.bottom());
            // Ends the test if the speech is missing, because the next line takes the first node
            // without asking.
            ASSERT_EQ(drive::Inspector::Find(speech).size(), 1U) << shape;
            const QRectF spoken = Drawn(drive::Inspector::Find(speech).front());
            // Rectangles that merely share an edge do not intersect in Qt, so a speech that ends
            // exactly where the reels begin passes.
            EXPECT_FALSE(spoken.intersects(reels)) << shape;
            // The ring is looked up only when this holds; at(0) throws if there is none.
            if (screen != 10)
                EXPECT_FALSE(spoken.intersects(Drawn(drive::Inspector::Find("TutorialOverlay/m_ring").at(0)))) << shape;
            // Nor does it hide what the last spin paid, told on the frame's bottom edge.
            for (const engine::Node& message : drive::Inspector::Find("SlotsHUD/m_slotsMessageBox"))
                EXPECT_FALSE(spoken.intersects(Drawn(message))) << shape << ", the line message";
            // The screen that speaks of the level bar leaves it in sight.
            if (screen == 6)
                EXPECT_FALSE(spoken.intersects(Drawn(drive::Inspector::Find("TopBarHUD/m_experienceBar").at(0))))
                    << shape;
            // The prizes are on the reels, so their hand is too; the other hand points into the slot HUD.
            if (screen < 8)
                EXPECT_FALSE(Drawn(drive::Inspector::Find("TutorialOverlay/m_hand").at(0)).intersects(reels))
                    << shape << ", hand from " << Drawn(drive::Inspector::Find("TutorialOverlay/m_hand").at(0)).top();
        }
    }
}

TEST_F(Tutorial, AReferralNamesTheHostAndItsActionWaitsForTheEnd)
{
    Begin({{"referral", {{"linkParams", {{"theme", "Machine07"}, {"$token", "t"}, {"action", "opensettings"}}}}}});
    // The host's name is the referral's theme in readable form: "Machine07" becomes "Machine 07".
    EXPECT_EQ(TextOf("TutorialOverlay/m_introStelText"), "Machine 07");
    Play("link claimpromo LUCKY7\nwait 2");
    // The claim itself goes out during the tutorial; only the popup and the referral's action are
    // held back, as the next two checks show.
    EXPECT_EQ(Requests("promocodes").size(), 1U);
    EXPECT_FALSE(IsOpen("RewardOverlay"));
    EXPECT_FALSE(IsOpen("SettingsOverlay"));
    Play("settle");
    EXPECT_TRUE(IsOpen("SettingsOverlay"));
}

// A promo code's link shows no reward popup during the tutorial, but what it pays is the player's at once: after the
// last of the tutorial's spins, no spin's balance would bring it into the counters, and a spin whose result is playing
// sets them to what its reply said.
TEST_F(Tutorial, APromoCodeClaimedByALinkShowsInTheCountersWithoutItsPopup)
{
    Begin();
    PlayUpTo(SPIN_AGAIN);
    // This value is used as a signal: it changes when the reply arrives, while the reels are still
    // playing the result.
    const std::int64_t balanceBefore = SlotsGameController::Instance()->m_enforceCur3;
    Play("tap TutorialOverlay/continue");
    Game().WaitUntil([&] { return SlotsGameController::Instance()->m_enforceCur3 != balanceBefore; },
                     "the spin's reply");
    // Guards the timing the test depends on. If the result had already played out, the link would
    // not arrive in the middle of a spin.
    ASSERT_FALSE(SlotsGameController::Instance()->DoneSpinning());
    Play("link claimpromo LUCKY7");
    Game().WaitUntil([] { return SlotsGameController::Instance()->DoneSpinning(); }, "the spin's result");
    Play("wait 4");
    ExpectBalancesMatchSandbox();

    PlayUpTo(SIGN_IN);
    // A second code, claimed when no spin is left, so the counters have to take up the payment
    // from the claim alone.
    Play("link claimpromo WELCOME\nwait 4");
    EXPECT_FALSE(IsOpen("RewardOverlay"));
    ExpectBalancesMatchSandbox();
    Play(AS_GUEST + "\ngone TutorialOverlay\nsettle");
    ExpectBalancesMatchSandbox();
}

TEST(TutorialAfterRestart, DoesNotComeAgain)
{
    // Shared by both runs and kept until the test ends; it is the only thing the second process
    // inherits from the first.
    const drive::TemporaryFolder data;
    const auto run = [&](std::string_view script) {
        return RunProgram("stellon-drive", {"--data-dir", data.Path(), "-"}, script);
    };
    const ProgramResult first = run("tap ClickWrapOverlay/m_btnAccept\nuntil TutorialOverlay\nsettle\n");
    // If the first run failed, the second would not be a restart after the tutorial, so the test
    // stops and prints the program's output.
    ASSERT_EQ(first.status, 0) << first.output;
    // This script accepts no terms and waits for the top bar directly. Its last command prints the
    // open screens, which the check below searches.
    const ProgramResult second = run("until TopBarHUD\ngone LoadingOverlay\nscreens\n");
    EXPECT_THAT(second.output, testing::AllOf(testing::HasSubstr("MainMenuOverlay"),
                                              testing::Not(testing::HasSubstr("TutorialOverlay"))));
}

} // namespace
} // namespace game
