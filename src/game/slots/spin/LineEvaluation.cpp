/*
 * Works out what a pay line shows as its win. EvaluateLine tries the first five cells, then four,
 * then three; RunOf reduces each try to one symbol or to nothing, and Counts drops runs that do
 * not win at that length. The first run left settles the line, even when it pays nothing.
 */
#include "game/slots/spin/LineEvaluation.h"

namespace game {

namespace {

constexpr int SHORTEST_WIN = 3;
constexpr float BETS_IN_A_BIG_WIN = 10;

/// The first cells of a line, when they are one symbol and any number of wilds.
struct Run {
    SlotSymbol symbol = SlotSymbol::Wild;
    bool withWild = false;
    std::int64_t multiplier = 1;
};

std::optional<Run> RunOf(std::span<const LineCell> cells)
{
    Run run;
    for (const auto& [symbol, multiplier] : cells) {
        // Wild here means that no other symbol has been met yet. Wild, Mega, Wild is a run of Mega
        // with wilds; Mega, Wild, Minor is none. Multipliers of 2 and 3 make 6.
        if (symbol == SlotSymbol::Wild)
            run.withWild = true;
        else if (run.symbol == SlotSymbol::Wild)
            run.symbol = symbol;
        else if (run.symbol != symbol)
            return std::nullopt;
        run.multiplier *= multiplier;
    }
    // Nothing but wilds is a run of its own kind.
    run.withWild &= run.symbol != SlotSymbol::Wild;
    return run;
}

bool Counts(const Run& run, int length)
{
    if (run.symbol == SlotSymbol::Scatter)
        return length == SHORTEST_WIN;
    // Five of a prize must be without wilds. With one in the last cell, the four before it are
    // tried next.
    return run.symbol != SlotSymbol::Bonus && !(length == REEL_COUNT && run.withWild && IsPrize(run.symbol));
}

} // namespace

LineResult EvaluateLine(const std::array<LineCell, REEL_COUNT>& line, const PayoutTable& payouts)
{
    for (int length = REEL_COUNT; length >= SHORTEST_WIN; --length) {
        const auto run = RunOf(std::span(line).first(length));
        if (!run || !Counts(*run, length))
            continue;
        const bool isFive = length == REEL_COUNT;
        if (isFive && IsPrize(run->symbol))
            return {.cells = length, .sound = SlotReward::FiveLines, .prize = run->symbol};

        LineResult result{.withWild = run->withWild};
        // Unsigned, so that an absurd payout cannot overflow.
        const auto pay = static_cast<std::int64_t>(
            static_cast<std::uint64_t>(payouts.GetPayout(run->symbol).For(length)) * run->multiplier);
        // Five cells win even without pay; fewer need a pay of at least 1.
        if (isFive || pay >= 1) {
            result.cells = length;
            result.pay = pay;
        }
        if (result.cells > 0 || run->withWild) {
            result.sound = isFive          ? SlotReward::FiveLines
                           : length == 4   ? SlotReward::FourLines
                           : run->withWild ? SlotReward::Wild
                                           : SlotReward::Regular;
        }
        return result;
    }
    return {};
}

bool IsBigWin(std::int64_t win, int lines, std::uint64_t betPerLine)
{
    // Without a bet the threshold would be 0, which even a win of 0 reaches. 20 lines at 50 need
    // 10,000.
    return betPerLine != 0 &&
           static_cast<float>(lines) * BETS_IN_A_BIG_WIN * static_cast<float>(betPerLine) <= static_cast<float>(win);
}

} // namespace game
