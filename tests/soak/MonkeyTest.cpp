#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/data/PlayerDataManager.h"
#include "support/GameTest.h"
#include "support/Soak.h"

namespace game {
namespace {

struct Monkey : GameTest, testing::WithParamInterface<int> {};

TEST_P(Monkey, FindsNoCrashAndNoDeadEnd)
{
    const int seed = GetParam();
    const bool isVeteran = seed % 2 == 0;
    const int inputs = IsSoak() ? 2500 : 200;
    SCOPED_TRACE(fmt::format("Replay it with: echo monkey {} | stellon-drive --player {} --seed {} -", inputs,
                             isVeteran ? "veteran" : "new", seed));

    Launch({.player = isVeteran ? Player::Veteran : Player::New, .seed = static_cast<std::uint64_t>(seed)});
    std::set<std::string> seen;
    ASSERT_NO_THROW(seen = Game().Monkey(inputs)) << drive::Inspector::Describe();
    if (IsSoak() && isVeteran) {
        std::set<std::string> areas{
            "SlotsHUD",     "ShopOverlay",       "TournamentLobby",   "SweepstakesLobbyCarousel", "LeaderboardsOverlay",
            "InboxOverlay", "DesignHomeOverlay", "CollectionOverlay", "SettingsOverlay",          "NewsFeedOverlay"};
        // A run that signs out goes on as a new guest, for whom the home is still locked.
        if (PlayerDataManager::Instance()->Level() < TopBarHUD::DESIGN_HOME_LEVEL)
            areas.erase("DesignHomeOverlay");
        EXPECT_THAT(seen, testing::IsSupersetOf(areas));
    }
}

INSTANTIATE_TEST_SUITE_P(Soak, Monkey, testing::Range(1, IsSoak() ? 41 : 5), testing::PrintToStringParamName());

} // namespace
} // namespace game
