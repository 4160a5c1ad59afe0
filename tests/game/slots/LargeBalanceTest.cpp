#include "game/lobby/settings/RateOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "support/MachineTest.h"

namespace game {
namespace {

class LargeBalance : public MachineTest {};

TEST_F(LargeBalance, AWinAtTheTopOfWhatARepliesBalanceCarriesStopsThereAndTheSpinPlaysOut)
{
    constexpr std::uint64_t MOST = std::numeric_limits<std::int64_t>::max();
    LaunchToLobby();
    Rearrange([](sandbox::World&, sandbox::Player& player) {
        player.coins = MOST - 100;
        player.expNextLevel = 1'000'000'000;
    });
    RateOverlay::Instance()->rated = true;
    Enter(Theme::ZadarezIdevu.Chapter());

    Spin(BIG_WIN);
    Play("settle");
    EXPECT_FALSE(IsOpen("NoInternetOverlay"));
    EXPECT_GT(Machine().WinningLines().size(), 0U);
    EXPECT_EQ(Account().coins, MOST);
    ExpectBalancesMatchSandbox();
}

} // namespace
} // namespace game
