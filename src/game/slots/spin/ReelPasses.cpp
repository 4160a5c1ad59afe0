/*
 * Adds up, from left to right, the extra passes that keep the reels stopping in order.
 */
#include "game/slots/spin/ReelPasses.h"

namespace game {

std::array<int, REEL_COUNT> PassesBeforeStop(const std::array<SpinningReel, REEL_COUNT>& reels)
{
    constexpr int FOURTH_REEL = 3;
    constexpr int LAST_REEL_HOLD = 3;

    std::array<int, REEL_COUNT> passes{};
    int next = 0, bonusCount = 0, scatterCount = 0;
    for (int index = 0; index < REEL_COUNT; ++index) {
        const SpinningReel& reel = reels[index];
        // A reel that is a loop behind its neighbour would otherwise stop before it.
        if (index > 0 && reels[index - 1].waitingPasses > reel.waitingPasses)
            ++next;
        passes[index] = next;

        bonusCount += reel.hasBonus;
        scatterCount += reel.hasScatter;
        const bool building = bonusCount > 1 || scatterCount > 1;
        // With equal waits and a bonus on just the first two reels, the passes are 0, 1, 2, 3 and
        // 6: the hold before the last reel counts three.
        if (index == FOURTH_REEL)
            next += building ? LAST_REEL_HOLD : 0;
        else if (reel.hasBonus || reel.hasScatter || building)
            ++next;
    }
    return passes;
}

} // namespace game
