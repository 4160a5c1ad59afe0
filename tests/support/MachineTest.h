#pragma once

#include "game/slots/hud/SlotsHUD.h"
#include "game/slots/spin/SlotsGameController.h"
#include "sandbox/slots/Spin.h"
#include "support/GameTest.h"

namespace game {

/// Plays a machine on spins of the test's choosing. Screens are in the letters of `sandbox::slots::ParseScreen`.
class MachineTest : public GameTest {
protected:
    static constexpr const char* LOSS = "D7S LPA QJT D7S LPA";
    /// Three jacks on the middle line.
    static constexpr const char* SMALL_WIN = "DJS LJA QJT D7S LPA";
    static constexpr const char* BIG_WIN = "DDS DDA QDT DDS LDA";
    static constexpr const char* BONUS_GAME = "B7S LBA QJT D7S LPB";
    static constexpr const char* FREE_SPINS = "F7S LFA QJF D7S LPA";
    static constexpr const char* PRIZE = "D1S L1A Q1T D1S L1A";
    /// In the address of every spin.
    static constexpr const char* SPIN = "/slots/";

    /// Launches as the veteran, far from the next level, and enters the machine.
    void LaunchToMachine(int chapter = Theme::ZadarezIdevu.Chapter(), const engine::Json& configuration = {});
    /// By the lobbies' own road. It returns when the machine is ready, or has failed to open.
    void Enter(int chapter, std::optional<ActiveTournamentDataModel> tournament = {});
    void Force(std::initializer_list<const char*> screens);
    /// Forces the screen and taps the spin button.
    void Spin(const char* screen);

    static SlotsGameController& Machine() { return *SlotsGameController::Instance(); }
    static SlotsHUD& Hud() { return *SlotsHUD::Instance(); }
};

} // namespace game
