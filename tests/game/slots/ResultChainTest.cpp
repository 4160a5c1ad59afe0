// Several screens that one spin brings, one after the other.
#include "game/framework/startup/LoadingIndicatorOverlay.h"
#include "game/lobby/settings/RateOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/player/rewards/LevelUpOverlay.h"
#include "game/slots/bonus/ResultOverlay.h"
#include "support/MachineTest.h"

namespace game {
namespace {

class ResultChain : public MachineTest {
protected:
    /// The next spin reaches the level after this one.
    void LevelUpAfter(int level)
    {
        EditAccount([level](sandbox::World&, sandbox::Player& player) {
            player.level = level;
            player.expNextLevel = player.exp + 1;
        });
    }

    void SettleAndCompare()
    {
        Play("settle");
        ExpectBalancesMatchSandbox();
        EXPECT_FALSE(Machine().IsInBonusOverlay());
    }
};

// The pick game's panel that names the prize goes by itself, and what comes next waits for it.
TEST_F(ResultChain, TheNextScreenWaitsForThePickGamesResultToGo)
{
    struct Case {
        const char* screen;
        bool levelsUp;
        const char* next;
    };
    LaunchToMachine();
    for (const auto& [screen, levelsUp, next] :
         {Case{"BFS LBF QFT D7S LPB", false, "AdditionalSpinOverlay"}, Case{BONUS_GAME, true, "LevelUpOverlay"}}) {
        SCOPED_TRACE(next);
        if (levelsUp)
            LevelUpAfter(PlayerDataManager::Instance()->Level());
        Force({screen, LOSS, LOSS, LOSS, LOSS, LOSS});
        Game().Tap("SlotsHUD/m_spinButton");
        Play(R"(tap MinigameGameOverlay/m_minigameItems[0]
                tap MinigameGameOverlay/m_minigameItems[4]
                tap MinigameGameOverlay/m_minigameItems[9]
                until ResultOverlay)");
        Game().WaitUntil([next] { return IsOpen(next); }, next);
        EXPECT_FALSE(ResultOverlay::Exist());
        if (levelsUp)
            Play("tap LevelUpOverlay/m_collectBtn");
        SettleAndCompare();
    }
}

// While the level-up's doubled coins are being confirmed, the back key would close the popup with them.
TEST_F(ResultChain, TheBackKeyWaitsForTheBusyIndicator)
{
    LaunchToMachine();
    LevelUpAfter(30);
    Spin(LOSS);
    Play("tap LevelUpOverlay/m_newAdButton\ntap AdvertSheet/done\nuntil LoadingIndicatorOverlay\nback");
    Game().WaitUntil([] { return !LoadingIndicatorOverlay::IfOpen(); }, "the confirmation");
    const LevelUpOverlay* popup = LevelUpOverlay::IfOpen();
    ASSERT_TRUE(popup && !popup->IsClosing());
    Play("expect LevelUpOverlay/m_prizeText 680K\ntap LevelUpOverlay/m_collectBtn");
    SettleAndCompare();
}

// The back key collects the level-up's prize as COLLECT does. Level 5 brings a mystery gift and then the room's
// tutorial, and the machine takes the spin's balances only when they are over: closed without its prize, the popup left
// the coins and diamonds shown short of it all that while. A second press, as the coins fly, adds nothing more.
TEST_F(ResultChain, TheBackKeyCollectsTheLevelUp)
{
    LaunchToLobby();
    Rearrange([](sandbox::World&, sandbox::Player& player) {
        player.level = 4;
        player.expNextLevel = player.exp + 1;
    });
    RateOverlay::Instance()->rated = true;
    Enter(Theme::ZadarezIdevu.Chapter());
    Spin(LOSS);
    Play("until LevelUpOverlay\nwait 2\nback\nback\nuntil MysteryGiftUnlockPopupOverlay\nwait 2");
    ExpectBalancesMatchSandbox();
}

// Level 14 brings a free booster and a new machine, whose popups come one after the other. Free spins won on the way
// wait for both.
TEST_F(ResultChain, FreeSpinsWaitForTheNewMachinesPopupAfterTheFreeBooster)
{
    LaunchToLobby();
    RearrangeToLevelUpFrom(13);
    RateOverlay::Instance()->rated = true;
    Enter(Theme::ZadarezIdevu.Chapter());
    Force({FREE_SPINS, LOSS, LOSS, LOSS, LOSS, LOSS});
    Game().Tap("SlotsHUD/m_spinButton");
    Play("tap LevelUpOverlay/m_collectBtn\ntap SpecialOfferOverlay/freeBtn\nuntil ThemePopupOverlay\nwait 3");
    EXPECT_TRUE(Machine().IsInBonusOverlay());
    EXPECT_EQ(Machine().FreeSpinCounter(), 5);

    Play("tap ThemePopupOverlay/m_btnClose");
    SettleAndCompare();
    EXPECT_EQ(Machine().FreeSpinCounter(), 0);
}

} // namespace
} // namespace game
