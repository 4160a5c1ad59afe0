/*
 * Runs the reward popups over a live machine and checks the credited coins and diamonds. The first
 * test opens one popup on top of another without letting a frame pass between, so a reward still
 * on show has to be credited when the next takes its place. The second starts the game afresh
 * beneath an open advert and then compares the bar with the sandbox, which holds the true account.
 * Both launch to a machine first, because the popups hold back its play while they are up.
 */
#include "game/designhome/collections/CollectiblesManager.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/player/rewards/PopUpOverlay.h"
#include "game/player/rewards/RewardData.h"
#include "game/player/rewards/RewardOverlay.h"
#include "support/MachineTest.h"

namespace game {
namespace {

using RewardPopups = MachineTest;

TEST_F(RewardPopups, CreditWhatTheyShowOnceAndLoseNoRewardToTheNext)
{
    LaunchToMachine();
    const PlayerDataManager& player = *PlayerDataManager::Instance();
    const std::uint64_t coins = player.Coins();
    const int diamonds = player.Diamonds();

    // The second opening comes before any frame has run. The 700 coins must be credited although
    // the popup now shows only the 5 diamonds.
    RewardOverlay::Instance()->Open("CLAIM", "YOUR REWARD:", 700);
    RewardOverlay::Instance()->Open("CLAIM", "YOUR REWARD:", 0, 5);
    EXPECT_FALSE(Shows("RewardOverlay/coinRewardGO"));
    Play("settle");
    EXPECT_EQ(player.Coins(), coins + 700);
    EXPECT_EQ(player.Diamonds(), diamonds + 5);

    const int completed = CollectiblesManager::Instance()->GetCollectionCompleted(CollectiblesType::Stones);
    PopUpOverlay::Instance()->OpenCollection(CollectiblesType::Stones, 1'000);
    Play("expect PopUpOverlay/titleTxt Gems");
    EXPECT_TRUE(Machine().IsInBonusOverlay());
    // Replaces the collection popup while it is open: both prizes of 1'000 must arrive, yet the
    // collection is completed only once.
    PopUpOverlay::Instance()->OpenSuccess(1'000);
    Play("gone PopUpOverlay");
    EXPECT_EQ(player.Coins(), coins + 700 + 2'000);
    EXPECT_EQ(CollectiblesManager::Instance()->GetCollectionCompleted(CollectiblesType::Stones), completed + 1);
    EXPECT_FALSE(Machine().IsInBonusOverlay());

    EXPECT_EQ(RewardData({}, " 12").GetValue<int>(), 12);
    EXPECT_FALSE(RewardData({}, "many").GetValue<int>());
}

// An advert stays on screen when the game starts again under it after five minutes away. The doubling that the
// server grants once it has been watched must still reach the bar, though the popup that asked for it has gone.
TEST_F(RewardPopups, ADoublingWatchedAcrossAFreshStartIsStillCredited)
{
    LaunchToMachine();
    for (const auto& [screen, button] :
         {std::pair{BIG_WIN, "BigWinOverlay/m_doubleReward"}, {LOSS, "LevelUpOverlay/m_newAdButton"}}) {
        SCOPED_TRACE(button);
        // The first round ends at the main menu, so the second has to enter a machine again.
        if (!SlotsHUD::IfOpen())
            Enter(Theme::ZadarezIdevu.Chapter());
        if (screen == LOSS)
            EditAccount([](sandbox::World&, sandbox::Player& player) { player.expNextLevel = player.exp + 1; });
        Spin(screen);
        Play(fmt::format("tap {}\nuntil AdvertSheet", button));
        Game().App().Engine().SetFocused(false);
        // Six minutes out of focus pass the five-minute limit, so the return of focus starts the
        // game afresh while the advert stays.
        Game().App().Engine().SkipCalendar(6min);
        Game().App().Engine().SetFocused(true);
        Play("until MainMenuOverlay\ngone LoadingOverlay\ntap AdvertSheet/done\nsettle");
        EXPECT_FALSE(SlotsHUD::IfOpen());
        ExpectBalancesMatchSandbox();
    }
}

} // namespace
} // namespace game
