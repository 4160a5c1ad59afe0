/*
 * Buys coin packs, boosters, passes and briefcases through the shop's own screens and checks that
 * whatever was paid for is granted once, even when the network, a restart or a change of player
 * interferes. A paid purchase runs from a shop button through a purchase sheet to a request to the
 * server under /iap/; a receipt the server has not judged stays in the preference UnjudgedReceipts
 * and is posted again at the next start. Tests therefore count the /iap/ requests and read that
 * preference across restarts, besides comparing balances with the sandbox account.
 */
#include "engine/platform/Preferences.h"
#include "game/analytics/dormant/Applinking.h"
#include "game/player/briefcases/MysteryGiftUnlockPopupOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/player/dormant/AdButton.h"
#include "game/player/dormant/CollectCoinOverlay.h"
#include "game/player/dormant/FreeCoinsOverlay.h"
#include "game/player/dormant/IAPBundleManager.h"
#include "game/player/dormant/VIPTableOverlay.h"
#include "game/player/rewards/RewardData.h"
#include "game/player/store/ShopOverlay.h"
#include "game/player/vip/PromptVIPOverlay.h"
#include "support/GameTest.h"
#include "support/TimeZone.h"

namespace game {
namespace {

using engine::Json;
using Fault = engine::WireFault;

class StoreTest : public GameTest {
protected:
    // The second lets the tab finish opening, so that scripts and lookups right after the call
    // find its buttons.
    void OpenStore(std::string_view tab = "default")
    {
        ShopOverlay::Instance()->OpenTab(tab);
        Advance(1s);
    }
    // An edit that changes nothing still starts the game afresh, with preferences such as the kept
    // receipts surviving.
    void Restart()
    {
        Rearrange([](sandbox::World&, sandbox::Player&) {});
    }
    static PlayerDataManager& Store() { return *PlayerDataManager::Instance(); }

    /// The two clocks were read a request apart.
    void ExpectBoostersMatchSandbox()
    {
        // A copy, since looking up a missing name with [] would add it, and that must not happen
        // to the account itself.
        auto boosters = Account().boosters;
        for (const auto& [name, shown] : {std::pair{"exp", Store().XPBoosterExpirationDate()},
                                          {"drop", Store().DropBoosterExpirationDate()},
                                          {"diamond", Store().DiamondBoosterExpirationDate()}})
            EXPECT_LT(std::chrono::abs(shown - sandbox::ToTime(boosters[name])), 1s) << name;
    }

    /// A pass of that tier has just begun, on the device, on the server and in the store's tab.
    void ExpectPassJustStarted(VIPType type, std::string_view title)
    {
        EXPECT_EQ(PlayerVipManager::Instance()->vipType, type);
        // A pass lasts seven days, so more than six left means that it started now and is not an
        // older one carried on.
        EXPECT_GT(PlayerVipManager::Instance()->vipTime(), 6 * 24h);
        ExpectBoostersMatchSandbox();
        ExpectBalancesMatchSandbox();
        OpenStore("vip");
        EXPECT_EQ(TextOf("ShopOverlay/vipTitle"), title);
    }

    static constexpr std::uint64_t STARTER_COINS = 7'500'000;
    // Ends in a line break so that the next step of a script can be joined straight on.
    const std::string BUY_STARTER = "tap ShopOverlay/buyBtn[0]\ntap PurchaseSheet/buy\n";
};

TEST_F(StoreTest, ACoinPackIsCreditedWhenThePlayerConfirms)
{
    LaunchToLobby();
    const std::uint64_t before = Store().Coins();
    OpenStore();
    EXPECT_EQ(TextOf("ShopOverlay/buyBtn[0]"), "$2.99");
    EXPECT_EQ(TextOf("ShopOverlay/buyBtn[5]"), "$99.99");

    Play("tap ShopOverlay/buyBtn[1]\nuntil PurchaseSheet\nback\nwait 1");
    EXPECT_FALSE(IsOpen("PromptOverlay")) << "a cancelled purchase needs no message";
    Play(BUY_STARTER + "until RewardOverlay");
    // The coins are held back until the reward is dismissed; the balance moves when AWESOME is
    // tapped.
    EXPECT_EQ(Store().Coins(), before);
    Play("tap \"AWESOME\"\nsettle");
    EXPECT_EQ(Store().Coins(), before + STARTER_COINS);
    EXPECT_EQ(Store().PurchaseCount(), 1);
    ExpectBalancesMatchSandbox();

    Restart();
    // One request in total: the cancelled pack sent nothing, and the restart found no receipt left
    // to post.
    EXPECT_EQ(Requests("/iap/").size(), 1U);
}

TEST_F(StoreTest, ItsOldPricesStayStruckOutWhileTheLobbyUnderItMoves)
{
    LaunchToLobby();
    OpenStore();
    std::map<std::string, QRect> oldPrices;
    for (const engine::Node& price : drive::Inspector::Find("ShopOverlay/chipsText"))
        oldPrices.emplace(drive::Inspector::Texts(price).front(), PixelsOf(price));
    // With no old prices found, the check below would have nothing to compare and would pass.
    ASSERT_FALSE(oldPrices.empty());
    EXPECT_THAT(SpoiltWhilePaintedInParts(oldPrices, 10s), testing::IsEmpty());
}

class LostPurchaseTest : public StoreTest, public testing::WithParamInterface<Fault::Kind> {};

TEST_P(LostPurchaseTest, IsGrantedExactlyOnceAfterARestart)
{
    LaunchToLobby();
    const std::uint64_t before = Store().Coins();
    OpenStore();
    Spoil("/iap/", {GetParam()}, 2);
    Play(BUY_STARTER + "until PromptOverlay\nexpect \"An error occured validating your payment.\"\nsettle");
    EXPECT_FALSE(ShopOverlay::Instance()->IsPurchasing);
    EXPECT_THAT(engine::Preferences::GetString("UnjudgedReceipts"), testing::HasSubstr("order-1"));

    // The first start fails to post it too, and the last has nothing left to post.
    for (int start = 0; start < 3; ++start)
        Restart();
    // The purchase and the first start use up the two faults, the second start gets through, and
    // the third posts nothing: 1 + 1 + 1 = 3. Where just the reply was lost, the server may have
    // granted the order already, so posting it again must not add the coins twice.
    EXPECT_EQ(Requests("/iap/").size(), 3U);
    EXPECT_EQ(Account().coins, before + STARTER_COINS);
    EXPECT_EQ(Store().PurchaseCount(), 1);
    ExpectBalancesMatchSandbox();
}

INSTANTIATE_TEST_SUITE_P(Faults, LostPurchaseTest,
                         testing::Values(Fault::Kind::Refuse, Fault::Kind::LoseReply, Fault::Kind::Answer));

TEST_F(StoreTest, APurchasePaidForWhileTheGameStartsAgainIsGrantedOnce)
{
    LaunchToLobby();
    const std::uint64_t before = Store().Coins();
    OpenStore();
    // The player was away long enough for a fresh start, and pays as it begins.
    Play("tap ShopOverlay/buyBtn[0]\nuntil PurchaseSheet\naway 400\ntap PurchaseSheet/buy\nsettle");
    // Being away for 400 seconds passes the five minutes after which the game starts again, so the
    // payment arrives while the screens that asked for it are being replaced. The empty list below
    // shows that the receipt was judged and dropped.
    EXPECT_EQ(Account().coins, before + STARTER_COINS);
    ExpectBalancesMatchSandbox();
    EXPECT_EQ(engine::Preferences::GetString("UnjudgedReceipts"), "[]");

    Restart();
    EXPECT_EQ(Requests("/iap/").size(), 1U);
    ExpectBalancesMatchSandbox();
}

TEST_F(StoreTest, APassPaidForOnceTheGameHasStartedAgainStarts)
{
    LaunchToLobby();
    OpenStore("vip");
    // The player leaves the store's sheet open for long enough that the game starts again under it.
    Play(R"(tap ShopOverlay/buyVip[2]
            until PurchaseSheet
            away 400
            until LoadingOverlay
            gone LoadingOverlay
            tap PurchaseSheet/buy
            until PromptVIPOverlay
            wait 1
            expect "DAY 1"
            settle)");
    // Unlike the coin pack paid for during the restart, this payment comes once loading is over,
    // so the pass must start without the tab that ordered it.
    ExpectPassJustStarted(VIPType::GOLD, "VIP GOLD");
}

TEST_F(StoreTest, AKeptReceiptThatCannotBeReadKeepsTheOthersAndIsKeptItself)
{
    LaunchToLobby();
    const std::uint64_t before = Store().Coins();
    OpenStore();
    Spoil("/iap/", {Fault::Kind::Refuse});
    Play(BUY_STARTER + "until PromptOverlay\nsettle");
    // As another version might have left one.
    const std::string strange = R"({"playerId":7,"product":"order-0"})";
    const std::string kept = engine::Preferences::GetString("UnjudgedReceipts");
    ASSERT_THAT(kept, testing::HasSubstr("order-1"));
    // The kept text is a list such as [{...}]; dropping its first bracket lets the strange entry
    // go in front, giving [strange,{...}]. The check above makes sure that there is an entry to
    // follow the comma.
    engine::Preferences::SetString("UnjudgedReceipts", "[" + strange + "," + kept.substr(1));
    engine::Preferences::Save();

    Restart();
    EXPECT_EQ(Account().coins, before + STARTER_COINS);
    OpenStore();
    Play(BUY_STARTER + "until RewardOverlay\ntap \"AWESOME\"\nsettle");
    EXPECT_EQ(Account().coins, before + 2 * STARTER_COINS);
    // Both readable receipts are gone and the unreadable one is left exactly as written, even
    // though the list was rewritten around it.
    EXPECT_EQ(engine::Preferences::GetString("UnjudgedReceipts"), "[" + strange + "]");
    ExpectBalancesMatchSandbox();
}

TEST_F(StoreTest, AForgedReceiptFailsAndIsNotKept)
{
    LaunchToLobby();
    const std::uint64_t before = Store().Coins();
    OpenStore();
    Answer("store/checkout", R"({"TransactionID":"order-9","Payload":"e30=.00"})");
    Play(BUY_STARTER + "until PromptOverlay\nexpect \"Purchase Failed\"\nsettle");
    EXPECT_FALSE(ShopOverlay::Instance()->IsPurchasing);

    IAPManager::Instance()->Purchase("no.such.product");
    Play("until PromptOverlay\nexpect \"Purchase Failed\"\nsettle");
    Restart();
    // The single request is for the forged receipt. Its failure is final, so it is not kept as it
    // would be after a lost reply, and the unknown product adds no request of its own.
    EXPECT_EQ(Requests("/iap/").size(), 1U);
    EXPECT_EQ(Account().coins, before);
}

TEST_F(StoreTest, APurchaseThatTheStoreCannotMakeIsSaidToHaveFailed)
{
    LaunchToLobby();
    const std::uint64_t before = Store().Coins();
    OpenStore();
    Spoil("store/checkout", {Fault::Kind::Refuse});
    Play(BUY_STARTER + R"(until "Purchase failed"
                          expect PurchaseSheet "The store cannot be reached. You have not been charged."
                          tap "OK"
                          gone PurchaseSheet)");
    // A flag left set here would say that a purchase is still running after its sheet has gone.
    EXPECT_FALSE(ShopOverlay::Instance()->IsPurchasing);
    EXPECT_FALSE(IsOpen("RewardOverlay"));
    EXPECT_EQ(Account().coins, before);

    Play(BUY_STARTER + "until RewardOverlay\ntap \"AWESOME\"\nsettle");
    EXPECT_EQ(Store().Coins(), before + STARTER_COINS);
    ExpectBalancesMatchSandbox();
}

TEST_F(StoreTest, AShortCatalogueAndAStoreThatIsNotReadyDoNoHarm)
{
    Launch({.player = Player::Veteran});
    // With just a starter pack and one booster listed, the second pack button, the third drop
    // booster and the passes have no product behind them.
    Answer("/prod/purchase",
           R"({"items":[{"productId":"s","product_id":"x.coins.starter.299"},{"product_id":"x.booster"}],
                                 "config":{"shopTier":"gold"}})");
    Play("settle");
    OpenStore();
    EXPECT_FALSE(drive::Inspector::TouchPoint(drive::Inspector::Find("ShopOverlay/buyBtn[1]").at(0)));
    Play(R"(tap ShopOverlay/buyBtn[0]
            settle
            tap ShopOverlay/m_boosterToggle
            tap ShopOverlay/dropBoosterButtons[2]
            until PromptOverlay
            settle
            tap ShopOverlay/m_vipToggle
            tap ShopOverlay/buyVip[0]
            until PromptOverlay
            settle
            tap ShopOverlay/m_briefCaseToggle
            expect "UNAVAILABLE")");
    EXPECT_FALSE(ShopOverlay::Instance()->IsPurchasing);

    // Now the list of the platform's store fails instead of the game's own, so the button is there
    // but the purchase cannot go through.
    Spoil("store/products", {});
    Restart();
    OpenStore();
    Play("tap ShopOverlay/buyBtn[0]\nuntil PromptOverlay\nexpect \"Purchase Failed\"");
    EXPECT_FALSE(ShopOverlay::Instance()->IsPurchasing);
}

TEST_F(StoreTest, AGoldPassKeepsPaidBoosterTimeAndOutlastsARestart)
{
    LaunchToLobby();
    OpenStore("booster");
    Play("tap ShopOverlay/dropBoosterButtons[2]\ntap PurchaseSheet/buy\nuntil PromptOverlay\nexpect \"Your boost has "
         "been applied.\"\nsettle");
    const engine::UtcTime paidUntil = Store().DropBoosterExpirationDate();
    // The booster has about two weeks left and a pass runs for one, so a pass that simply set the
    // date would cut paid time short. The date is compared again after the pass begins.
    EXPECT_GT(paidUntil, engine::Time::UtcNow() + 13 * 24h);

    Play("tap ShopOverlay/m_vipToggle\nwait 1");
    EXPECT_EQ(TextOf("ShopOverlay/totalCoins[0]"), "2,000,000") << "each pass shows the coins of its own record";
    Play("tap ShopOverlay/vipInfo[2]\nwait 1");
    EXPECT_EQ(TextOf("ShopOverlay/initialCoinReward"), "5,000,000 COINS");
    Play("tap ShopOverlay/infoBuyBtn");
    EXPECT_TRUE(ShopOverlay::Instance()->IsPurchasing);
    Play("tap PurchaseSheet/buy\nuntil PromptVIPOverlay\nwait 1\nexpect \"DAY 1\"\nsettle");
    EXPECT_EQ(Store().DropBoosterExpirationDate(), paidUntil);
    ExpectBoostersMatchSandbox();
    ExpectBalancesMatchSandbox();

    // 4 days 19 hours into the pass leave 2 days 5 hours, shown as 2 of 7. Three days more make 7
    // days 19 hours, and the pass has expired.
    Game().App().Engine().SkipCalendar(4 * 24h + 19h);
    Restart();
    OpenStore("vip");
    EXPECT_EQ(TextOf("ShopOverlay/vipTitle"), "VIP GOLD");
    EXPECT_EQ(TextOf("ShopOverlay/daysLeft"), "2/7");

    Game().App().Engine().SkipCalendar(3 * 24h);
    Restart();
    EXPECT_TRUE(PlayerVipManager::Instance()->isShowExpire);
    OpenStore("vip");
    Spoil("/iap/", {Fault::Kind::LoseReply});
    Play("tap ShopOverlay/buyVip[1]\ntap PurchaseSheet/buy\nuntil PromptOverlay\nsettle");
    Restart();
    EXPECT_EQ(PlayerVipManager::Instance()->vipType, VIPType::SILVER) << "a pass whose reply was lost";
    ExpectBoostersMatchSandbox();
    ExpectBalancesMatchSandbox();
}

TEST_F(StoreTest, APassBoughtThroughALinkStartsAsOneBoughtInTheVipTab)
{
    LaunchToLobby();
    Game().Link("purchase", PlayerVipManager::ProductOf(VIPType::SILVER));
    Play("tap PurchaseSheet/buy\nuntil PromptVIPOverlay\nwait 1\nexpect \"DAY 1\"\nsettle");
    ExpectPassJustStarted(VIPType::SILVER, "VIP SILVER");

    Game().Link("purchase", PlayerVipManager::ProductOf(VIPType::GOLD));
    // A cancelled purchase made through a link does get a message, whereas one cancelled in the
    // shop stays silent.
    Play("until PurchaseSheet\nback\nuntil PromptOverlay\nexpect \"Purchase Failed.\"\nsettle");
    EXPECT_EQ(PlayerVipManager::Instance()->vipType, VIPType::SILVER) << "a cancelled pass changes nothing";
    ExpectBalancesMatchSandbox();
}

TEST_F(StoreTest, APassBelongsToThePlayerWhoBoughtItAndNotToTheNextOneOnTheDevice)
{
    LaunchToLobby();
    OpenStore("vip");
    Play("tap ShopOverlay/buyVip[2]\ntap PurchaseSheet/buy\nuntil PromptVIPOverlay\nsettle\nback\ngone ShopOverlay");
    const std::string buyer = Account().id;

    // A guest plays on the same device, and then the buyer again.
    Play("tap TopBarHUD/m_settingsButton\ntap SettingsOverlay/FacebookLoginButton\nsettle");
    ASSERT_NE(Account().id, buyer);
    // The pass is tied to the account, so the guest has no time left while the buyer's pass is
    // still running.
    EXPECT_LE(PlayerVipManager::Instance()->vipTime(), 0s);
    OpenStore("vip");
    EXPECT_TRUE(Shows("ShopOverlay/buyVip[0]")) << "the guest can buy a pass of their own";
    EXPECT_FALSE(Shows("ShopOverlay/vipTitle"));
    Play("back\ngone ShopOverlay");

    Play("tap TopBarHUD/m_settingsButton\ntap SettingsOverlay/FacebookLoginButton\ntap \"Vera Sterling\"\nsettle");
    ASSERT_EQ(Account().id, buyer);
    // Coming back as the buyer must not look like a pass that ran out while the guest was playing.
    EXPECT_FALSE(PlayerVipManager::Instance()->isShowExpire);
    OpenStore("vip");
    EXPECT_EQ(TextOf("ShopOverlay/vipTitle"), "VIP GOLD");
}

/// A pass bought in New York a few days before the clocks change there.
struct PassAcrossAClockChange {
    std::string name;
    engine::UtcTime bought;
};

class APassAcrossAClockChange : public StoreTest, public testing::WithParamInterface<PassAcrossAClockChange> {};

TEST_P(APassAcrossAClockChange, LastsSevenDaysToTheHour)
{
    const engine::LocalTimeZone zone("America/New_York");
    Launch({.player = Player::Veteran, .calendar = GetParam().bought});
    Play("settle");
    OpenStore("vip");
    Play("tap ShopOverlay/buyVip[0]\ntap PurchaseSheet/buy\nuntil PromptVIPOverlay\nsettle");
    const engine::UtcTime ends = engine::Time::UtcNow() + 7 * 24h;

    // The margins of half an hour catch an error of one hour either way. Seven calendar days in
    // New York last 167 hours in spring, so a pass counted by local dates would already be over
    // here; in autumn they last 169, and it would still be running at the later check.
    Game().App().Engine().SkipCalendar(ends - 30min - engine::Time::UtcNow());
    Restart();
    EXPECT_TRUE(PlayerVipManager::Instance()->isVIP);
    EXPECT_GT(PlayerVipManager::Instance()->vipTime(), 20min);
    EXPECT_LE(PlayerVipManager::Instance()->vipTime(), 30min);

    Game().App().Engine().SkipCalendar(ends + 30min - engine::Time::UtcNow());
    Restart();
    EXPECT_FALSE(PlayerVipManager::Instance()->isVIP);
    EXPECT_TRUE(PlayerVipManager::Instance()->isShowExpire);
}

// New York is five hours behind the universal clock before the change in March and four before the
// one in November, so noon is 17h and 16h.
INSTANTIATE_TEST_SUITE_P(StoreTest, APassAcrossAClockChange,
                         testing::Values(
                             // Noon before the clocks go forward on 14 March, and before they go back on 7 November.
                             PassAcrossAClockChange{"Spring", std::chrono::sys_days(2027y / 3 / 12) + 17h},
                             PassAcrossAClockChange{"Autumn", std::chrono::sys_days(2027y / 11 / 5) + 16h}),
                         [](const auto& info) { return info.param.name; });

TEST_F(StoreTest, BriefcasesCheckLevelAndBalanceAndGrantWhatTheServerPicked)
{
    LaunchToLobby();
    const std::string buyBronze = "tap ShopOverlay/buyBriefcase[0]\ntap GachaConfirmOverlay/m_btnBuy\n";
    // Restarts with the given level and coins and reopens the tab. Level 4 with enough coins tests
    // the level, level 5 with one coin too few tests the balance, and level 5 with exactly 250,000
    // tests the purchase itself.
    const auto arrange = [this](int level, std::uint64_t coins) {
        Rearrange([=](sandbox::World&, sandbox::Player& player) {
            std::tie(player.level, player.coins) = std::tie(level, coins);
        });
        OpenStore("briefcase");
    };
    arrange(4, 250'000);
    Play("tap ShopOverlay/buyBriefcase[0]\nuntil PromptOverlay\nexpect \"You need to be level 5 in order to purchase a "
         "briefcase.\"");
    Play("settle\ntap ShopOverlay/m_boosterToggle");
    EXPECT_FALSE(drive::Inspector::TouchPoint(drive::Inspector::Find("ShopOverlay/diamondBoosterButtons").at(0)));
    arrange(5, 249'999);
    Play(buyBronze + "until PromptOverlay\nexpect \"Purchase failed, insufficient coins to make purchase.\"");

    arrange(5, 250'000);
    Spoil("case-bronze", {});
    Play(buyBronze + "until PromptOverlay\nexpect \"Something went wrong, please try again.\"\nsettle");
    EXPECT_EQ(Store().Coins(), 250'000U);
    Play(buyBronze + "settle\ntap ShopOverlay/buyBriefcase[2]\ntap GachaConfirmOverlay/m_btnBuy\nback\nsettle");
    ExpectBalancesMatchSandbox();

    const auto owned = std::pair(Store().FurnitureCount(), Store().Diamonds());
    // What the device added by itself must equal what it holds after a restart.
    Restart();
    EXPECT_EQ(std::pair(Store().FurnitureCount(), Store().Diamonds()), owned);
}

TEST_F(StoreTest, AMysteryGiftPaysOnce)
{
    LaunchToLobby();
    EditAccount([](sandbox::World&, sandbox::Player& player) { player.mysteryGifts = {30}; });
    // The popup is opened by hand both times, so the account's own record of gifts is what lets
    // the first claim through and stops the second.
    const auto claim = [this] {
        MysteryGiftUnlockPopupOverlay::Instance()->Open({.show = true, .config = {5, 20, 50}});
        Play("tap MysteryGiftUnlockPopupOverlay/m_collectButton");
    };
    claim();
    Play("wait 1\nexpect \"SILVER BRIEFCASE\"\nsettle");
    ExpectBalancesMatchSandbox();
    claim();
    Play("until PromptOverlay\nexpect \"Mystery Gift\"\ngone MysteryGiftUnlockPopupOverlay");
}

TEST_F(StoreTest, TheDormantScreensWork)
{
    LaunchToLobby();
    const std::uint64_t before = Store().Coins();
    LinkData link("1", ApplinkType{});
    // 2500 coins times 4 make the 10,000 expected below.
    link.ShareData("coins", "2500", "4");
    bool closed = false;
    FreeCoinsOverlay::Instance()->OpenReward({ApplinkType{}, "2500"}, link, [&] { closed = true; });
    Play("wait 1\nexpect \"x4\"\ntap FreeCoinsOverlay/m_btnOkay");
    EXPECT_TRUE(closed);
    EXPECT_EQ(Store().Coins(), before + 10'000);

    CollectCoinOverlay::Instance()->Open();
    Play("tap CollectCoinOverlay/m_btnClose\ngone CollectCoinOverlay");
    VIPTableOverlay::Instance()->Open();
    Play("tap VIPTableOverlay/m_btnClose\ngone VIPTableOverlay");
    PromptVIPOverlay::Instance()->OpenExpire(VIPType::SILVER);
    Play("wait 1\nexpect \"Refresh it at the shop!\"\ntap \"SHOP\"\nsettle");

    AdButton* button = engine::Instantiate<AdButton>(Canvas::AppRoot());
    button->WatchAd();
    Play("settle");
    EXPECT_TRUE(button->Root().Child("m_adBtn").GetBool("used"));

    IAPBundleManager::Create();
    IAPBundleManager::Instance()->OnClickBuyBundle(
        {{"productID", "com.zadarezidevu.slots.bundle1"}, {"coinsAwarded", "5"}});
    Play("expect \"Purchase Failed.\"");
    // The failed bundle must not pay its 5 coins, so the balance is still the one left by the
    // link's reward.
    EXPECT_EQ(Store().Coins(), before + 10'000);
}

} // namespace
} // namespace game
