#pragma once

#include "game/slots/machine/SlotSymbol.h"

namespace game {

/// What decides when a reel stops.
struct SpinningReel {
    bool hasBonus = false;
    bool hasScatter = false;
    /// The passes that it ran while waiting for the server.
    int waitingPasses = 0;
};

/// The passes that each reel still runs, so that they stop from left to right and hold back while a feature builds.
std::array<int, REEL_COUNT> PassesBeforeStop(const std::array<SpinningReel, REEL_COUNT>& reels);

} // namespace game
