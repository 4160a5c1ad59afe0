#pragma once

#include "game/slots/machine/PayoutTable.h"

namespace game {

/// The classes of win that choose the voice line.
enum class SlotReward { Regular, Wild, FourLines, FiveLines };

/// One of the five cells that a pay line crosses.
struct LineCell {
    SlotSymbol symbol = SlotSymbol::Diamond;
    int multiplier = 1;
};

/// What one pay line comes to. It is only shown: the server decides what is paid.
struct LineResult {
    /// How many cells from the left take part; 0 for a line that has not won.
    int cells = 0;
    /// In bets per line.
    std::int64_t pay = 0;
    /// Like `withWild`, it can be set for a line that pays nothing.
    std::optional<SlotReward> sound;
    bool withWild = false;
    /// Set for five of one prize symbol.
    std::optional<SlotSymbol> prize;

    bool operator==(const LineResult&) const = default;
};

LineResult EvaluateLine(const std::array<LineCell, REEL_COUNT>& line, const PayoutTable& payouts);

bool IsBigWin(std::int64_t win, int lines, std::uint64_t betPerLine);

} // namespace game
