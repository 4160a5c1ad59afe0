/*
 * Puts a player at the largest balance that a number type can hold, lets more come in, and checks
 * that the amount stops at the top in the sandbox's account and in the game alike. Coins are tried
 * with a big win, diamonds with a level-up, and sweepstakes entries by adding to the pools
 * directly.
 */
#include "game/lobby/settings/RateOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "sandbox/competitions/Competitions.h"
#include "support/MachineTest.h"

namespace game {
namespace {

class LargeBalance : public MachineTest {};

TEST_F(LargeBalance, AWinAtTheTopOfWhatARepliesBalanceCarriesStopsThereAndTheSpinPlaysOut)
{
    // The greatest signed value, although the coins are counted here in an unsigned type that
    // could go on past it.
    constexpr std::uint64_t MOST = std::numeric_limits<std::int64_t>::max();
    LaunchToLobby();
    Rearrange([](sandbox::World&, sandbox::Player& player) {
        player.coins = MOST - 100;
        // A level-up would add a prize of its own, so the next level is put far out of reach.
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

// Diamonds and entries are 32-bit on the wire: a player at the top of either keeps the top, not a negative number.
TEST_F(LargeBalance, DiamondsAndEntriesAtTheirTopStayThereWhenMoreCome)
{
    // Static because EXPECT_EQ takes it by reference inside a lambda that captures nothing.
    static constexpr int MOST = std::numeric_limits<int>::max();
    LaunchToLobby();
    RearrangeToLevelUpFrom(13);
    EditAccount([](sandbox::World&, sandbox::Player& player) { player.diamonds = MOST; });
    RateOverlay::Instance()->rated = true;
    Enter(Theme::ZadarezIdevu.Chapter());

    Spin(LOSS);
    Play("until LevelUpOverlay\ntap LevelUpOverlay/m_collectBtn\nsettle");
    EXPECT_EQ(Account().level, 14);
    EXPECT_EQ(Account().diamonds, MOST);
    ExpectBalancesMatchSandbox();

    EditAccount([](sandbox::World& world, sandbox::Player& player) {
        // This first call serves to learn the ids of the pools, whose entries are then set to two
        // below the top.
        for (const auto& pool : sandbox::AddSweepstakesEntries(world, player, "HOUSE", 1))
            player.Section("sweepstakes")[pool["gameId"].get<std::string>()] = MOST - 2;
        // Five more would pass the top by three, so each pool must report the top itself.
        const engine::Json pools = sandbox::AddSweepstakesEntries(world, player, "HOUSE", 5);
        // Without a pool the loop below would pass without having compared anything.
        ASSERT_FALSE(pools.empty());
        for (const auto& pool : pools)
            EXPECT_EQ(pool["totalEntries"], MOST) << pool["gameId"];
    });
}

} // namespace
} // namespace game
