/*
 * Tests the bar over the lobby and the machines: its balances, experience, boosters, entries and
 * flying rewards, as numbers that count over time and as shapes that must fit the window. Most
 * tests set a value through PlayerDataManager, let game time run with Advance, and read the text
 * or the pixels of a control. Counters move only after a pause, so a test has to wait before it
 * reads the final value. The calendar is moved apart from game time where a countdown or a draw
 * depends on the date.
 */
#include "engine/core/Strings.h"
#include "game/lobby/topbar/FlyingRewards.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/boosters/BoosterManager.h"
#include "game/player/data/PlayerDataManager.h"
#include "support/GameTest.h"
#include "support/MachineTest.h"

#include <set>

namespace game {
namespace {

using TopBar = GameTest;

/// 16:9, 4:3, 20:9 and the smallest window.
const std::vector<std::pair<int, int>> SHAPES{{1280, 720}, {1024, 768}, {1600, 720}, {800, 600}};

TEST_F(TopBar, CoinsCountUpAfterAPauseAndDownAtOnceInTheirFullWidth)
{
    LaunchToLobby();
    // Turns the text back into a number by dropping its commas. A text that is no number reads as
    // 0, which no check below accepts.
    const auto shown = [] {
        return engine::Strings::ToNumber<std::uint64_t>(
                   engine::Strings::Replace(TextOf("TopBarHUD/m_coinsText"), ",", ""))
            .value_or(0);
    };
    const std::uint64_t start = shown();
    // Above the largest signed 64-bit number but within the unsigned range. A double cannot hold
    // it exactly either, so the final comparison fails if the count passes through one and stays
    // rounded.
    constexpr std::uint64_t FORTUNE = 18'000'000'000'000'000'001U;

    PlayerDataManager::Instance()->SetCoins(FORTUNE);
    // Up to here the counter has to wait. After 1.5 seconds in all it must be past half the way
    // but not there, and after 2.5 it must be exact.
    Advance(0.9s);
    EXPECT_EQ(shown(), start);
    Advance(0.6s);
    EXPECT_THAT(shown(), testing::AllOf(testing::Gt(FORTUNE / 2), testing::Lt(FORTUNE)));
    Advance(1s);
    EXPECT_EQ(shown(), FORTUNE);

    // On the way down there is no pause: half a second later less than half of the fortune may be
    // left, but more than the 5 it is heading for.
    PlayerDataManager::Instance()->SetCoins(5);
    Advance(0.5s);
    EXPECT_THAT(shown(), testing::AllOf(testing::Gt(5U), testing::Lt(FORTUNE / 2)));
    Advance(1s);
    EXPECT_EQ(shown(), 5U);
}

TEST_F(TopBar, ACountingBalanceKeepsOneSizeAtEveryShape)
{
    LaunchToLobby();
    // Ones are the narrowest digits and noughts the widest: where the balance shrinks to fit, each fitted by itself
    // took a size of its own, and a count through them grew and shrank as it went.
    const std::uint64_t balances[] = {100'000'000, 111'111'111, 171'717'171, 500'000'000, 111'111'111};
    for (const auto& [width, height] :
         {std::pair(1024, 768), std::pair(1440, 1080), std::pair(1280, 720), std::pair(1600, 720)}) {
        Play(fmt::format("size {} {}\nwait 0.5", width, height));
        // Collects the height of the text for all the balances in one window. A set keeps equal
        // heights once, so a single entry means that the size never changed.
        std::set<double> heights;
        for (const std::uint64_t coins : balances) {
            PlayerDataManager::Instance()->SetCoins(coins);
            // Long enough for the pause and the count, so that the height belongs to the balance
            // named and not to a number on the way. The check of the text below makes sure of it.
            Advance(3s);
            const auto counter = drive::Inspector::Find("TopBarHUD/m_coinsText");
            ASSERT_EQ(counter.size(), 1U);
            ASSERT_EQ(engine::Text(counter.front()).GetText(), engine::Strings::Grouped(coins));
            heights.insert(counter.front().GetNumber("contentHeight"));
        }
        EXPECT_EQ(heights.size(), 1U) << "at " << width << "x" << height;
    }
}

TEST_F(TopBar, ADiamondBalanceOfMillionsShowsWholeAtEveryShape)
{
    LaunchToLobby();
    for (const auto& [diamonds, text] :
         {std::pair(99'999, "99,999"), std::pair(999'999, "999,999"), std::pair(9'999'999, "9,999,999")}) {
        PlayerDataManager::Instance()->SetDiamonds(diamonds);
        // Sets nothing itself but the balance; the helper goes through the window sizes and checks
        // that the text is whole in them.
        ExpectWholeAtEachShape({{"TopBarHUD/m_diamondsText", text}}, SHAPES);
    }
}

TEST_F(TopBar, EntriesOfMillionsShowWholeAtEveryShapeBesideABalanceOfBillions)
{
    LaunchToLobby();
    PlayerDataManager::Instance()->SetCoins(999'999'999'999);
    for (const auto& [entries, text] :
         {std::pair(99'999, "99,999"), std::pair(999'999, "999,999"), std::pair(9'999'999, "9,999,999")}) {
        PlayerDataManager::Instance()->SetEntries({{{}, "a-new-round", 2, entries, "M03_DAILY_HUD_ENTRIES"}});
        // It counts up after a pause.
        Advance(5s);
        // Both counters are checked together, because they share the width of the bar and a long
        // balance leaves the entries less room.
        ExpectWholeAtEachShape({{"TopBarHUD/m_dailyEntriesText", text}, {"TopBarHUD/m_coinsText", "999,999,999,999"}},
                               SHAPES);
    }
}

TEST_F(TopBar, TheNextMysteryGiftsLevelStaysOnItsBadgeAtEveryShape)
{
    LaunchToLobby();
    // The gift comes at the next multiple of five: 30 gives 35, 97 gives 100 and 997 gives 1000,
    // so the badge is tried with two, three and four digits.
    for (const auto& [level, text] : {std::pair(30, "35"), std::pair(97, "100"), std::pair(997, "1000")}) {
        PlayerDataManager::Instance()->SetExperience(1, 3, level);
        for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(1600, 720)}) {
            Play(fmt::format("size {} {}\nwait 0.5", width, height));
            EXPECT_EQ(TextOf("TopBarHUD/m_giftLevelText"), text);
            // Inside the pill's rounded ends, where its pink lies behind them.
            const QRect badge = PixelsOf(drive::Inspector::Find("TopBarHUD/giftLevelBadge").at(0));
            // Takes a quarter of the height off either end, where the pill curves away. A badge 40
            // pixels high loses 10 on the left and 10 on the right.
            const QRect inside = badge.adjusted(badge.height() / 4, 0, -badge.height() / 4, 0);
            for (const char* label : {"TopBarHUD/giftLevelPrefix", "TopBarHUD/m_giftLevelText"}) {
                EXPECT_TRUE(inside.contains(PixelsOf(drive::Inspector::Find(label).at(0))))
                    << label << " at level " << level << ", " << width << "x" << height;
            }
        }
    }
}

TEST_F(TopBar, TheExperienceFillShowsBesideTheLevelStarAtEveryShape)
{
    LaunchToLobby();
    for (const std::int64_t percent : {5, 33, 100}) {
        PlayerDataManager::Instance()->SetExperience(percent, 100, 30);
        // The fill moves to its new length over time, so it is measured once it has come to rest.
        Advance(1.5s);
        for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(1600, 720)}) {
            Play(fmt::format("size {} {}\nwait 0.5", width, height));
            const QRect star = PixelsOf(drive::Inspector::Find("TopBarHUD/m_levelStar").at(0));
            const QRect bar = PixelsOf(drive::Inspector::Find("TopBarHUD/m_experienceBar").at(0));
            const QRect fill = PixelsOf(drive::Inspector::Find("TopBarHUD/m_experienceBar/fill").at(0));
            // Needed beside the check below: 5% lies within that check's tolerance of 0.08 from
            // nothing at all, so a fill hidden behind the star would pass there.
            EXPECT_GT(fill.right(), star.right()) << percent << "% at " << width << "x" << height;
            // What shows past the star grows with the experience, up to the whole bar but for its rim.
            const double shown = static_cast<double>(fill.right() - star.right()) / (bar.right() - star.right());
            // With the star's edge at 100, the bar's at 300 and the fill's at 166, the share is 66
            // / 200 = 0.33, as 33% asks for. The tolerance leaves room for the rim and for whole
            // pixels.
            EXPECT_NEAR(shown, percent / 100.0, 0.08) << width << "x" << height;
        }
    }
}

// A fraction such as 29 / 100 is a hair below its whole percent once it is a binary number.
TEST_F(TopBar, TheExperienceReadsTheWholePercentReached)
{
    LaunchToLobby();
    // 1769 of 6100 is exactly 29%, but 0.29 times 100 gives 28.999... in binary, which reads 28
    // when it is simply cut off.
    Rearrange([](sandbox::World&, sandbox::Player& player) {
        player.exp = 1769;
        player.expNextLevel = 6100;
    });
    EXPECT_EQ(TextOf("TopBarHUD/m_experienceBar"), "29%");

    // 57 and 58 fall short in the same way, to 56.999... and 57.999.... The last two make sure
    // that 99 is not rounded up to a full bar and that a full one reads 100.
    for (const auto& [experience, shown] : {std::pair{57, "57%"}, {58, "58%"}, {99, "99%"}, {100, "100%"}}) {
        PlayerDataManager::Instance()->SetExperience(experience, 100, 30);
        Advance(1.5s);
        EXPECT_EQ(TextOf("TopBarHUD/m_experienceBar"), shown);
    }
}

TEST_F(TopBar, ItsGoldTrimStaysWholeWhileTheSparklesUnderItMove)
{
    // At 4:3 the trim's lower edge ends halfway through a row of pixels, over the lobby.
    Launch({.player = Player::Veteran, .width = 1024, .height = 768});
    Play("settle");
    const QRect bar = PixelsOf(drive::Inspector::Find("TopBarHUD/m_inGameBar").at(0));
    // A strip of eight rows across the lower edge of the bar. With the bottom at 100 it covers
    // rows 96 to 103, so it takes in the half-covered row and the lobby just below.
    const std::map<std::string, QRect> trim{{"trim", QRect(bar.left(), bar.bottom() - 4, bar.width(), 8)}};
    // Twenty seconds of partial repaints, since the sparkles touch the edge only now and then. The
    // helper names the strips that were spoilt, so an empty answer is a pass.
    EXPECT_THAT(SpoiltWhilePaintedInParts(trim, 20s), testing::IsEmpty());
}

TEST_F(TopBar, TheFooterCoversTheLastRowOfPixelsWhileTheSparklesUnderItMove)
{
    // Windows nearer square than 4:3 are taller than a whole number of units: 1706.7 at 1200x1000, 1843.2 at 1000x900.
    LaunchToLobby();
    // The last pair is an ordinary 4:3 window, for comparison with the odd ones before it.
    for (const auto& [width, height] : {std::pair(1200, 1000), std::pair(1000, 900), std::pair(1150, 1000),
                                        std::pair(1350, 1060), std::pair(900, 1000), std::pair(1024, 768)}) {
        Play(fmt::format("size {} {}\nwait 0.5", width, height));
        // Rows count from 0, so the last one is height - 1, and the strip is a single pixel high.
        const std::map<std::string, QRect> lastRow{{"the last row", QRect(0, height - 1, width, 1)}};
        EXPECT_THAT(SpoiltWhilePaintedInParts(lastRow, 2s), testing::IsEmpty()) << width << "x" << height;
    }
}

TEST_F(TopBar, TheSideMenusCloseButtonLiesOnItsPanel)
{
    LaunchToLobby();
    Play("tap TopBarHUD/m_sideMenuButton\nwait 2");
    // Measured after the two seconds in which the menu slides in; earlier, panel and button might
    // still be moving.
    const QRect panel = PixelsOf(drive::Inspector::Find("SideMenuOverlay/m_panel").at(0));
    const QRect close = PixelsOf(drive::Inspector::Find("SideMenuOverlay/m_btnClose").at(0));
    EXPECT_TRUE(panel.contains(close)) << "it would cover the top bar's counters beside the panel";
}

TEST_F(TopBar, WhileTheSignOutLogsInAgainNothingOfThePlayerBeforeCanBeOpened)
{
    // A lobby, the store or the side menu opened then stayed over the next player's terms and tutorial, whose road it
    // broke: the tutorial's player went on from the side menu, and random play ended under the loading screen.
    LaunchToLobby();
    // No settle after the tap: the controls have to be tried while the sign-out is still under
    // way.
    Play("tap TopBarHUD/m_sideMenuButton\ntap SideMenuOverlay/m_LogOut");
    for (const char* control : {"MainMenuOverlay/tournamentButton", "TopBarHUD/m_buyButton",
                                "TopBarHUD/m_sideMenuButton", "SideMenuOverlay/m_LogIn"}) {
        // A control that is not there passes, as the loop has nothing to go through. One that is
        // there must offer no point at which a touch would reach it.
        for (const engine::Node& node : drive::Inspector::Find(control))
            EXPECT_FALSE(drive::Inspector::TouchPoint(node)) << control;
    }
    Play("tap ClickWrapOverlay/m_btnAccept\nuntil TutorialOverlay\nwait 2");
    EXPECT_FALSE(IsOpen("LoadingOverlay"));
    // While the tutorial is up, no other open screen may have a control that can be used, whatever
    // that screen is. This also catches screens that the list above does not name.
    for (const engine::Node& screen : drive::Inspector::OpenScreens()) {
        if (screen.Name() != "TutorialOverlay")
            EXPECT_THAT(drive::Inspector::UsableControls(screen), testing::IsEmpty()) << screen.Name();
    }
    // The tutorial must lead into a machine, and no lobby opened in between may still be there.
    Play("tap TutorialOverlay/continue\nuntil SlotsHUD\nwait 2");
    EXPECT_FALSE(IsOpen("TournamentLobby"));
}

TEST_F(TopBar, BoostersTickInTheirLastDayAndThenGo)
{
    LaunchToLobby();
    const engine::UtcTime now = engine::Time::UtcNow();
    PlayerDataManager* player = PlayerDataManager::Instance();
    // One booster for each way of showing the time: more than a day reads in days, less than a day
    // in hours and minutes, and the last one runs out during the test.
    player->SetXPBoosterExpirationDate(now + 30h);
    player->SetDropBoosterExpirationDate(now + 2h + 5min);
    player->SetDiamondBoosterExpirationDate(now + 2s);
    // Called by hand so that the badges show the new dates at once, without waiting for the next
    // tick.
    TopBarHUD::Instance()->UpdateXPBooster(now);
    TopBarHUD::Instance()->UpdateDropBooster(now);
    TopBarHUD::Instance()->UpdateDiamondBooster(now);
    EXPECT_EQ(TextOf("TopBarHUD/m_dropText"), "2:05");
    EXPECT_TRUE(Shows("TopBarHUD/m_diamondBooster"));

    // Four seconds on, just under 30 hours still hold one whole day, 2:05 has become 2:04, and the
    // booster of two seconds is gone with its badge.
    Advance(4s);
    EXPECT_EQ(TextOf("TopBarHUD/m_experienceText"), "1 DAYS");
    EXPECT_EQ(TextOf("TopBarHUD/m_dropText"), "2:04");
    EXPECT_FALSE(Shows("TopBarHUD/m_diamondBooster"));
}

// Packs of 14 days add up: a few months of a booster read whole on its badge.
TEST_F(TopBar, ABoosterOfMonthsShowsItsDaysWholeAtEveryShape)
{
    LaunchToLobby();
    PlayerDataManager* player = PlayerDataManager::Instance();
    for (const auto& [days, text] :
         {std::pair(14, "14 DAYS"), std::pair(100, "100 DAYS"), std::pair(288, "288 DAYS")}) {
        // Read anew in each round, because the checks of the round before have used up time.
        const engine::UtcTime now = engine::Time::UtcNow();
        // The extra hour keeps the number of days whole while the checks run. Without it, 14 days
        // would read 13 after the first second.
        player->SetXPBoosterExpirationDate(now + std::chrono::days(days) + 1h);
        player->SetDropBoosterExpirationDate(now + std::chrono::days(days) + 1h);
        player->SetDiamondBoosterExpirationDate(now + std::chrono::days(days) + 1h);
        TopBarHUD::Instance()->UpdateXPBooster(now);
        TopBarHUD::Instance()->UpdateDropBooster(now);
        TopBarHUD::Instance()->UpdateDiamondBooster(now);
        ExpectWholeAtEachShape(
            {{"TopBarHUD/m_experienceText", text}, {"TopBarHUD/m_dropText", text}, {"TopBarHUD/m_diamondText", text}},
            {{1280, 720}, {1024, 768}, {1440, 1080}, {1600, 720}});
    }
}

TEST_F(TopBar, ABoosterCountdownKeepsToTheClockWhileTheGameIsAway)
{
    LaunchToLobby();
    // One hour, less the two seconds that pass before the reading, gives 59 whole minutes.
    BoosterManager::AddHours(BoosterType::EXP, 1);
    Advance(2s);
    EXPECT_EQ(TextOf("TopBarHUD/m_experienceText"), "0:59");

    // Each absence is too short for the game to start again when it comes back.
    const auto stayAway = [this] {
        // The game loses the focus, the calendar goes on, and the focus comes back. The order
        // matters: only a jump between the two is an absence.
        Game().App().Engine().SetFocused(false);
        Game().App().Engine().SkipCalendar(4min);
        Game().App().Engine().SetFocused(true);
        Advance(2s);
    };
    stayAway();
    // The hour less four minutes and less the few seconds of waiting leaves 55 whole minutes. A
    // countdown kept by game time would still read 0:59.
    EXPECT_EQ(TextOf("TopBarHUD/m_experienceText"), "0:55");
    // With the first one, fifteen absences of four minutes make up the full hour, so the badge
    // must be gone.
    for (int i = 0; i < 14; ++i)
        stayAway();
    EXPECT_FALSE(Shows("TopBarHUD/m_expBooster")) << TextOf("TopBarHUD/m_experienceText");
}

TEST_F(TopBar, ABoosterOfSomeDaysComesToItsLastDayAndEnds)
{
    LaunchToLobby();
    // Three days less two seconds hold only two whole days, so the badge reads 2 from the start.
    BoosterManager::AddHours(BoosterType::DROP, 3 * 24);
    Advance(2s);
    EXPECT_EQ(TextOf("TopBarHUD/m_dropText"), "2 DAYS");
    // The skips add up. From just under 72 hours, one hour leaves 70:59, a day more 46:59, another
    // day 22:59, and 22 hours more 0:59; the reading changes from days to hours once less than a
    // day is left.
    for (const auto& [later, shown] : {std::pair{1h, "2 DAYS"}, {24h, "1 DAYS"}, {24h, "22:59"}, {22h, "0:59"}}) {
        Game().App().Engine().SkipCalendar(later);
        Advance(2s);
        EXPECT_EQ(TextOf("TopBarHUD/m_dropText"), shown);
    }
    Game().App().Engine().SkipCalendar(1h);
    Advance(2s);
    EXPECT_FALSE(Shows("TopBarHUD/m_dropBooster")) << TextOf("TopBarHUD/m_dropText");
}

TEST_F(TopBar, TheBriefcasesBadgeNamesTheNextMysteryGiftAsThePlayerLevelsUp)
{
    LaunchToLobby();
    EXPECT_EQ(TextOf("TopBarHUD/m_giftLevelText"), "35");
    Play("tap MainMenuOverlay/slotsButton\ntap ThemesOverlay/ZadarezIdevu\ntap MachineSelectionOverlay/m_catbutton[0]\n"
         "settle");
    for (const int level : {31, 35}) {
        // Puts the player one level below and a single point short of the next, so that one spin
        // is enough to level up.
        EditAccount([level](sandbox::World&, sandbox::Player& player) {
            player.level = level - 1;
            player.expNextLevel = player.exp + 1;
        });
        Play("tap SlotsHUD/m_spinButton\nsettle");
        // If the spin did not bring the level, the badge would be checked against the wrong one,
        // so the test stops here.
        ASSERT_EQ(PlayerDataManager::Instance()->Level(), level);
    }
    Play("back\nsettle");
    // At level 35 the gift of that level has been reached, so the badge goes on to 40 and does not
    // stay at 35.
    EXPECT_EQ(TextOf("TopBarHUD/m_giftLevelText"), "40");
}

TEST_F(TopBar, AFlyInSendsAtMostTenSpritesToTheCounterAndThenCallsBack)
{
    LaunchToLobby();
    // Counts only the active objects: the finished ones may still exist and be found.
    const auto flying = [] { return std::ranges::count_if(engine::FindAll<CoinObject>(), &CoinObject::IsActive); };
    bool done = false;
    // More coins are asked for than may fly, so the limit is what decides the count below.
    TopBarHUD::Instance()->SpawnCoins({1000, 1000}, 25, [&] { done = true; }, 2s);
    Advance(2.5s);
    EXPECT_EQ(flying(), 10);
    const Vec2 counter = TopBarHUD::Instance()->Root().Child("m_coinIcon").ScreenPosition();
    // At this moment the coins have arrived but are still active. The callback must wait until
    // they are put away, a second later.
    EXPECT_LT((engine::FindAll<CoinObject>().front()->Root().ScreenPosition() - counter).Length(), 1);
    EXPECT_FALSE(done);
    Advance(1s);
    EXPECT_TRUE(done);
    EXPECT_EQ(flying(), 0);
}

TEST_F(TopBar, EarnedEntriesAreAnnouncedAndFlyFromTheNoticeToTheCounter)
{
    LaunchToLobby();
    EXPECT_FALSE(Shows("TopBarHUD/m_rewardTap"));
    bool done = false;
    TopBarHUD::Instance()->SpawnEntry({1000, 1000}, 1250, [&] { done = true; }, 1s);
    Advance(0.5s);
    // The notice gives the whole amount, grouped with a comma, before the flight begins.
    EXPECT_EQ(TextOf("TopBarHUD/m_rewardText"), "+1,250");
    Advance(1s);
    const auto flying = engine::FindAll<EntryObject>();
    const Vec2 ticket = TopBarHUD::Instance()->Root().Child("m_rewardIcon").ScreenPosition();
    // It is enough that one active ticket is still close to the icon of the notice, which shows
    // where the flight starts. One that set out from the given point would be elsewhere.
    EXPECT_TRUE(std::ranges::any_of(flying, [&](const EntryObject* entry) {
        return entry->IsActive() && (entry->Root().ScreenPosition() - ticket).Length() < 200;
    }));
    Advance(3s);
    EXPECT_TRUE(done);
    // The notice must be taken down again once the entries have arrived.
    EXPECT_FALSE(Shows("TopBarHUD/m_rewardTap"));
}

TEST_F(TopBar, TheEntriesCounterShowsAPoolThatThePlayerHadNotEnteredAsItComes)
{
    LaunchToLobby();
    const std::string before = TextOf("TopBarHUD/m_dailyEntriesText");
    PlayerDataManager::Instance()->SetEntries({{{}, "a-new-round", 2, 77, "M03_DAILY_HUD_ENTRIES"}});
    Advance(3.5s);
    // Makes sure that the counter did not read 77 beforehand, as the check below would then prove
    // nothing.
    EXPECT_NE(before, "77");
    EXPECT_EQ(TextOf("TopBarHUD/m_dailyEntriesText"), "77");
}

using TopBarInAMachine = MachineTest;

TEST_F(TopBarInAMachine, TheEntriesCounterGoesOnToTheNextDrawWhenOneEndsDuringPlay)
{
    LaunchToMachine();
    // The house machine's daily draw, in which the veteran holds entries, ends while the game runs.
    Game().App().Engine().SkipCalendar(24h);
    // Finds the newest draw of the house machine in the account and the entries held in it. The
    // number after the prefix orders the draws and the pair compares it first, so "daily.house-12"
    // with 3 entries gives {12, 3}. Without any such draw the answer is {-1, 0}.
    const auto heldInTodaysDraw = [this] {
        constexpr std::string_view DRAW = "daily.house-";
        std::pair<std::int64_t, int> latest{-1, 0};
        // Kept in a variable of its own, since the loop goes through a part of it.
        sandbox::Player account = Account();
        for (const auto& [id, count] : account.Section("sweepstakes").items()) {
            if (id.starts_with(DRAW))
                latest = std::max(latest,
                                  std::pair<std::int64_t, int>{std::stoll(id.substr(DRAW.size())), count.get<int>()});
        }
        return latest;
    };
    const std::int64_t before = heldInTodaysDraw().first;
    // Spins until entries come in a draw with a higher number. As a spin need not win any, there
    // may be up to 60, and the assertion below tells if that was not enough.
    for (int spin = 0; spin < 60 && heldInTodaysDraw().first == before; ++spin) {
        Spin(LOSS);
        Play("settle");
    }
    const int held = heldInTodaysDraw().second;
    ASSERT_GT(heldInTodaysDraw().first, before);

    // The player's data must already follow the new draw; what the counter shows is a second
    // question, answered below.
    EXPECT_EQ(PlayerDataManager::Instance()->DailyEntries(), held);
    // The counter takes turns with the draw of every machine.
    std::set<std::string> shown;
    // Gathers what the counter shows, second by second, because the wanted number is only one of
    // those that take turns.
    for (int second = 0; second < 16; ++second) {
        Advance(1s);
        shown.insert(TextOf("TopBarHUD/m_dailyEntriesText"));
    }
    EXPECT_THAT(shown, testing::Contains(std::to_string(held)));
}

// The first entries won at a machine come in a pool of its own. The counter counted to them from the number of the pool
// that it showed before, so that it ran down from the veteran's 42 to the 5 just won.
TEST_F(TopBarInAMachine, TheEntriesCounterCountsAPoolThatComesDuringPlayUpFromNothing)
{
    LaunchToMachine(7);
    // The number shown before must be above 5. Otherwise a count that starts from it would pass
    // the checks below.
    ASSERT_GT(std::stoi(TextOf("TopBarHUD/m_dailyEntriesText")), 5);
    PlayerDataManager::Instance()->SetEntries({{{}, "first-entries-here", 5, 5, "M07_DAILY_HUD_ENTRIES"}});
    std::vector<int> shown;
    // Seventy readings, 0.05 seconds apart, cover the 3.5 seconds of the pause and the count.
    for (int frame = 0; frame < 70; ++frame) {
        Advance(0.05s);
        shown.push_back(std::stoi(TextOf("TopBarHUD/m_dailyEntriesText")));
    }
    // No reading may exceed the 5 entries, none may fall below the one before it, and the last
    // must have arrived. The first two together rule out a count that comes down from another
    // pool.
    EXPECT_THAT(shown, testing::Each(testing::Le(5)));
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_EQ(shown.back(), 5);
}

// A spin's entries come at any moment of the counter's turn from one pool to the next, which the spins of an auto-spin
// meet sooner or later.
TEST_F(TopBarInAMachine, AnUpdateDuringTheEntriesCountersTurnShowsTheIconOfThePoolThatItCounts)
{
    LaunchToMachine();
    PlayerDataManager* player = PlayerDataManager::Instance();
    auto pools = player->DisplayEntries();
    ASSERT_EQ(pools.size(), 2U);
    // Gives the second pool a total that can be told from the first: with 42 in the first it
    // becomes 22.
    pools[1].totalEntries = pools[0].totalEntries / 2 + 1;
    player->SetEntries({pools[1]});
    Advance(4s);

    // The settled text is the mark against which the turn is noticed.
    const std::string settled = TextOf("TopBarHUD/m_dailyEntriesText");
    // Steps in small parts until the text changes, for at most 20 seconds, so that the update
    // below comes in the middle of the turn and not after it.
    for (int frame = 0; frame < 400 && TextOf("TopBarHUD/m_dailyEntriesText") == settled; ++frame)
        Advance(0.05s);
    ASSERT_NE(TextOf("TopBarHUD/m_dailyEntriesText"), settled) << "the counter never turned";
    player->SetEntries({pools[0]});
    Advance(4s);

    // The pool is identified by the icon, not assumed, since either may be showing by now. What
    // must hold is that the number beside the icon is the total of that same pool.
    const engine::Image icon(TopBarHUD::Instance()->Root().Child("m_dailyEntriesStelImage"));
    const auto shown =
        std::ranges::find(pools, icon.GetSprite(), &AWSResponseModels::EntriesSubmittedDataModel::IconSprite);
    ASSERT_NE(shown, pools.end());
    EXPECT_EQ(TextOf("TopBarHUD/m_dailyEntriesText"), engine::Strings::Grouped(shown->totalEntries))
        << shown->shortCode;
}

} // namespace
} // namespace game
