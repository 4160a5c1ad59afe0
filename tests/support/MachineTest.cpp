/*
 * Brings the veteran from the lobby into a slot machine and decides what its spins show. Screens
 * are queued in the sandbox, and the game then asks for its spin as usual.
 */
#include "support/MachineTest.h"

#include "game/framework/startup/GameLoader.h"
#include "game/lobby/machines/MachineEntry.h"
#include "game/lobby/machines/ThemesOverlay.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/lobby/settings/RateOverlay.h"

namespace game {

void MachineTest::LaunchToMachine(int chapter, const engine::Json& configuration)
{
    LaunchToLobby(configuration);
    RateOverlay::Instance()->rated = true;
    // Puts the next level out of reach, so that no level-up popup interrupts a test's spins.
    EditAccount([](sandbox::World&, sandbox::Player& player) { player.expNextLevel = 1'000'000'000; });
    Enter(chapter);
}

void MachineTest::Enter(int chapter, std::optional<ActiveTournamentDataModel> tournament)
{
    const auto closeLobby = [] {
        if (auto* lobby = MainMenuOverlay::Exist())
            lobby->Close();
        if (auto* machines = ThemesOverlay::Exist())
            machines->Close();
    };
    const auto entry = GameLoader::Instance()->StartRoutine(
        EnterMachine({.chapter = chapter, .tournament = std::move(tournament), .onEntered = closeLobby}));
    // Success needs both the routine ended and the loading screen gone; the overlay for a lost
    // connection ends the wait too, so a test can examine a failed entry.
    Game().WaitUntil([&] { return IsOpen("NoInternetOverlay") || (!entry.IsRunning() && !IsOpen("LoadingOverlay")); },
                     "the machine");
}

void MachineTest::Force(std::initializer_list<const char*> screens)
{
    Sandbox().Run([&](sandbox::World& world) {
        for (const char* screen : screens)
            sandbox::slots::ForceSpin(world, screen);
    });
}

void MachineTest::Spin(const char* screen)
{
    // Forced before the tap, because the tap sets off the request that uses it.
    Force({screen});
    Game().Tap("SlotsHUD/m_spinButton");
}

} // namespace game
