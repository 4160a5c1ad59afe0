#pragma once

#include "sandbox/core/Call.h"
#include "sandbox/slots/Maths.h"

namespace sandbox::slots {

const std::vector<Machine>& Machines(World& world);
/// Null when there is none. By its identifier or its short code, in any letter case.
const Machine* FindMachine(World& world, std::string_view name);

/// Decides the screen of a coming spin, in the letters of `ParseScreen`. Spins take the forced screens in order.
void ForceSpin(World& world, std::string_view letters);
/// What the last spin of any player came to: its "lineWin", its "featureWin" and its "bonusWin".
Json LastSpin(World& world);

} // namespace sandbox::slots
