/*
 * Checks the player's stored data, the slot catalogue and the ranking table by feeding them odd,
 * short or failed replies and reading back what they kept. Replies are arranged before the load
 * that will ask for them, since Answer and Spoil act on requests still to come. Settling the game
 * then lets the load and its prompts finish before the managers are read.
 */
#include "game/player/data/PlayerDataManager.h"
#include "game/player/dormant/PlayerRankingManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using PlayerDataTest = GameTest;

TEST_F(PlayerDataTest, EntriesMergeByPoolAndTellOnlyTheTopBars)
{
    Launch();
    Play("until ClickWrapOverlay");
    PlayerDataManager& player = *PlayerDataManager::Instance();
    ASSERT_TRUE(player.ExtractDownloadUserData({{"clickwrapLastUpdatedReadable", "2030-01-01T00:00:00Z"}}));
    std::vector<std::string> told;
    player.UpdateDailyEntries.Subscribe(this, [&](const std::string& code) { told.push_back(code); });

    // The four totals differ by one, so a sum shows which pool it came from.
    const auto pools = [](int total) {
        return PlayerDataManager::EntryPools{{{}, "a", 0, total, "ALL_HUD_ENTRIES"},
                                             {{}, "m", 0, total + 1, "MULTI_HUD_ENTRIES"},
                                             {{}, "q", 0, total + 2, "M01_QUIET"},
                                             {{}, "s", 0, total + 3, "M01_HUD_ENTRIES"}};
    };
    // New pools are told of as they come, as are changed ones.
    player.SetEntries(pools(10));
    EXPECT_THAT(told, testing::ElementsAre("ALL_HUD_ENTRIES", "MULTI_HUD_ENTRIES", "M01_HUD_ENTRIES"));
    told.clear();
    player.SetEntries(pools(20));
    player.AddEntries(5);
    EXPECT_THAT(told, testing::ElementsAre("ALL_HUD_ENTRIES", "MULTI_HUD_ENTRIES", "M01_HUD_ENTRIES", ""));
    // The last pool was replaced, not added to: its 20 + 3 entries and the 5 added later make 28.
    EXPECT_EQ(player.DailyEntries(), 28);
    EXPECT_EQ(player.DisplayEntries().size(), 2U);

    player.MinusCoins(1);
    player.MinusDiamonds(3);
    // Coins are unsigned and end at zero instead of wrapping round to a huge number; diamonds are
    // signed and do go negative.
    EXPECT_EQ(std::pair(player.Coins(), player.Diamonds()), std::pair(std::uint64_t{0}, -3));
    EXPECT_EQ(player.UnlockedMachines().size(), 2U);
}

TEST_F(PlayerDataTest, TheCatalogueIsSortedAndToleratesShortLists)
{
    Launch({.player = Player::Veteran});
    Answer("category=slots", R"({"status":true,"data":[
        {"theme":"Machine07","type":"normal","index":3,"unlockLevels":[40,50]},
        {"theme":"machine05","type":"stickywild","index":1,"unlockLevels":[41]},
        {"theme":"Machine02","type":"cumulative","index":1}]})");
    Play("settle");
    const SlotsDataManager& catalogue = *SlotsDataManager::Instance();
    // For machine 7 the list {0, 1} reads as category 0 locked and category 1 unlocked; category 2
    // lies past its end and counts as locked.
    PlayerDataManager::Instance()->SetUnlockedMachines({{{0, 1}, 7}});

    EXPECT_EQ(catalogue.GetSlotFromIndex(1)->type, ThemeType::StickyWild);
    EXPECT_EQ(catalogue.GetSlotFromTheme(Theme::Machine05), nullptr);
    // Sorting by index puts Machine07 last, and 50 is the second level in its list. The two other
    // entries have no second level, so the search has to pass them by.
    EXPECT_EQ(catalogue.GetSlotFromUnlockLevel(50, 1), &catalogue.Slots().back());
    EXPECT_TRUE(catalogue.IsNewSlotUnlocked(41));
    EXPECT_FALSE(catalogue.IsNewSlotUnlocked(40));
    EXPECT_TRUE(catalogue.IsMachineCategoryUnlocked(7, 1));
    EXPECT_FALSE(catalogue.IsMachineCategoryUnlocked(7, 0) || catalogue.IsMachineCategoryUnlocked(7, 2));
}

TEST_F(PlayerDataTest, AFailedCatalogueOffersAReload)
{
    Launch({.player = Player::Veteran});
    Spoil("category=slots", {});
    Play("until NoInternetOverlay\nexpect \"SLOTS INIT FAILURE\"\nsettle");
    EXPECT_EQ(SlotsDataManager::Instance()->Slots().size(), 22U);
    ExpectBalancesMatchSandbox();
}

TEST_F(PlayerDataTest, RankingTitlesFollowTheLevel)
{
    LaunchToLobby();
    PlayerRankingManager& ranking = *PlayerRankingManager::Instance();
    Spoil("category=ranking", {});
    ranking.LoadRankingTable();
    Play("until NoInternetOverlay\nsettle");
    EXPECT_EQ(ranking.GetRankingTitle(), "");
    EXPECT_FALSE(ranking.GetRankingSprite());

    ranking.LoadRankingTable();
    Game().WaitUntil([&] { return ranking.DoneLoading; }, "the table");
    // Level 10 is where the second title starts. A level of -1 is not taken for one below the
    // first rank: it gives a different title from 0.
    for (const auto& [level, title] :
         {std::pair{0, "Newcomer"}, {9, "Newcomer"}, {10, "Lucky Regular"}, {-1, "Rising Star"}})
        EXPECT_EQ(ranking.GetRankingTitle(level), title);
    EXPECT_THAT(ranking.GetRankingSprite(10).Url(), testing::HasSubstr("Ranking/Lucky_Regular"));

    // A refusal by the backend keeps the table that was loaded.
    Answer("category=ranking", R"({"error":"refused"})");
    ranking.LoadRankingTable();
    Play("wait 1\nsettle");
    EXPECT_EQ(ranking.GetRankingTitle(10), "Lucky Regular");
    EXPECT_FALSE(Shows("NoInternetOverlay"));
}

} // namespace
} // namespace game
