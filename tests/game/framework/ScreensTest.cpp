/*
 * Runs overlays, the loading curtain, audio, downloads, a coin pool and the camera in the launched
 * game, and checks their timing and state. A typical test opens a screen through Instance, moves
 * time on with Advance or a played script, and looks again through Exist, which gives null once
 * the screen is gone. Callbacks and routines leave their trace in the fixture's count, with values
 * chosen to tell them apart. Pictures and AllLoaded serve the curtain tests, which compare a
 * screen's images before, during and after it is covered.
 */
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/host/Stage.h"
#include "game/framework/Profile.h"
#include "game/framework/assets/AssetBundleMngr.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/ConfirmationOverlay.h"
#include "game/framework/dialogs/NoInternetOverlay.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/framework/dormant/AssetBundledButton.h"
#include "game/framework/dormant/CameraResizer.h"
#include "game/framework/startup/GameLoader.h"
#include "game/framework/startup/LoadingIndicatorOverlay.h"
#include "game/framework/startup/LoadingOverlay.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/lobby/topbar/FlyingRewards.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "support/GameTest.h"

namespace game {
namespace {

struct Framework : GameTest {
    void SetUp() override { LaunchToLobby(); }

    // Counts only after the wait is over, so count tells how many routines ran to their end and
    // not how many were started.
    Routine CountAfter(Seconds delay)
    {
        co_await Wait(delay);
        ++count;
    }

    int count = 0;
};

TEST_F(Framework, PlainOverlaysFadeOnRealTimeAndTheOthersOnGameTime)
{
    // With game time stopped, only a fade on real time can move. After 0.25 s the prompt is half
    // visible while the indicator is still at 0.
    engine::Time::SetScale(0);
    PromptOverlay::Instance()->Open("A", "B");
    LoadingIndicatorOverlay::Instance()->Open();
    Advance(0.25s);
    EXPECT_NEAR(PromptOverlay::Exist()->CanvasGroup().Alpha(), 0.5, 0.01);
    EXPECT_EQ(LoadingIndicatorOverlay::Exist()->CanvasGroup().Alpha(), 0);

    PromptOverlay::Exist()->Close();
    Advance(0.2s);
    // Opening the prompt again during its fade-out does not bring it back. It began closing at
    // half visibility, so 0.2 s and another 0.05 s are enough to end it.
    PromptOverlay::Instance()->Open("C", "D");
    EXPECT_TRUE(PromptOverlay::Exist()->IsClosing());
    Advance(0.05s);
    EXPECT_FALSE(PromptOverlay::Exist());
}

/// The images in a screen that show a picture, with what they show and whether it has been loaded.
std::vector<std::pair<engine::Node, std::string>> Pictures(const engine::Node& screen)
{
    std::vector<std::pair<engine::Node, std::string>> found;
    // An image without a source is passed over, which is how a picture that has been given up
    // drops out of the list. The walk keeps the order of the tree, so two lists of one screen can
    // be compared directly.
    const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
        if (node.HasProperty("sourceSize") && !node.GetText("source").empty())
            found.emplace_back(node, node.GetText("source"));
        for (const engine::Node& child : node.DirectChildren())
            visit(child);
    };
    visit(screen);
    return found;
}

// This is also true for a screen with no pictures at all, so the tests check the number or the
// list of pictures beside it.
bool AllLoaded(const engine::Node& screen)
{
    constexpr double READY = 1;
    return std::ranges::all_of(Pictures(screen),
                               [](const auto& each) { return each.first.GetNumber("status") == READY; });
}

using WideScreen = GameTest;

TEST_F(WideScreen, TheCurtainCoversItsLastColumnOfPixelsWhileTheScreensUnderItChange)
{
    // At 20:9 the screen is not a whole number of units wide.
    Launch({.player = Player::Veteran, .width = 1600});
    Play("settle\ntap MainMenuOverlay/slotsButton\nsettle\ntap ThemesOverlay/Machine09\ntap ThemesOverlay/Machine09\n"
         "until MachineSelectionOverlay\ntap MachineSelectionOverlay/m_catbutton[1]\nuntil LoadingOverlay");
    // The window is 1600 pixels wide, so its last column is at 1599. A strip one pixel wide is
    // watched there for three seconds while the screens change.
    EXPECT_THAT(SpoiltWhilePaintedInParts({{"the right edge", QRect(1599, 0, 1, 720)}}, 3s), testing::IsEmpty());
}

TEST_F(Framework, TheScreensUnderTheCurtainGiveUpTheirPicturesUntilItLifts)
{
    const engine::Node lobby = MainMenuOverlay::Exist()->Root();
    const engine::Node bar = TopBarHUD::Instance()->Root();
    const auto shown = Pictures(lobby);
    const auto barShown = Pictures(bar);
    ASSERT_GT(shown.size(), 3U);
    ASSERT_TRUE(AllLoaded(lobby));

    LoadingOverlay::Instance()->Play(true);
    // The list names the screens to spare. The bar is in it, so its pictures have to be the same
    // afterwards.
    LoadingOverlay::Exist()->ReleaseCoveredPictures({bar});
    Advance(0.5s);
    EXPECT_THAT(Pictures(lobby), testing::IsEmpty());
    EXPECT_EQ(Pictures(bar), barShown) << "what still shows keeps its pictures";
    // One that the game changes meanwhile shows the new picture, and not the one that it had.
    const engine::Node changed = shown.front().first;
    const engine::Sprite other = engine::Sprite::Named("Sprites/social_stranger");
    changed.Set("source", other);
    // The text is read back from the node because Pictures reports that form, and the expected
    // list below needs it.
    const std::string given = changed.GetText("source");

    LoadingOverlay::Exist()->Close();
    // In the frame in which the curtain begins to lift, which it still covers in full, the pictures are back.
    Game().Step();
    engine::Stage::Current().Render();
    EXPECT_TRUE(AllLoaded(lobby));
    auto expected = shown;
    expected.front().second = given;
    EXPECT_EQ(Pictures(lobby), expected);

    // The template goes on choosing the picture from what the game tells it.
    const auto named = std::ranges::find_if(
        shown, [](const auto& each) { return each.first.HasProperty("sprite") && each.first.GetText("sprite") != ""; });
    ASSERT_NE(named, shown.end());
    // If giving the picture back had left a fixed source on the node, the source would no longer
    // follow the sprite set here.
    named->first.Set("sprite", "social_stranger");
    EXPECT_EQ(named->first.GetText("source"), "qrc:/Sprites/social_stranger.png");
}

TEST_F(Framework, AScreenHiddenUnderTheCurtainGetsItsPicturesBackOnlyWhenItOpens)
{
    const engine::Node lobby = MainMenuOverlay::Exist()->Root();
    const auto shown = Pictures(lobby);
    LoadingOverlay::Instance()->Play(true);
    LoadingOverlay::Exist()->ReleaseCoveredPictures({});
    Advance(0.5s);
    // Closed while covered, the lobby is hidden when the curtain lifts, and its pictures must stay
    // unloaded until it is opened again.
    MainMenuOverlay::Exist()->Close();
    LoadingOverlay::Exist()->Close();
    Advance(1s);
    EXPECT_FALSE(LoadingOverlay::IfOpen());
    EXPECT_THAT(Pictures(lobby), testing::IsEmpty());
    EXPECT_FALSE(Pictures(TopBarHUD::Instance()->Root()).empty()) << "the top bar still shows";

    MainMenuOverlay::Instance()->Open();
    Game().Step();
    // Its pager has gone on to another machine meanwhile.
    EXPECT_EQ(Pictures(lobby).size(), shown.size());
    EXPECT_TRUE(AllLoaded(lobby));
}

TEST_F(Framework, AScreenThatOpensUnderTheCurtainWithoutItsPicturesGetsThemWhenItLifts)
{
    const engine::Node lobby = MainMenuOverlay::Exist()->Root();
    const engine::Node bar = TopBarHUD::Instance()->Root();
    const auto shown = Pictures(lobby);
    LoadingOverlay::Instance()->Play(true);
    LoadingOverlay::Exist()->ReleaseCoveredPictures({bar});
    Advance(0.5s);
    MainMenuOverlay::Exist()->Close();
    Advance(1s);

    // As when the lobby comes back from a machine, whose pictures go with the frame in which it closes.
    MainMenuOverlay::Instance()->Open();
    TopBarHUD::Instance()->Open();
    // Half a second is enough for the lobby to open fully, yet its old pictures stay away as long
    // as the curtain covers it.
    Advance(0.5s);
    EXPECT_TRUE(MainMenuOverlay::IfOpen());
    // Only what its pager has shown meanwhile.
    EXPECT_THAT(Pictures(lobby), testing::Each(testing::Not(testing::AnyOfArray(shown))));
    EXPECT_FALSE(Pictures(bar).empty()) << "a screen that has its pictures keeps them";

    LoadingOverlay::Exist()->Close();
    Game().Step();
    engine::Stage::Current().Render();
    EXPECT_EQ(Pictures(lobby).size(), shown.size());
    EXPECT_TRUE(AllLoaded(lobby));
}

TEST_F(Framework, AClosingDialogTakesNoSecondAnswer)
{
    // The prompt presses its own button after 1 s. The tap at 0.85 s starts the fade-out, so the
    // timed press comes while the prompt is still closing and would count a second time if it were
    // accepted.
    PromptOverlay::Instance()->Open("A", "B", [&] { ++count; }, 1s);
    Advance(0.85s);
    const engine::Node button = PromptOverlay::Exist()->Root().Child("m_btnOkay");
    Play("tap PromptOverlay/m_btnOkay");
    EXPECT_FALSE(drive::Inspector::TouchPoint(button));
    Advance(2s);
    EXPECT_EQ(count, 1) << "its own timed press falls within the fade-out";

    ConfirmationOverlay::Instance()->Open("A", "B", [&] { ++count; }, [&] { count = -1; });
    Play("tap \"Yes\"");
    // This second answer comes while the dialog is closing. If it were taken, count would be -1
    // and not 2.
    ConfirmationOverlay::Exist()->OnClickNo();
    EXPECT_EQ(count, 2);
}

TEST_F(Framework, TheBusyIndicatorRunsEveryActionToItsEnd)
{
    LoadingIndicatorOverlay::Instance()->OpenWithAction(CountAfter(3s));
    LoadingIndicatorOverlay::Instance()->OpenWithAction(CountAfter(1s));
    // Closing does not cut the running actions short. At 2 s the shorter one is done and the
    // longer still holds the indicator open, and at 3.1 s both are done and it begins to close.
    LoadingIndicatorOverlay::Instance()->Close();
    Advance(2s);
    EXPECT_TRUE(IsOpen("LoadingIndicatorOverlay"));
    Advance(1.1s);
    ASSERT_TRUE(LoadingIndicatorOverlay::Exist()->IsClosing());

    // A new action takes up the indicator again in the middle of its fade-out, unlike the prompt,
    // which goes on closing.
    LoadingIndicatorOverlay::Instance()->OpenWithAction(CountAfter(2s));
    Advance(1s);
    EXPECT_TRUE(IsOpen("LoadingIndicatorOverlay"));
    Play("gone LoadingIndicatorOverlay");
    EXPECT_EQ(count, 3);
}

TEST_F(Framework, TheNetworkErrorFreezesTheGameUntilItIsAnswered)
{
    const engine::Ref<GameLoader> before = GameLoader::Instance();
    before->StartRoutine(CountAfter(2s));
    // The retry callback opens the overlay again without arguments, so the second time it shows
    // its default title and offers RELOAD.
    NoInternetOverlay::Instance()->Open("", "", "", [] { NoInternetOverlay::Instance()->Open(); }, false);
    // Twenty seconds pass here, yet the routine of 2 s must not finish, because the game stands
    // still while the error is open.
    Play("wait 10\ntap \"RETRY\"\nwait 10\nexpect NoInternetOverlay/m_txtTitle NETWORK ERROR");
    EXPECT_EQ(count, 0);

    Play("tap \"RELOAD\"\nuntil LoadingOverlay\nsettle");
    // Reloading destroys the old loader, so the reference to it turns null. The time scale has to
    // be back at 1, or the new game would stay frozen.
    EXPECT_FALSE(before);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(Framework, FiveMinutesAwayStartTheGameAgainWithoutATournamentFlag)
{
    // Moves the calendar on while the game is out of focus. The step after the return lets the
    // game act on the absence.
    const auto stayAway = [this](Seconds absence) {
        Game().App().Engine().SetFocused(false);
        Game().App().Engine().SkipCalendar(absence);
        Game().App().Engine().SetFocused(true);
        Game().Step();
    };
    Profile::SetOnTournament(1);
    // The limit itself counts: 299 s changes nothing, while exactly 300 s starts the game again
    // and clears the tournament flag.
    stayAway(299s);
    EXPECT_FALSE(IsOpen("LoadingOverlay"));
    stayAway(300s);
    EXPECT_TRUE(IsOpen("LoadingOverlay"));
    EXPECT_EQ(Profile::GetOnTournament(), 0);
}

TEST_F(Framework, ALoopingEffectHasOneChainThatStops)
{
    AudioManager* audio = AudioManager::Instance();
    const Seconds length = engine::AudioClip::Find("sfx_spinning").Length();
    audio->PlaySound("sfx_spinning", true);
    audio->PlaySound("sfx_spinning", true);
    // Names are matched by case, so this plays nothing and reports a defect, which the next line
    // takes and checks.
    audio->PlaySound("SFX_SPINNING");
    EXPECT_THAT(engine::TakeDefects(), testing::ElementsAre("There is no sound 'SFX_SPINNING'"));
    // In 2.5 lengths one chain starts the sound at 0, 1 and 2 lengths, which makes three plays. A
    // second chain would double that, and one that outlived the stop would add more in the 5 s
    // that follow.
    Advance(length * 2.5);
    audio->StopSoundEffects();
    Advance(5s);
    EXPECT_EQ(TimesPlayed("sfx_spinning"), 3);
    EXPECT_EQ(audio->MusicSource().Clip().Name(), "bgm_lobby");
}

TEST_F(Framework, ADownloadInFlightServesItsNewestCallerOnly)
{
    AssetBundleMngr* bundles = AssetBundleMngr::Instance();
    bundles->StartRoutine(
        bundles->DownloadAssetBundleAsync("machine03", {}, [&](const engine::Bundle&) { count += 100; }));
    // The second caller asks while the first download is still running. The result 1 shows that
    // the first callback never ran, which would add 100, and that the second ran once with a real
    // bundle, since an empty one would add 10.
    bundles->StartRoutine(bundles->DownloadAssetBundleAsync(
        "machine03", {}, [&](const engine::Bundle& bundle) { count += bundle ? 1 : 10; }));
    Game().WaitUntil([&] { return !bundles->IsBundleDownloading("machine03"); }, "the download");
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Requests("/public/android/machine03").size(), 1U);
}

TEST_F(Framework, AFailedButtonDownloadStopsWithItsLockUntilTheNextTap)
{
    engine::Instantiate<AssetBundledButton>(GameLoader::Instance()->Root(), "machine03", [&] { ++count; })
        ->Root()
        .SetSortingOrder(99);
    Answer("machine03", "not a bundle");
    Play("tap AssetBundledButton\nwait 5\nexpect AssetBundledButton/m_downloadObject");
    EXPECT_EQ(Requests("machine03").size(), 1U);
    // Neither number can be negative, so a sum of zero means that the action did not run and the
    // sound of completion was not played.
    EXPECT_EQ(count + TimesPlayed("sfx_downloadcomplete"), 0);

    // The spoilt answer served one request only, so this tap downloads the real bundle and runs
    // the action.
    Play("tap AssetBundledButton\nwait 5");
    EXPECT_EQ(count, 1);
    EXPECT_EQ(AssetBundleMngr::s_assetBundleName, "machine03");
}

TEST_F(Framework, APoolGrowsByOneAndStartsAgainFromItsFirst)
{
    auto* pool = engine::Node::Create("pool").Add<CoinPool>();
    // Fifteen objects are prepared and sixteen taken, so the last one makes the pool grow. The set
    // drops duplicates, so a size of 16 proves that none was handed out twice.
    pool->InitPool(15);
    std::vector<CoinObject*> handedOut;
    for (int i = 0; i < 16; ++i)
        handedOut.push_back(pool->GetFromPool());
    EXPECT_EQ(std::set(handedOut.begin(), handedOut.end()).size(), 16U);

    // Emptying takes the objects back without destroying them. The first comes out again,
    // inactive, and ActivatePool then switches on just the three taken since.
    pool->EmptyPool();
    EXPECT_EQ(pool->GetFromPool(), handedOut[0]);
    EXPECT_FALSE(handedOut[0]->IsActive());
    pool->GetFromPool();
    pool->GetFromPool();
    pool->ActivatePool();
    for (std::size_t i = 0; i < handedOut.size(); ++i)
        EXPECT_EQ(handedOut[i]->IsActive(), i < 3) << i;

    pool->DestroyPool();
    // The step lets the destruction take effect before the children are counted. The pool remains
    // usable and makes a fresh object on the next request.
    Game().Step();
    EXPECT_EQ(pool->Root().DirectChildren().size(), 0U);
    CoinObject* fresh = pool->GetFromPool();
    EXPECT_EQ(pool->Root().DirectChildren().size(), 1U);
    EXPECT_EQ(pool->InUse().size(), 1U);
    EXPECT_EQ(pool->InUse()[0], fresh);
}

TEST_F(Framework, TheCameraShowsTheSameWidthOnEveryShape)
{
    Play("size 1280 720");
    engine::Node::Create("camera").Add<CameraResizer>();
    // The size times the window's ratio stays the same: 576 x 16/9 and 768 x 4/3 are both 1024.
    EXPECT_NEAR(engine::Camera::Size(), 576, 1e-9);
    Play("size 1024 768");
    engine::Node::Create("camera").Add<CameraResizer>();
    EXPECT_NEAR(engine::Camera::Size(), 768, 1e-9);
}

} // namespace
} // namespace game
