// Several screens that one spin brings, one after the other.
#include "game/framework/startup/LoadingIndicatorOverlay.h"
#include "game/player/rewards/LevelUpOverlay.h"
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

} // namespace
} // namespace game
