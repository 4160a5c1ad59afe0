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
    // A run that signs out goes on as a new guest, for whom the home is locked, and may sign in as the veteran again.
    // It owes the home only if it pressed the home's button while the home was open to it, before the press and still
    // at the next input: an input is told before it is made, and a sign-out just before it may take effect in between.
    const auto homeIsOpen = [] { return PlayerDataManager::Instance()->Level() >= TopBarHUD::DESIGN_HOME_LEVEL; };
    bool pressedTheButtonOfAnOpenHome = false;
    bool pressedItJustNow = false;
    ASSERT_NO_THROW(seen = Game().Monkey(inputs, [&](const drive::Driver::MonkeyInput& input) {
        pressedTheButtonOfAnOpenHome |= std::exchange(pressedItJustNow, false) && homeIsOpen();
        pressedItJustNow = input.pressesIt && input.target == "MainMenuOverlay/designHomeButton" && homeIsOpen();
    })) << drive::Inspector::Describe();
    pressedTheButtonOfAnOpenHome |= pressedItJustNow && homeIsOpen();
    if (pressedTheButtonOfAnOpenHome)
        EXPECT_THAT(seen, testing::Contains("DesignHomeOverlay")) << "The home's button was pressed in vain";
    if (IsSoak() && isVeteran)
        EXPECT_THAT(seen, testing::IsSupersetOf({"SlotsHUD", "ShopOverlay", "TournamentLobby",
                                                 "SweepstakesLobbyCarousel", "LeaderboardsOverlay", "InboxOverlay",
                                                 "CollectionOverlay", "SettingsOverlay", "NewsFeedOverlay"}));
}

INSTANTIATE_TEST_SUITE_P(Soak, Monkey, testing::Range(1, IsSoak() ? 41 : 5), testing::PrintToStringParamName());

} // namespace
} // namespace game
