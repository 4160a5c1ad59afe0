#pragma once

#include "game/competitions/prizes/SweepstakesModels.h"

#include <span>

namespace game {

/// Who shows a prize or a countdown; each writes them a little differently.
enum class PrizeStyle { Sweep, TournamentRow, TournamentHud };

/// The best of the prizes in words: a named one, else entries, coins or diamonds, else "???".
std::string PrizeString(std::span<const PrizeAmounts> prizes, PrizeStyle style);
std::string GetPrizeString(const SweepstakesDataModel& sweep);

} // namespace game
