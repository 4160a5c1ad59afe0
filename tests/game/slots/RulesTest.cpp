/*
 * Checks the rules of the slots as plain functions on hand-made input, with no game or backend
 * running. Tables of cases cover how a line is paid, how long each reel goes on turning, and which
 * machine definitions are accepted. A last test sends the payout table to JSON and back. The line
 * cases and the round trip share one table, so a change to its rows alters the expectations of
 * both.
 */
#include "game/slots/machine/SlotsStripDataHolder.h"
#include "game/slots/spin/LineEvaluation.h"
#include "game/slots/spin/ReelPasses.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using enum SlotSymbol;
using engine::Json;

// K stands here twice on purpose: the first row decides, so five K pay 100 and not 9. The first
// three numbers of a row pay for five, four and three in a run.
const PayoutTable PAYOUTS{{{K, 100, 20, 5, 1}, {K, 9, 9, 9, 9}, {Scatter, 70, 30, 3, 0}, {Bonus, 1, 1, 1, 1}}};

TEST(LineEvaluation, DecidesEachLineByItsLongestRun)
{
    constexpr auto FIVE = SlotReward::FiveLines;
    constexpr auto FOUR = SlotReward::FourLines;
    // Each result gives the run's length, its pay, the kind of reward and whether a wild helped.
    // Two K pay nothing although their row ends in 1. Five scatters count as three and pay 3. A
    // wild does not complete four Mega, and five wilds or five Minor are a run of five without a
    // pay from the table.
    const std::vector<std::pair<std::array<SlotSymbol, 5>, LineResult>> cases{
        {{K, K, Q, K, K}, {}},
        {{K, K, K, Q, Q}, {3, 5, SlotReward::Regular}},
        {{K, Wild, K, Q, K}, {3, 5, SlotReward::Wild, true}},
        {{Wild, K, K, K, Q}, {4, 20, FOUR, true}},
        {{K, K, K, K, K}, {5, 100, FIVE}},
        {{K, Wild, K, Wild, K}, {5, 100, FIVE, true}},
        {{Wild, Wild, Wild, Wild, Wild}, {5, 0, FIVE}},
        {{Q, Q, Q, Q, K}, {}},
        {{Q, Wild, Q, K, K}, {0, 0, SlotReward::Wild, true}},
        {{Scatter, Scatter, Scatter, Scatter, Scatter}, {3, 3, SlotReward::Regular}},
        {{Bonus, Bonus, Bonus, Bonus, Bonus}, {}},
        {{Minor, Minor, Minor, Minor, Minor}, {5, 0, FIVE, false, Minor}},
        {{Mega, Mega, Mega, Mega, Wild}, {}},
    };
    for (int index = 0; const auto& [symbols, expected] : cases) {
        std::array<LineCell, 5> line;
        std::ranges::transform(symbols, line.begin(), [](SlotSymbol symbol) { return LineCell{symbol}; });
        EXPECT_EQ(EvaluateLine(line, PAYOUTS), expected) << "case " << index++;
    }
    // The multipliers of the run are multiplied together: four K pay 20, times 2 and 3, which
    // makes 120. The 7 lies on the Q that ends the run and does not count.
    EXPECT_EQ(EvaluateLine({{{K, 2}, {K}, {K, 3}, {K}, {Q, 7}}}, PAYOUTS).pay, 20 * 6);

    // The limit itself counts as big: with 20 and 500 it lies at 100'000, ten times their product.
    EXPECT_TRUE(IsBigWin(100'000, 20, 500));
    EXPECT_FALSE(IsBigWin(99'999, 20, 500));
    EXPECT_FALSE(IsBigWin(100'000, 20, 0));
}

TEST(ReelPasses, StopFromLeftToRightAndHoldBackForAFeature)
{
    struct Case {
        /// 'B' for a reel with a bonus, 'F' for one with a scatter.
        std::string_view symbols;
        // The passes each reel has already made. With 3, 3, 2, 2, 1 the later reels make up what
        // they lack against the first: 0, 0, 1, 1, 2.
        std::array<int, 5> waited;
        std::array<int, 5> passes;
    };
    // A feature symbol delays the reels to its right: "B...." adds one pass to each later reel.
    // Two of a kind hold the last reel back much longer, from 3 passes to 6 in "BB...". In "...BB"
    // the first bonus comes too late to delay anything.
    for (const auto& [symbols, waited, passes] : std::vector<Case>{
             {".....", {}, {0, 0, 0, 0, 0}},
             {".....", {3, 3, 2, 2, 1}, {0, 0, 1, 1, 2}},
             {"B....", {}, {0, 1, 1, 1, 1}},
             {"BF...", {}, {0, 1, 2, 2, 2}},
             {"BB...", {}, {0, 1, 2, 3, 6}},
             {"..FF.", {}, {0, 0, 0, 1, 4}},
             {"...BB", {}, {0, 0, 0, 0, 0}},
         }) {
        std::array<SpinningReel, 5> reels;
        for (int reel = 0; reel < 5; ++reel)
            reels[reel] = {symbols[reel] == 'B', symbols[reel] == 'F', waited[reel]};
        EXPECT_EQ(PassesBeforeStop(reels), passes) << symbols;
    }
}

TEST(MachineDefinition, IsTakenOnlyWhenItCanBePlayed)
{
    const Json good = Json::parse(
        R"({"M_PAYLINES": [[1, 0], [1, 1], [1, 2], [1, 1], [1, 0]], "slotCategoryIds": ["a", "b"], "slotsBetValues": [[100], [0], [100], [100]],
        "m_payoutTable": {"table": [{"symbol": 6, "payout3": 5}]}})");
    const auto machine = SlotsStripDataHolder::Read(good, 0);
    ASSERT_TRUE(machine);
    // The payline rows are stored by reel and turned into patterns by line: the second entry of
    // each row gives 0, 1, 2, 1, 0.
    EXPECT_EQ(machine->Patterns().at(1), (SlotsConstants::LinePattern{0, 1, 2, 1, 0}));
    EXPECT_EQ(machine->m_payoutTable.GetPayout(K).Payout3, 5);

    EXPECT_TRUE(SlotsStripDataHolder::Read(good, 3));
    // Category 1 has a bet of 0, while -1 and 4 lie outside the four rows of bets.
    for (const int category : {-1, 1, 2, 4})
        EXPECT_FALSE(SlotsStripDataHolder::Read(good, category)) << category;
    using Rows = std::vector<std::vector<int>>;
    // In turn: no reels, five reels without lines, four reels, a row below and one above the
    // window, 101 lines, and reels with unequal numbers of lines.
    for (const Rows& lines : {Rows(), Rows(5), Rows(4, {1}), Rows(5, {3}), Rows(5, {-1}), Rows(5, std::vector(101, 1)),
                              Rows{{1}, {1}, {1}, {1}, {1, 1}}}) {
        Json bad = good;
        bad["M_PAYLINES"] = lines;
        EXPECT_FALSE(SlotsStripDataHolder::Read(bad, 0)) << Json(lines);
    }
}

TEST(PayoutTable, ReadsWhatItWrote)
{
    EXPECT_EQ(PayoutTable::JsonDeserialize(PAYOUTS.JsonSerialize()).ToString(),
              "K 100 20 5 1\nK 9 9 9 9\nScatter 70 30 3 0\nBonus 1 1 1 1\n");
    // An unknown symbol and an entry that is no object are passed over without losing the parse.
    EXPECT_TRUE(PayoutTable::JsonDeserialize(R"([{"SlotSymbol": "Pear"}, 7])").Table.empty());
}

} // namespace
} // namespace game
