#pragma once

#include "game/competitions/tournaments/TournamentModels.h"
#include "game/framework/Framework.h"

namespace game {

/// How a lobby wants a machine entered.
struct MachineEntry {
    int chapter = 0;
    /// A tournament is entered without tap sound or advert, at its own bet category, and shows a download's progress.
    std::optional<ActiveTournamentDataModel> tournament;
    /// Runs once the machine's bundle is unpacked.
    Action onLoaded;
    /// Runs last, when the machine is opening: the lobby closes itself here.
    Action onEntered;
};

/// The one way into a machine. The lobby starts it as a routine of its own. It downloads the bundle when needed; when
/// that fails, the player has been told and stays in the lobby.
Routine EnterMachine(MachineEntry entry);

/// Closes the machine and its HUD, where they exist.
void CloseMachine();

} // namespace game
