/*
 * Holds the bet steps and the pay lines, neither of them constant, and hands out the steps by
 * category.
 */
#include "game/slots/machine/SlotsConstants.h"

namespace game::SlotsConstants {

std::vector<std::vector<std::uint64_t>> SLOTS_BET_VALUES{
    {1000, 2500, 5000, 7500, 10000, 15000, 25000, 50000, 75000, 100000, 125000, 150000, 175000, 200000},
    {200000, 300000, 400000, 500000, 750000, 1000000, 1500000, 2000000, 2500000, 3000000, 4000000, 5000000, 7500000,
     10000000},
    {5000000, 6000000, 7000000, 8000000, 9000000, 10000000, 12500000, 15000000, 20000000, 30000000, 40000000, 50000000,
     75000000, 100000000},
};

// An entry gives the row for each reel, 0 at the top: {0, 1, 2, 1, 0} goes down to the bottom row
// and up again.
std::vector<LinePattern> LinePatterns = [] {
    std::vector<LinePattern> patterns{{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0},
                                      {2, 1, 0, 1, 2}, {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {0, 0, 1, 2, 2},
                                      {2, 2, 1, 0, 0}, {1, 0, 1, 2, 1}};
    // Nothing is drawn before a machine has brought its own lines.
    patterns.resize(MAX_LINES);
    return patterns;
}();

std::span<const std::uint64_t> BetSteps(int category)
{
    if (category < 0 || category >= std::ssize(SLOTS_BET_VALUES))
        return {};
    // The span looks into the table itself, so changing that category's steps can leave it
    // dangling.
    return SLOTS_BET_VALUES[category];
}

} // namespace game::SlotsConstants
