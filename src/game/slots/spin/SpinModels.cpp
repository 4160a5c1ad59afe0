/*
 * Checks a spin's reply before it is used: symbol names become typed reels or nothing at all, and
 * a reply counts as playable only if those reels parse and its amounts are in range.
 */
#include "game/slots/spin/SpinModels.h"

#include "engine/core/Strings.h"

namespace game::AWSResponseModels {

std::optional<std::array<ReelSymbols, REEL_COUNT>> ReadReels(const std::vector<std::vector<std::string>>& wheelList)
{
    // The shape is tested first because the loops below index without bounds checks.
    if (wheelList.size() != REEL_COUNT ||
        std::ranges::any_of(wheelList, [](const auto& rows) { return rows.size() != ROW_COUNT; }))
        return std::nullopt;
    std::array<ReelSymbols, REEL_COUNT> reels{};
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        for (int row = 0; row < ROW_COUNT; ++row) {
            const auto symbol = ParseSlotSymbol(wheelList[reel][row]);
            if (!symbol)
                return std::nullopt;
            reels[reel][row] = *symbol;
        }
    }
    return reels;
}

bool SpinDataModel::IsPlayable(ThemeType kind) const
{
    // The reels are parsed here only as a test. Diamonds must also fit an int, so 3000000000 is
    // refused although the field could hold it.
    return status && ReadReels(wheelList) && (kind != ThemeType::WildConverter || ReadReels(convertedWheelList)) &&
           (kind != ThemeType::Cumulative || cumulativeData) && coins >= 0 && winAmount >= 0 && freeSpins >= 0 &&
           diamonds >= 0 && std::in_range<int>(diamonds);
}

int SpinDataModel::EntriesEarned() const
{
    const auto pool = std::ranges::find_if(submittedEntriesList, [](const auto& each) {
        return engine::Strings::Contains(each.shortCode, "HUD_ENTRIES");
    });
    // Without a matching pool, or with a negative count, the result is 0.
    return pool == submittedEntriesList.end() ? 0 : std::max(0, pool->submittedCount);
}

} // namespace game::AWSResponseModels
