#pragma once

#include "game/slots/machine/SlotSymbol.h"

/// The process-wide tables of the slot machine.
namespace game::SlotsConstants {

/// The row that a pay line crosses on each reel: 0 top, 1 middle, 2 bottom.
using LinePattern = std::array<int, REEL_COUNT>;

inline constexpr int MAX_LINES = 100;

/// The total bets, by bet category and step; 0 is filler. Each machine that opens replaces it for good.
extern std::vector<std::vector<std::uint64_t>> SLOTS_BET_VALUES;
/// By line. Each machine that opens replaces it for good.
extern std::vector<LinePattern> LinePatterns;

/// The row of `SLOTS_BET_VALUES`; empty for a category that the table lacks.
std::span<const std::uint64_t> BetSteps(int category);

/// Where a drawn line starts, crosses the five reels and ends.
inline constexpr std::array<double, REEL_COUNT + 2> LINE_X_POSITION{-7.88, -2.73, -1.39, 0, 1.35, 2.73, 7.88};
inline constexpr std::array<double, ROW_COUNT> LINE_Y_POSITION{1.46, -0.2, -1.9};
inline constexpr std::array<std::string_view, MAX_LINES> LINE_COLORS{
    "#f5f01b", "#6fe1a5", "#c336da", "#ff0305", "#c2fa11", "#e07471", "#cfff00", "#009b00", "#baedab", "#20ef87",
    "#12c400", "#ff92ff", "#ffb5bb", "#ef3400", "#89f466", "#ffbe00", "#00da99", "#00fcf3", "#e72cc5", "#fd60cb",
    "#f1ff63", "#18999e", "#4ad7ff", "#3286fa", "#ee6c18", "#87ff00", "#c29724", "#a7f2ed", "#ff276c", "#dd36ff",
    "#ffa457", "#d7005b", "#006db5", "#a35acf", "#003ff4", "#58b800", "#cbcdd9", "#f7d100", "#006444", "#0006af",
    "#d3c212", "#ff5a5a", "#7dfad2", "#f7ff83", "#009fff", "#f792b2", "#e00014", "#c7dfd1", "#006f00", "#7a2ddf",
    "#bb665f", "#bfbedd", "#4844cf", "#030d55", "#aa6dbd", "#c0f17c", "#46d1a7", "#c7744a", "#e8e3bb", "#49939e",
    "#badb70", "#cdc6be", "#43b7ff", "#c4a0cc", "#d1325b", "#7b4753", "#655ebb", "#30baba", "#72fcc8", "#cfe1d1",
    "#9b6b00", "#6d5bc1", "#9cab1e", "#0b5475", "#91bccd", "#19be86", "#fb6a91", "#ad78be", "#2de0e7", "#2271f4",
    "#ffe0a0", "#f1f898", "#c761a0", "#7c33b6", "#1bc797", "#69c11f", "#b08709", "#79b4bc", "#a7e3d7", "#b9b3e1",
    "#d9db88", "#bac646", "#a65a9b", "#6ca8c4", "#c76c6b", "#3e029e", "#b63e01", "#ff6c00", "#c9e143", "#e50408"};

/// The names of the symbols, in their order.
inline constexpr std::array<std::string_view, SYMBOL_COUNT> SLOT_PAYOUT{
    "Diamond", "Seven", "Star", "Lemon",   "Apple",      "A",    "K",     "Q",    "J",
    "Ten",     "Bonus", "Wild", "Scatter", "Cumulative", "Mega", "Major", "Minor"};
inline constexpr std::array<std::string_view, 5> SLOT_NAME{"Sushi Roll", "Fairy Magic", "Tresures of Egypt",
                                                           "Jewel Rush", "Viking War"};
/// The seasonal furniture styles, in their order.
inline constexpr std::array<std::string_view, 20> HOLIDAY_NAME{
    "New Year",      "Valentine's Day",  "Chinese New Year", "Spring",       "St. Patrick's",
    "Cinco de Mayo", "Easter",           "April Fool's",     "Mother's Day", "Father's Day",
    "Summer",        "Independence Day", "Labour's Day",     "Autumn",       "Oktoberfest",
    "Halloween",     "Veteran's Day",    "Thanksgiving",     "Winter",       "Christmas"};

} // namespace game::SlotsConstants
