#pragma once

#include "sandbox/core/World.h"

/// What a spin brings beside its win. `data` is that of the spin's reply.
namespace sandbox::slots {

std::int64_t ExperienceToComplete(World& world, int level);
/// Grants the experience of a bet, and the rewards of a level that it completes.
void GainExperience(World& world, Player& player, std::int64_t bet, Json& data);
/// The sweepstakes entries that a bet earns; mostly none.
int DrawEntries(World& world, std::int64_t bet);
/// Diamonds, furniture and collectibles.
void DrawDrops(World& world, Player& player, Json& data);

} // namespace sandbox::slots
