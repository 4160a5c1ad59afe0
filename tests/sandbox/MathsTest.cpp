/*
 * Checks the slot machines' maths file from three sides: the odds of the machines read from it,
 * the reader's refusal of spoilt copies, and the agreement of two line evaluators. The odds come
 * from simulated spins, the refusals from edits to a parsed copy in memory. For the last, the
 * sandbox plays a screen and the game's EvaluateLine scores the same symbols, line by line.
 */
#include "sandbox/slots/Maths.h"

#include "game/slots/spin/LineEvaluation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace sandbox::slots {
namespace {

nlohmann::json ReadContent(const std::string& path)
{
    // A file that can't be opened reads as empty input, on which parse throws, so a wrong path
    // fails the test.
    return nlohmann::json::parse(std::ifstream(TESTS_FOLDER "/../content/" + path));
}

std::vector<Machine> AllMachines()
{
    return ReadMachines(ReadContent("maths/machines.json"));
}

TEST(Maths, EveryMachineIsOfItsCataloguesKindAndKeepsToItsOdds)
{
    const nlohmann::json catalogue = ReadContent("lobby/catalogue.json");
    // Chapters count from one and index the catalogue below, so a differing size ends the test
    // before any lookup.
    ASSERT_EQ(AllMachines().size(), catalogue.size());
    for (const Machine& machine : AllMachines()) {
        SCOPED_TRACE(machine.name);
        EXPECT_EQ(catalogue.at(machine.chapter - 1).at("type"), NameOf(machine.kind));
        const Statistics odds = Simulate(machine, 1'000'000, machine.chapter);
        EXPECT_NEAR(odds.payback, 0.94, 0.02);
        EXPECT_GT(odds.wins, 1.0 / 4);
        EXPECT_LT(odds.wins, 2.0 / 3);
        // The rates are per spin, so this takes one bonus game in 50 to 100 spins, a rate of 0.02
        // to 0.01. A rate of zero gives infinity and fails too.
        EXPECT_NEAR(1 / odds.bonusGames, 75, 25);
        EXPECT_NEAR(1 / odds.freeSpinAwards, 75, 25);
    }
}

TEST(Maths, AFileThatTheSpinsCannotDrawFromIsNotRead)
{
    using nlohmann::json;
    const json good = ReadContent("maths/machines.json");
    // The untouched file must load, or the throws below would say nothing about the edits.
    ASSERT_NO_THROW(ReadMachines(good));
    const std::vector<std::pair<std::string, std::function<void(json&)>>> slips{
        {"no lines", [](json& maths) { maths["machines"][0]["lines"] = 0; }},
        {"a short line", [](json& maths) { maths["lines"][1] = "0000"; }},
        {"a fourth row", [](json& maths) { maths["lines"][1] = "00300"; }},
        {"an empty strip", [](json& maths) { maths["kinds"]["Normal"]["strips"][1] = ""; }},
        {"an unknown letter", [](json& maths) { maths["kinds"]["Normal"]["strips"][2] = "AXQ"; }},
        {"a row of filler", [](json& maths) { maths["bets"][1] = {0, 0}; }},
        {"no tournament row", [](json& maths) { maths["bets"].erase(3); }},
        {"a negative bet", [](json& maths) { maths["bets"][1][0] = -5; }},
        {"no picks", [](json& maths) { maths["picks"] = json::array(); }},
        {"no multipliers", [](json& maths) { maths["pickMultipliers"] = json::array(); }},
        {"prizes that never come", [](json& maths) { maths["kinds"]["Normal"]["prizeOdds"] = 0; }},
        {"a converter without conversions",
         [](json& maths) { maths["kinds"]["WildConverter"]["conversions"] = json::array(); }},
        {"a pot without a target", [](json& maths) { maths["kinds"]["Cumulative"]["collectTarget"] = 0; }},
    };
    for (const auto& [slip, edit] : slips) {
        // A fresh copy for each slip keeps the edits from adding up, so a throw belongs to the one
        // named.
        json broken = good;
        edit(broken);
        EXPECT_THROW(ReadMachines(broken), std::invalid_argument) << slip;
    }
}

TEST(Maths, TheGameShowsTheLinePaysThatTheSandboxPays)
{
    constexpr std::int64_t BET = 10'000;
    for (const Machine& machine : AllMachines()) {
        game::PayoutTable payouts;
        // The game's table takes the three pays in the reverse of the machine's order.
        for (const auto& [symbol, pays] : machine.payouts)
            payouts.Table.push_back({*game::ParseSlotSymbol(NameOf(symbol)), pays[2], pays[1], pays[0]});

        Random random(7);
        // Carried from spin to spin, and begun anew for each machine.
        Progress progress;
        for (int spin = 0; spin < 2'000; ++spin) {
            const Outcome outcome = Play(machine, DrawScreen(machine, random, true), BET, progress, random);
            std::int64_t shown = 0;
            bool showsPrize = false;
            for (const Line& line : machine.lines) {
                std::array<game::LineCell, REELS> cells;
                // The line gives the row for each reel, and the symbols are those after
                // conversion.
                for (int reel = 0; reel < REELS; ++reel)
                    cells[reel].symbol = *game::ParseSlotSymbol(NameOf(outcome.converted[reel][line[reel]]));
                const game::LineResult result = game::EvaluateLine(cells, payouts);
                // A line's pay multiplies the bet per line: with 20 lines that is 10,000 / 20 =
                // 500, so a pay of 5 adds 2,500. The division is whole, dropping any remainder.
                shown += result.pay * (BET / std::ssize(machine.lines));
                showsPrize |= result.prize.has_value();
            }
            ASSERT_EQ(shown, outcome.lineWin) << machine.name << ", spin " << spin;
            ASSERT_EQ(showsPrize, outcome.winsPrize) << machine.name << ", spin " << spin;
        }
    }
}

} // namespace
} // namespace sandbox::slots
