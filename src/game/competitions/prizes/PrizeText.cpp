/*
 * Puts a list of prizes into one phrase: the first prize with names decides at once, otherwise the
 * largest amounts are compared in a fixed order of currencies.
 */
#include "game/competitions/prizes/PrizeText.h"

#include "engine/core/Strings.h"
#include "game/framework/util/Tools.h"

namespace game {

std::string PrizeString(std::span<const PrizeAmounts> prizes, PrizeStyle style)
{
    PrizeAmounts largest;
    for (const PrizeAmounts& prize : prizes) {
        if (!prize.cur1.empty())
            return style == PrizeStyle::TournamentHud ? prize.cur1.front() : engine::Strings::Join(prize.cur1, ", ");
        // Each maximum stands alone, so they may come from different prizes. Entries of 5 in one
        // and 9000 coins in another give "5 Entries".
        largest.cur2 = std::max(largest.cur2, prize.cur2);
        largest.cur3 = std::max(largest.cur3, prize.cur3);
        largest.cur4 = std::max(largest.cur4, prize.cur4);
    }

    const auto written = [style](int count) {
        return style == PrizeStyle::Sweep ? engine::Strings::Grouped(count) : std::to_string(count);
    };
    if (largest.cur2 > 0)
        return written(largest.cur2) + " Entries";
    if (largest.cur3 > 0)
        return Tools::ConvertChips(largest.cur3) + " Coins";
    return largest.cur4 > 0 ? written(largest.cur4) + " Diamonds" : "???";
}

std::string GetPrizeString(const SweepstakesDataModel& sweep)
{
    // The copy is needed because a span of the base type cannot step through an array of the
    // larger derived records.
    return PrizeString(std::vector<PrizeAmounts>(sweep.prizeList.begin(), sweep.prizeList.end()), PrizeStyle::Sweep);
}

} // namespace game
