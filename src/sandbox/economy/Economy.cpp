/*
 * Scales free coins by level and registers the economy's routes in one call.
 */
#include "sandbox/economy/Economy.h"

#include "sandbox/Areas.h"

namespace sandbox {

std::uint64_t ForLevel(World& world, std::uint64_t coinsAtFirstLevel, const Player& player)
{
    const int levelsPerStep = world.Content("economy/bonuses.json").at("levelsPerStep");
    // Whole steps only: at 10 levels a step, level 25 gives three times the coins.
    return coinsAtFirstLevel * (1 + player.level / levelsPerStep);
}

void AddEconomyRoutes(Routes& routes)
{
    AddPurchaseRoutes(routes);
    AddBriefcaseRoutes(routes);
    AddBonusRoutes(routes);
}

} // namespace sandbox
