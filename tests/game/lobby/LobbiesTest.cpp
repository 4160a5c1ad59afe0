/*
 * Plays through the lobby and its list of machines: banners, catalogue, downloads, unlocks and the
 * popup for a new machine. A test prepares the server's replies with Answer, or faults with Spoil,
 * before the script that causes the request, and then compares the screens with the stored state
 * behind them. UnpackedThemeStorage tells whether a bundle is cached, SlotsDataManager what the
 * catalogue says, and Profile which machine is being played. Machines are reached through the
 * list, by a link or from the popup, and these ways are expected to end in the same category
 * picker.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "game/backend/login/CasinoServer.h"
#include "game/framework/Profile.h"
#include "game/framework/assets/AssetBundleMngr.h"
#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/lobby/machines/ThemeButton.h"
#include "game/lobby/machines/ThemePopupOverlay.h"
#include "game/lobby/machines/ThemesOverlay.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/machine/SlotsDataManager.h"
#include "support/MachineTest.h"

namespace game {
namespace {

using engine::Json;
using Lobbies = GameTest;
using NewMachine = MachineTest;

TEST_F(Lobbies, BannersOutOfDateBrokenOrNotForThisPlayerAreLeftOutAndTheRestLoop)
{
    Launch({.player = Player::Veteran});
    // Gives a valid record, over which the second argument is merged. A key given there replaces
    // the default, as the missing picture does with url.
    const auto banner = [](const char* action, Json more = Json::object()) {
        Json record{{"url", "banners/news.jpg"}, {"redirection", action}};
        record.update(more);
        return record;
    };
    // Four of the eight must go: one has ended, one has not begun, one has no picture and one asks
    // for a sign-in. Those left lead to a, b, c and d in that order, so the address opened tells
    // which banner was in the centre.
    const Json items{banner("https://a.example"),
                     banner("opennews", {{"endDate", "1000"}}),
                     banner("opennews", {{"startDate", "99999999999999"}}),
                     banner("opennews", {{"url", "banners/missing.jpg"}}),
                     banner("FacebookConnect"),
                     banner("https://b.example", {{"startDate", "1000"}, {"endDate", "99999999999999"}}),
                     banner("https://c.example"),
                     banner("https://d.example")};
    Answer("category=hero", Json{{"items", items}}.dump());
    Play("settle");
    ASSERT_EQ(MainMenuOverlay::Instance()->news.size(), 4U);

    // Which banner is in the centre by now depends on how long the start took, so the steps are counted from it.
    const auto tapAfter = [this](const std::string& move) {
        // The short wait lets the move finish before the tap, yet is too brief for the carousel to
        // turn again by itself.
        Play(move + "\nwait 0.4\ntap MainMenuOverlay/sideBannerScroll");
        return engine::Device::OpenedUrls().back().at(8) - 'a';
    };
    int expected = tapAfter("tap MainMenuOverlay/next");
    // Steps are counted modulo the four banners, so one step back is written as 3. From banner 0
    // that gives (0 + 3) % 4 = 3, the last one, without a negative remainder.
    for (const auto& [move, step] : {std::pair{"tap MainMenuOverlay/next", 1},
                                     {"drag MainMenuOverlay/sideBannerScroll -400 0", 1},
                                     {"wait 4", 1},
                                     {"tap MainMenuOverlay/next", 1},
                                     {"tap MainMenuOverlay/previous", 3},
                                     {"drag MainMenuOverlay/sideBannerScroll 400 0", 3}}) {
        expected = (expected + step) % 4;
        EXPECT_EQ(tapAfter(move), expected) << move;
    }
}

TEST_F(Lobbies, ASignInBannerLeavesTheCarouselOnceThePlayerHasSignedIn)
{
    Launch({.player = Player::Veteran});
    const Json items{{{"url", "banners/news.jpg"}, {"redirection", "facebookconnect"}}};
    Answer("category=hero", Json{{"items", items}}.dump(), 5);
    // Pictures built into the program have a source that begins with qrc, so another source means
    // that a banner from the server is shown.
    const auto showsABanner = [] {
        const auto pages = drive::Inspector::Find("MainMenuOverlay/sideBannerScroll/pages").at(0).DirectChildren();
        return std::ranges::any_of(pages,
                                   [](const engine::Node& page) { return !page.GetText("source").starts_with("qrc"); });
    };
    // The same button signs out and in, so this script serves both ways. What follows it decides
    // which one is completed.
    const std::string settings = "tap TopBarHUD/m_settingsButton\ntap SettingsOverlay/FacebookLoginButton\n";
    Play("settle");
    EXPECT_FALSE(showsABanner());
    // Signed out, the player starts again as a guest.
    Play(settings + "settle\ntap TopBarHUD/m_backButton\nsettle");
    ASSERT_TRUE(IsOpen("MainMenuOverlay"));
    EXPECT_TRUE(showsABanner());

    Play(settings + "tap \"Vera Sterling\"\nsettle");
    // Checked first, because a missing banner proves something only if the sign-in went through.
    ASSERT_FALSE(CasinoServer::IsGuest());
    EXPECT_FALSE(showsABanner()) << "it would ask a signed-in player to sign in";
}

TEST_F(Lobbies, AFailedOrAlteredDownloadIsReportedAndCanBeTriedAgain)
{
    LaunchToLobby();
    Play("tap MainMenuOverlay/slotsButton");
    const std::string bundle =
        engine::Files::Read(engine::Files::AssetFolder() / "host/public/android/machine09").value();
    // The three attempts below meet a refused connection, half a bundle and a whole one with a
    // byte too many. The last shows that a complete download is still checked before it is
    // accepted.
    Spoil("android/machine09", {.kind = engine::WireFault::Kind::Refuse});
    Answer("android/machine09", bundle.substr(0, bundle.size() / 2));
    Answer("android/machine09", bundle + "!");
    for (int attempt = 0; attempt < 3; ++attempt) {
        Play("tap ThemesOverlay/Machine09\nuntil PromptOverlay\nexpect \"Network Error\"\nsettle\nexpect \"TAP TO "
             "RETRY\"");
        // A bad download must leave nothing behind that passes for a cached bundle, or the next
        // tap would not fetch it again.
        EXPECT_FALSE(UnpackedThemeStorage::Instance()->IsCached(9));
    }
    // The prepared failures are used up, so the fourth attempt gets the real bundle.
    Play("tap ThemesOverlay/Machine09\nsettle");
    EXPECT_TRUE(UnpackedThemeStorage::Instance()->IsCached(9));
    EXPECT_FALSE(Shows("ThemesOverlay/Machine09/m_DLlockImage"));
}

// As a member of the fixture the folder outlasts the test's body and TearDown, so it is not
// removed while the game may still be using it.
struct DamagedCopies : GameTest {
    drive::TemporaryFolder data;
};

TEST_F(DamagedCopies, OfAMachineAreFetchedAgainAndPlayed)
{
    Launch({.player = Player::Veteran, .dataFolder = data.Path()});
    // Damaged before the first frame, in which the cache is first looked at.
    const std::filesystem::path cache = data.Path() / "bundles" / std::to_string(AssetBundleMngr::BUNDLE_VERSION);
    const std::string bundle =
        engine::Files::Read(engine::Files::AssetFolder() / "host/public/android/machine09").value();
    // Chapter 9 gets half of its file. Chapter 11 gets a folder where its file belongs, and one
    // that is not empty, so it cannot be cleared away like a single file.
    engine::Files::Write(cache / "machine09", bundle.substr(0, bundle.size() / 2));
    std::filesystem::create_directories(cache / "machine11" / "inner");
    Play("settle\ntap MainMenuOverlay/slotsButton");
    for (const int chapter : {9, 11}) {
        // Something does lie at both paths, so being there is not enough to count as cached.
        EXPECT_FALSE(UnpackedThemeStorage::Instance()->IsCached(chapter)) << chapter;
        Play(fmt::format("tap ThemesOverlay/Machine{:02}\nsettle", chapter));
        EXPECT_TRUE(UnpackedThemeStorage::Instance()->IsCached(chapter)) << chapter;
    }
    Play("tap ThemesOverlay/Machine11\ntap MachineSelectionOverlay/m_catbutton[0]\nsettle\ntap "
         "SlotsHUD/m_spinButton\nsettle");
    EXPECT_TRUE(IsOpen("SlotsHUD"));
}

// The parameter is the scroll position stored when the list was last left: 0 is its start and 1
// its end.
class MachineList : public GameTest, public testing::WithParamInterface<float> {};

// The tiles out of sight are made in the frames after the list opens, but neither where it was left nor a jump or a
// fast drag may show an empty place.
TEST_P(MachineList, ShowsEveryTileInSightFromTheFrameInWhichItOpens)
{
    // A place is in sight when its centre is nearer to the list's centre than half their sizes
    // together, on both axes. With a place 200 wide in a list 1000 wide, that means less than 600
    // to either side. Each theme has its place from the beginning, and a place without children is
    // one whose tile has not been made.
    const auto expectTilesInSight = [] {
        const engine::Node list = drive::Inspector::Find("ThemesOverlay/m_scrollRect").at(0);
        for (const Theme theme : Theme::AvailableThemes()) {
            const engine::Node place = drive::Inspector::Find(fmt::format("ThemesOverlay/{}", theme.Name())).at(0);
            const engine::Vec2 offset = place.ScreenPosition() - list.ScreenPosition();
            const engine::Vec2 reach = (place.Size() + list.Size()) * 0.5;
            if (std::abs(offset.x) < reach.x && std::abs(offset.y) < reach.y)
                EXPECT_FALSE(place.DirectChildren().empty()) << theme.Name();
        }
    };
    const float leftAt = GetParam();
    LaunchToLobby();
    // Stored before the list opens, since that is when the position is used. No frame runs between
    // Open and the first check, so the tiles in sight must be made within the call.
    engine::Preferences::SetFloat("scrollPos", leftAt);
    ThemesOverlay::Instance()->Open();
    expectTilesInSight();
    // Jumps to the opposite end, whose tiles may not exist yet, and checks again without a frame
    // between.
    engine::ScrollList(drive::Inspector::Find("ThemesOverlay/m_scrollRect").at(0)).SetScrollPosition(1 - leftAt);
    expectTilesInSight();
    // From here the check runs after each frame, which catches a place that is empty only for a
    // moment during the drag.
    Game().afterEachFrame = expectTilesInSight;
    // The jump has left the list at the other end, so the drag goes back towards where it was
    // opened: left at 1, it now stands at 0 and is pulled by -4000 towards the end.
    Play(fmt::format("drag ThemesOverlay/m_scrollRect {} 0\nwait 1", leftAt > 0 ? -4000 : 4000));
    Game().afterEachFrame = {};
    Play("settle");
    // Once things settle, the tiles out of sight have been made as well, one for each theme.
    EXPECT_EQ(engine::FindAll<ThemeButton>().size(), Theme::AvailableThemes().size());
}

INSTANTIATE_TEST_SUITE_P(Lobby, MachineList, testing::Values(0.0F, 1.0F),
                         [](const auto& info) { return info.param > 0 ? "LeftAtTheEnd" : "LeftAtTheStart"; });

TEST_F(Lobbies, BrokenCatalogueEntriesAndRemoteSwitchesShowAsComingSoonOrLocked)
{
    // The switch's name contains the app's version, so it is put together from the running one
    // rather than written out.
    const std::string off = fmt::format("setting_themes_chapter9_enabled_{}android", engine::Device::AppVersion());
    Launch({.player = Player::Veteran}, {{"resources", {{off, {{"enabled", false}}}}}});
    // Machine20 lists no levels and Machine21 has an index of 99, while Machine22 is usable
    // although it gives just one level.
    Answer("category=slots", R"({"status": true, "data": [
        {"theme": "Machine20", "index": 19, "unlockLevels": []},
        {"theme": "Machine21", "index": 99, "unlockLevels": [40, 41, 42], "unlockDiamonds": [1, 2, 3]},
        {"theme": "Machine22", "index": 21, "unlockLevels": [45]}]})");
    Play("settle\ntap MainMenuOverlay/slotsButton\nsettle");
    for (const char* machine : {"09", "19", "20", "21"})
        EXPECT_TRUE(Shows(fmt::format("ThemesOverlay/Machine{}/comingSoonTag", machine))) << machine;
    EXPECT_EQ(TextOf("ThemesOverlay/Machine22/m_requiredLevelText"), "UNLOCKS\nAT LEVEL 45");

    // Two taps on a category are what sends an unlock. The third category has no level in this
    // catalogue, so here they must send nothing.
    Play("tap ThemesOverlay/Machine22\ntap MachineSelectionOverlay/m_catbutton[2]\ntap "
         "MachineSelectionOverlay/m_catbutton[2]");
    EXPECT_THAT(Requests("slots/unlock"), testing::IsEmpty());
}

// The parameter is the state of the remote switch, and each check below expects visibility to
// equal it.
class InstantWinSwitch : public GameTest, public testing::WithParamInterface<bool> {};

// One remote switch offers or withholds the cash prizes on every screen that has them.
TEST_P(InstantWinSwitch, ShowsOrHidesTheCashPrizesOfEveryScreen)
{
    const bool on = GetParam();
    const std::string resource = fmt::format("setting_display_instant_win_{}android", engine::Device::AppVersion());
    LaunchToLobby({{"resources", {{resource, {{"enabled", on}}}}}});
    EXPECT_EQ(Shows("MainMenuOverlay/sweepsButton"), on);

    Play("tap MainMenuOverlay/tournamentButton\nuntil TournamentLobby\nsettle");
    EXPECT_EQ(Shows("TournamentLobby/m_winnersToggle"), on);
    EXPECT_EQ(Shows("TournamentLobby/m_infoToggle"), on);

    // The link goes straight to the picker of machine 16, without the list.
    Play("link openmachine 16\nuntil MachineSelectionOverlay");
    EXPECT_EQ(Shows("MachineSelectionOverlay/instantWinReferences"), on);
    Play("tap MachineSelectionOverlay/m_catbutton[0]\nuntil SlotsHUD\nsettle");
    EXPECT_EQ(Shows("SlotsHUD/prizesButton"), on);
}

INSTANTIATE_TEST_SUITE_P(Lobby, InstantWinSwitch, testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

// An entry that names no machine stands for none: the level it gives brings no popup, and no machine is taken for it.
TEST_F(Lobbies, ACatalogueEntryWithoutAMachineBringsNoNewMachinePopup)
{
    Launch({.player = Player::Veteran});
    Answer("category=slots", R"({"status": true, "data": [
        {"type": "normal", "index": 30, "unlockLevels": [30, 40, 50], "unlockDiamonds": [1, 2, 3]},
        {"theme": "Machine22", "type": "normal", "index": 21, "unlockLevels": [45, 54, 69]}]})");
    Play("settle");
    const SlotsDataManager& catalogue = *SlotsDataManager::Instance();
    // Looked up both as a theme and as its bare value, so that neither way finds the entry that
    // has no theme.
    EXPECT_EQ(catalogue.GetSlotFromTheme(Theme::None), nullptr);
    EXPECT_EQ(catalogue.GetSlotFromTheme(Theme::None.Value()), nullptr);
    // The sound entry beside it must still be found, which shows that the broken one did not spoil
    // the whole list.
    EXPECT_EQ(catalogue.GetSlotFromTheme(Theme::Machine22)->index, 21);

    ThemePopupOverlay::Instance()->Open();
    Play("wait 1");
    EXPECT_FALSE(IsOpen("ThemePopupOverlay"));
}

TEST_F(Lobbies, AnUnlockWhoseReplyWasLostIsChargedOnce)
{
    LaunchToLobby();
    // The server carries out the unlock and only its answer is lost, so the game cannot know that
    // the diamonds are spent.
    Spoil("slots/unlock", {.kind = engine::WireFault::Kind::LoseReply});
    const std::string tapCategory = "tap MachineSelectionOverlay/m_catbutton[0]\n";
    Play("link openmachine 22\n" + tapCategory + tapCategory +
         "until PromptOverlay\nexpect \"Machine Unlock\"\nsettle");
    // The game still shows the old balance, as no reply has confirmed the charge.
    EXPECT_EQ(PlayerDataManager::Instance()->Diamonds(), 400);
    Play(tapCategory + "settle");
    // The price is 145, so one charge leaves 255, where a second would have left 110.
    EXPECT_EQ(PlayerDataManager::Instance()->Diamonds(), 400 - 145);
    EXPECT_TRUE(SlotsDataManager::Instance()->IsMachineCategoryUnlocked(22, 0));
}

TEST_F(Lobbies, TheNewMachinePopupLeadsFromAMachineThroughTheDownloadToTheNewOne)
{
    LaunchToLobby();
    Play("link openmachine 16\ntap MachineSelectionOverlay/m_catbutton[0]\nsettle");
    ThemePopupOverlay::Instance()->Open(Theme::Machine03.Value());
    ThemePopupOverlay::Instance()->ChangeDownloadButton();
    // The same button is tapped twice. The first tap leaves the machine and starts the download,
    // and the second, on the popup that has come back, leads to the picker.
    Play("tap \"DOWNLOAD\"\ngone SlotsHUD\ntap ThemePopupOverlay/m_Download\ntap "
         "MachineSelectionOverlay/m_catbutton[0]\nsettle");
    EXPECT_EQ(Profile::CurrentTheme, Theme::Machine03);
    EXPECT_TRUE(IsOpen("SlotsHUD"));
}

// The popup of a machine that the level-up has just unlocked. The lobby's list of unlocked machines still lacks it
// until its refresh is answered, but DOWNLOAD starts the download all the same, and the popup comes back to play it.
TEST_F(NewMachine, ItsDownloadStartsFromThePopupThatTheLevelUpBrings)
{
    LaunchToLobby();
    RearrangeToLevelUpFrom(13);
    Enter(Theme::ZadarezIdevu.Chapter());
    Spin(LOSS);
    // The level-up, the offer and the popup come one after another, and each has to be dismissed
    // before the next can be tapped.
    Play("tap LevelUpOverlay/m_collectBtn\ntap SpecialOfferOverlay/freeBtn\ntap ThemePopupOverlay/m_Download");
    const int chapter = Theme::Machine10.Chapter();
    // Waits for either outcome, so that a popup leading wrongly to the picker fails at the check
    // below instead of running into a timeout.
    Game().WaitUntil(
        [&] { return UnpackedThemeStorage::Instance()->IsCached(chapter) || IsOpen("MachineSelectionOverlay"); },
        "the download or the picker");
    EXPECT_FALSE(IsOpen("MachineSelectionOverlay"));
    Play("until ThemePopupOverlay\nexpect ThemePopupOverlay/m_Download PLAY\ntap ThemePopupOverlay/m_Download\ntap "
         "MachineSelectionOverlay/m_catbutton[0]\nsettle");
    EXPECT_EQ(Profile::CurrentTheme, Theme::Machine10);
    EXPECT_TRUE(IsOpen("SlotsHUD"));
}

TEST_F(Lobbies, TheNewMachinePopupComesBackAtTheEndOfItsOwnMachinesDownloadOnly)
{
    LaunchToLobby();
    Play("link openmachine 16\ntap MachineSelectionOverlay/m_catbutton[0]\nsettle");
    ThemePopupOverlay::Instance()->Open(Theme::Machine03.Value());
    ThemePopupOverlay::Instance()->ChangeDownloadButton();
    // The first download fails, so the popup is still owed when another machine is fetched.
    Spoil("android/machine03", {.kind = engine::WireFault::Kind::Refuse});
    Play("tap \"DOWNLOAD\"\nuntil PromptOverlay\nexpect \"Network Error\"\nsettle");

    Play("tap ThemesOverlay/Machine11\nwait 5");
    // The other download must really have ended, or the popup's absence would mean nothing.
    ASSERT_TRUE(UnpackedThemeStorage::Instance()->IsCached(11));
    EXPECT_FALSE(IsOpen("ThemePopupOverlay"));

    // The retry starts from the list and not from the popup, yet the popup returns because its own
    // machine has now arrived.
    Play("tap ThemesOverlay/Machine03\nuntil ThemePopupOverlay\nexpect ThemePopupOverlay/m_Download PLAY\ntap "
         "ThemePopupOverlay/m_Download\ntap MachineSelectionOverlay/m_catbutton[0]\nsettle");
    EXPECT_EQ(Profile::CurrentTheme, Theme::Machine03);
}

TEST_F(Lobbies, EveryBundleHoldsWhatItsKindInTheCatalogueNeeds)
{
    LaunchToLobby();
    UnpackedThemeStorage& art = *UnpackedThemeStorage::Instance();
    for (const Theme theme : Theme::AvailableThemes()) {
        SCOPED_TRACE(theme.Name());
        // The one storage is filled anew for each theme, so the routine has to end before any of
        // its fields is read.
        const engine::RoutineHandle unpack = art.StartRoutine(art.CoroutineDownloadLevel(theme.Chapter()));
        Game().WaitUntil([&] { return !unpack.IsRunning(); }, "the bundle");
        ASSERT_TRUE(art.HasBundle());

        // These lists begin with what each kind of machine needs, and the branches below add what
        // belongs to the theme's own kind.
        std::vector sprites{art.backgroundBackLayer, art.backgroundForeLayer, art.freeSpinBorder,
                            art.minigameBackground};
        sprites.insert(sprites.end(), art.symbols.begin(), art.symbols.end());
        sprites.insert(sprites.end(), art.minigameSymbols.begin(), art.minigameSymbols.end());
        std::vector templates{art.bonusEffects, art.bonusIcon, art.scatterEffects, art.scatterIcon, art.wildIcon};
        // Using at(0) makes a bundle without a single positive or negative line fail here, as it
        // throws on an empty list.
        std::vector clips{art.bgm,
                          art.bgm_auto,
                          art.vo_intro,
                          art.vo_tournamentIntro,
                          art.vo_outro,
                          art.vo_bigwin,
                          art.vo_bonus,
                          art.vo_bonus_pick3,
                          art.vo_bonus_win,
                          art.vo_freespin,
                          art.vo_levelup,
                          art.vo_outofcoins,
                          art.vo_entries,
                          art.vo_fiveinarow,
                          art.vo_wilds,
                          art.vo_positive.at(0),
                          art.vo_negative.at(0)};
        const ThemeType kind = SlotsDataManager::Instance()->GetSlotFromTheme(theme)->type;
        if (kind == ThemeType::ProgressiveJackpot) {
            sprites.push_back(art.progressiveBackground);
            templates.insert(templates.end(),
                             {art.progressiveBackgroundObject, art.progressiveMegaEffects, art.progressiveMegaIcon,
                              art.progressiveMajorEffects, art.progressiveMajorIcon, art.progressiveMinorEffects,
                              art.progressiveMinorIcon});
        } else if (kind == ThemeType::Cumulative) {
            sprites.insert(sprites.end(), {art.cumulativeContainer, art.cumulativeFill, art.cumulativeInfo,
                                           art.cumulativeHead, art.cumulativeGoal, art.cumulativeSymbol});
            templates.insert(templates.end(),
                             {art.cumulativeHeadAnim, art.cumulativeGoalAnim, art.cumulativeSymbolAnim});
            // Jackpot and cumulative machines were dealt with above, so this covers the remaining
            // special kinds, which need a message box.
            clips.insert(clips.end(), {art.vo_cumulative, art.vo_cumulative_win});
        } else if (kind != ThemeType::Normal) {
            templates.push_back(art.messageBox);
        }
        // Separate from the chain above, so a sticky wild machine needs its icon in addition to
        // the message box.
        if (kind == ThemeType::StickyWild)
            templates.push_back(art.stickyWildIcon);
        if (kind == ThemeType::WildConverter) {
            templates.push_back(art.wildConverterEffects);
            clips.push_back(art.vo_converter);
        }

        // The theme's name in the address shows that a picture comes from this bundle and was not
        // left over from the theme before.
        for (const engine::Sprite& sprite : sprites)
            EXPECT_THAT(sprite.Url(), testing::HasSubstr(theme.Name()));
        // A clip without any length would be silent in the game, so it counts as missing.
        EXPECT_TRUE(std::ranges::all_of(clips, [](const engine::AudioClip& clip) { return clip.Length() > 0s; }));
        // A template with a bad source or property is a defect, which fails the next frame.
        const engine::Node stage = engine::Node::Create("Stage");
        EXPECT_TRUE(std::ranges::all_of(templates, [&](const auto& each) { return !!each.Instantiate(stage); }));
        // The frame must run while the instances are still on the stage, since this is where a
        // defect in one of them comes to light.
        Game().Step();
        stage.Destroy();
    }
}

} // namespace
} // namespace game
