/*
 * Plays the game against a sandbox server to check how free coins are handed out: the daily wheel,
 * the lobby's timed claim, rewarded adverts and the pacing of interstitials. A test launches the
 * game, drives it with text scripts passed to Play, and may first bend the server's replies with
 * Spoil or Answer. It then compares coins, requests and on-screen text with what the sandbox
 * holds. The calendar is moved by hand, so absences of days take no real time. The interstitial
 * rules are a table of cases run through one parameterised test, which asks the ads manager
 * directly.
 */
#include "engine/platform/Device.h"
#include "game/player/adverts/AdsManager.h"
#include "game/player/bonus/FreeSpinOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "support/GameTest.h"
#include "support/TimeZone.h"

namespace game {
namespace {

using engine::Json;

class FreeCoinsTest : public GameTest {
protected:
    static std::uint64_t Coins() { return PlayerDataManager::Instance()->Coins(); }
    void RestartAfter(Seconds absence)
    {
        Game().App().Engine().SkipCalendar(absence);
        Rearrange([](sandbox::World&, sandbox::Player&) {});
    }
};

TEST_F(FreeCoinsTest, TheWheelStopsOnItsPrizeOnceADayAndTheStreakMultipliesIt)
{
    Launch({.player = Player::Veteran});
    Play("until FreeSpinOverlay\nwait 8");
    const std::uint64_t before = Coins();
    const engine::Node wheel = FreeSpinOverlay::Instance()->Root().Child("m_spinWheel");
    // The wheel rests at 1800 degrees, five full turns, less 30 for each place of the prize in the
    // list. A rotation of 1710 gives (1800 - 1710) / 30 = 3, the fourth text. Rounding absorbs a
    // small error in the angle, and at() fails the test if the result lies outside the list.
    const auto atPointer = static_cast<std::size_t>(std::lround((1800 - wheel.Rotation()) / 30));
    const std::string prize = wheel.Children<engine::Text>("m_wheelValueTexts").at(atPointer).GetText();
    EXPECT_TRUE(Shows(fmt::format("\"{} x 4\"", prize)));
    EXPECT_GT(TimesPlayed("sfx_daily_flipper"), 20);
    Play("settle");
    EXPECT_GT(Coins(), before);
    ExpectBalancesMatchSandbox();

    RestartAfter(1min);
    EXPECT_EQ(Requests("DAILY_BONUS").size(), 1U);
    // A second claim on the same day is posted past the game. Were it paid, the sandbox would hold
    // more coins than the device and the comparison below would fail.
    Api::Post("rewards/player-1/DAILY_BONUS", "", [](const Api::Reply<>&) {});
    Play("settle");
    ExpectBalancesMatchSandbox();

    // The order matters, as the streak carries over: it stands at 4 after the first claim, a day
    // later it becomes 5, and three days without a claim put it back to 1.
    for (const auto& [absence, streak] : {std::pair{24h, 5}, {72h, 1}}) {
        RestartAfter(absence);
        EXPECT_EQ(Account().Section("bonuses")["streak"], streak);
        ExpectBalancesMatchSandbox();
    }
}

// The wheel is asked for on a new day of the player's own calendar, however few hours ago the last one was claimed.
TEST_F(FreeCoinsTest, TheWheelIsAskedForOnceForEachLocalDay)
{
    // Noon by the universal clock is nine in the evening here, so yesterday here ended three hours ago.
    const engine::LocalTimeZone zone("Asia/Tokyo");
    LaunchToLobby();
    // At nine in the evening in Tokyo, 22 hours ago was eleven the evening before, so a new wheel
    // is due; 20 hours ago was one in the morning of the same day, so none is. By the universal
    // clock both claims fall on the day before, and a game that counted days that way would ask
    // twice.
    for (const auto& [claimedAgo, asks] : {std::pair{22h, true}, {20h, false}}) {
        const std::size_t before = Requests("DAILY_BONUS").size();
        Rearrange([claimedAgo](sandbox::World& world, sandbox::Player& player) {
            player.Section("bonuses")["wheelClaimed"] = sandbox::ToTimestamp(world.Now() - claimedAgo);
        });
        EXPECT_EQ(Requests("DAILY_BONUS").size(), before + (asks ? 1 : 0)) << claimedAgo;
    }
}

TEST_F(FreeCoinsTest, LobbyCoinsAreClaimedDoubledAndSpedUp)
{
    LaunchToLobby();
    const std::uint64_t before = Coins();
    Spoil("FREE_COINS_LOBBY", {});
    Play("tap TopBarHUD/m_claimButton\nuntil PromptOverlay\nexpect \"Claim Bonus\"\nsettle");
    Play("tap TopBarHUD/m_claimButton\nuntil PromptQuestionOverlay");
    // The prize is credited before the question about doubling is answered, so it can be measured
    // here; the advert then adds the same amount again.
    const std::uint64_t prize = Coins() - before;
    Play("tap \"YES\"\ntap AdvertSheet/done\nuntil RewardOverlay\nsettle");
    EXPECT_EQ(Coins(), before + 2 * prize);
    ExpectBalancesMatchSandbox();

    Play("tap TopBarHUD/m_speedUpButton\ntap AdvertSheet/close\nuntil PromptOverlay");
    Play("expect \"You failed to finish the ad to claim the reward.\"\nsettle\nwait 2");
    Play("tap TopBarHUD/m_speedUpButton\nsettle");
    EXPECT_THAT(TextOf("TopBarHUD/m_timerTextNormal"), testing::StartsWith("08:"));

    // The countdown showed 08 minutes, at most 539 seconds, so 540 seconds are enough to make the
    // next claim due. That one is not doubled, hence three prizes in total.
    Play("wait 540\ntap TopBarHUD/m_claimButton\nsettle");
    EXPECT_EQ(Coins(), before + 3 * prize);
    ExpectBalancesMatchSandbox();
}

// Five minutes away start the game again under the advert; the server speeds the claim up once it has been watched.
TEST_F(FreeCoinsTest, ASpeedUpWatchedAcrossAFreshStartShortensTheNewBarsCountdown)
{
    LaunchToLobby();
    Play("tap TopBarHUD/m_claimButton\nsettle\ntap TopBarHUD/m_speedUpButton\nuntil AdvertSheet");
    Game().App().Engine().SetFocused(false);
    Game().App().Engine().SkipCalendar(6min);
    Game().App().Engine().SetFocused(true);
    Play("until MainMenuOverlay\ngone LoadingOverlay\nexpect TopBarHUD/m_speedUpButton\ntap AdvertSheet/done\nsettle");
    // Read before the next restart, which builds the bar anew. Just the minutes and the colon are
    // compared, since seconds pass during the restart.
    const std::string shown = TextOf("TopBarHUD/m_timerTextSpeedUp");
    RestartAfter(0s);
    Play("settle");
    // The same minute as after a restart, which reads the server's countdown.
    EXPECT_EQ(shown.substr(0, 3), TextOf("TopBarHUD/m_timerTextSpeedUp").substr(0, 3)) << shown;
}

// Each absence is too short for the game to start again when it comes back, so only the bar's own count can follow it.
TEST_F(FreeCoinsTest, TheLobbyCountdownKeepsToTheClockWhileTheGameIsAway)
{
    LaunchToLobby();
    Play("tap TopBarHUD/m_claimButton\nuntil PromptQuestionOverlay\ntap \"NO\"\nsettle");
    EXPECT_THAT(TextOf("TopBarHUD/m_timerTextNormal"), testing::StartsWith("19:"));

    // The speed-up is offered a minute after a claim.
    Play("away 240\nwait 2");
    // 20:00 less 242 seconds leaves 15:58 at most. Four more rounds make 5 x 242 = 1210 seconds,
    // past the 1200 of the whole countdown.
    EXPECT_THAT(TextOf("TopBarHUD/m_timerTextSpeedUp"), testing::StartsWith("15:"));
    for (int i = 0; i < 4; ++i)
        Play("away 240\nwait 2");
    // The server's twenty minutes have passed: the claim is due, and paid.
    const std::uint64_t before = Coins();
    Play("tap TopBarHUD/m_claimButton\nuntil PromptQuestionOverlay\ntap \"NO\"\nsettle");
    EXPECT_GT(Coins(), before);
    ExpectBalancesMatchSandbox();
}

TEST_F(FreeCoinsTest, ALongCountdownShowsItsHours)
{
    LaunchToLobby();
    // 4,500,000 milliseconds are 75 minutes, shown as 1:15:00 with the hour unpadded.
    Answer("FREE_COINS_LOBBY", R"({"status":true,"data":{"status":true,"rewardsData":
        {"freeCoinsLobbyTimeRemaining":4500000,"freeCoinsLobbySpeedUpShowIn":9000}}})");
    Play("tap TopBarHUD/m_claimButton\nuntil PromptQuestionOverlay");
    EXPECT_EQ(TextOf("TopBarHUD/m_timerTextNormal"), "1:15:00");
}

TEST_F(FreeCoinsTest, AnAdvertsLineKeepsClearOfTheScreensEdgesAtEveryShape)
{
    LaunchToLobby();
    Play("tap TopBarHUD/m_buyButton\ntap ShopOverlay/claimBtn\nuntil AdvertSheet");
    for (const auto& [width, height] :
         {std::pair(1280, 720), std::pair(1024, 768), std::pair(1600, 720), std::pair(800, 600)}) {
        Play(fmt::format("size {} {}\nwait 0.5", width, height));
        const auto line =
            drive::Inspector::Find("\"Three prizes in every one: furniture, collectibles, coins or diamonds\"");
        ASSERT_EQ(line.size(), 1U);
        const auto drawn = drive::Inspector::DrawnBounds(line.front());
        const double scale = (drawn.right - drawn.left) / line.front().GetNumber("width");
        const double painted = line.front().GetNumber("contentWidth") * scale;
        // With the text centred in its box, this is the gap to the left of the painted line.
        // Bounds of 100 to 1180 and 900 painted pixels give (1280 - 900) / 2 = 190, against a
        // required 1280 x 0.02 = 25.6.
        const double margin = (drawn.left + drawn.right - painted) / 2;
        EXPECT_GE(margin, width * 0.02) << width << "x" << height;
        // A shortened line would pass the margin check while losing words.
        EXPECT_FALSE(line.front().GetBool("truncated")) << width << "x" << height;
    }
}

TEST_F(FreeCoinsTest, TheStoresAdvertPaysOnlyForAReportedWatch)
{
    LaunchToLobby();
    const std::uint64_t before = Coins();
    Play("tap TopBarHUD/m_buyButton\ntap ShopOverlay/claimBtn\nuntil AdvertSheet");
    EXPECT_EQ(engine::Time::Scale(), 0);
    Play("settle");
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_GT(Coins(), before);
    EXPECT_EQ(Requests("rewardedvideo/").size(), 1U);

    Spoil("adverts/watched", {});
    Play("tap ShopOverlay/claimBtn\ntap AdvertSheet/done");
    engine::Device::SetNetworkReachable(false);
    Play("until PromptOverlay\nexpect \"Your reward is pending, you'll receive your coins at a later time.\"\nsettle");
    // One request belongs to the first advert; the second watch is reported five times without
    // success before the player is told to wait.
    EXPECT_EQ(Requests("rewardedvideo/").size(), 1U + 5);
    ExpectBalancesMatchSandbox();
    Play("tap ShopOverlay/claimBtn\nwait 1\nexpect \"There are no videos available at the moment. Please try again "
         "later.\"");
}

TEST_F(FreeCoinsTest, AChainOfAdvertsGoesOnWhereItBrokeOff)
{
    LaunchToLobby();
    std::vector<std::pair<bool, int>> outcomes;
    const auto startChain = [&] {
        AdsManager::Instance()->ShowMutlipleRewardAd(AdsManager::TOURNAMENT_ENTRY, 3, [&](bool success, int watched) {
            outcomes.emplace_back(success, watched);
        });
    };
    startChain();
    Play("tap AdvertSheet/done\ntap AdvertSheet/close\nwait 4");
    startChain();
    Play("tap AdvertSheet/done\ntap AdvertSheet/done\nsettle");
    // The first run ends at the closed second advert with one watched. The next run counts on from
    // there, so two more adverts bring it to three.
    EXPECT_THAT(outcomes, testing::ElementsAre(std::pair(false, 1), std::pair(true, 3)));
}

TEST_F(FreeCoinsTest, ASpinThatFindsNoInterstitialLoadedLeavesTheNextSpinToAskAgain)
{
    LaunchToLobby();
    AdsManager& ads = *AdsManager::Instance();
    PlayerDataManager::Instance()->SetNumberSpins(2);
    // Uses up the loaded advert, and keeps the next from loading.
    engine::Device::SetNetworkReachable(false);
    ads.ShowInterstitialAd(AdsManager::SLOT_LEAVING);
    Play("tap AdvertSheet/done\ngone AdvertSheet\nwait 10");

    EXPECT_FALSE(ads.ShowInterstitialAdWithConstraints(AdsManager::SLOT_SPIN));
    EXPECT_FALSE(ads.ShowInterstitialAdWithConstraints(AdsManager::SLOT_SPIN)) << "due, but none is loaded";
    engine::Device::SetNetworkReachable(true);
    Advance(10s);
    // An advert is due at every second spin. Had the failed request started the count again, this
    // third one would be the first of a new pair and would be refused.
    EXPECT_TRUE(ads.ShowInterstitialAdWithConstraints(AdsManager::SLOT_SPIN));
    Play("tap AdvertSheet/done\nsettle");
}

struct InterstitialCase {
    std::string name;
    std::function<void(AdsManager&, PlayerDataManager&)> arrange;
    std::string placement;
    /// The request, counted from 1, that first shows an advert; 0 for none of five.
    int showsAt = 0;
    std::optional<bool> showOverride;
    // Server settings by name, without the version suffix that the test adds. The test also takes
    // an empty object to mean that the bump overlay is expected.
    Json resources = Json::object();
};

class InterstitialTest : public GameTest, public testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialTest, FollowsThePacingRules)
{
    const InterstitialCase& rule = GetParam();
    Json resources = Json::object();
    for (const auto& [name, attributes] : rule.resources.items())
        resources[name + "_" + engine::Device::AppVersion() + "android"] = attributes;
    LaunchToLobby({{"resources", resources}});
    AdsManager& ads = *AdsManager::Instance();
    PlayerDataManager::Instance()->SetNumberSpins(3);
    if (rule.arrange)
        rule.arrange(ads, *PlayerDataManager::Instance());

    int shownAt = 0;
    for (int request = 1; request <= 5 && shownAt == 0; ++request) {
        // Request n comes 10n seconds after the arrangement, which is how the table turns
        // cooldowns in seconds into request numbers.
        Advance(10s);
        shownAt = ads.ShowInterstitialAdWithConstraints(rule.placement, rule.showOverride) ? request : 0;
    }
    ASSERT_EQ(shownAt, rule.showsAt);
    if (shownAt == 0)
        return;

    EXPECT_EQ(IsOpen("InterstitialBumpOverlay"), rule.resources.empty());
    Play("tap AdvertSheet/done\nsettle\nwait 5");
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(ads.ShowInterstitialAdWithConstraints(AdsManager::SLOT_LEAVING)) << "each advert starts a cooldown";
}

void Cooldowns(AdsManager& ads, Seconds first, Seconds second)
{
    ads.StartCooldownTimer(first);
    ads.StartCooldownTimer(second);
}

// With cooldowns of 25 and 5 seconds the longer holds, so the request at 30 seconds succeeds; had
// the 5 replaced it, the first would. With 5 and 35, the third spin falls due at 30 seconds, still
// cooling, and the fourth shows the advert at 40. If spins were not counted during a cooldown,
// none of the five would show one.
INSTANTIATE_TEST_SUITE_P(
    Rules, InterstitialTest,
    testing::ValuesIn(std::vector<InterstitialCase>{
        {"Entering", {}, "SLOT_ENTERING", 1},
        {"EveryThirdSpin", {}, "SLOT_SPIN", 3},
        {"Overridden", {}, "SLOT_SPIN", 0, false},
        {"Payer", [](auto&, auto& player) { player.SetPurchaseCount(1); }, "SLOT_ENTERING", 0},
        {"SwitchedOff", {}, "SLOT_ENTERING", 0, {}, {{"setting_display_interstitials", {{"enabled", false}}}}},
        {"NoBump", {}, "SLOT_ENTERING", 1, {}, {{"setting_display_interstitial_bump", {{"duration", 0}}}}},
        {"ShorterCooldownIsIgnored", [](auto& ads, auto&) { Cooldowns(ads, 25s, 5s); }, "SLOT_ENTERING", 3},
        {"LongerCooldownWinsAndSpinsCountOn", [](auto& ads, auto&) { Cooldowns(ads, 5s, 35s); }, "SLOT_SPIN", 4},
        {"YoungAccount",
         [](auto& ads, auto& player) {
             // Account age plus 15 seconds makes the cooldown end 15 seconds from now, between the
             // requests at 10 and 20 seconds.
             player.SetInstallAdCooldown(engine::Time::UtcNow() - player.PlayerCreated() + 15s);
             ads.Init();
         },
         "SLOT_ENTERING", 2}}),
    [](const auto& each) { return each.param.name; });

} // namespace
} // namespace game
