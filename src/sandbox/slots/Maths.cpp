/*
 * Plays the spins of slot machines that are described in JSON. ReadMachines builds and checks the
 * machines, DrawScreen draws what the reels show, and Play applies the rules of the machine's
 * kind, pays the lines and awards the features. What lasts from one spin to the next, such as free
 * spins, stuck wilds and the pot, lives in the caller's Progress, which must be passed to each
 * Play in turn. Chance comes only from the Random handed in, so adding or reordering draws changes
 * what a seed yields.
 */
#include "sandbox/slots/Maths.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace sandbox::slots {

namespace {

using nlohmann::json;

// A name's place here is the value of its Symbol, and the letters below follow the same order: 'F'
// and "Scatter" are both at 12. IsPaySymbol and PayLines also compare by this order, so a new
// symbol must fit it in all these places.
constexpr std::array SYMBOL_NAMES{"Diamond", "Seven", "Star", "Lemon",   "Apple",      "A",    "K",     "Q",    "J",
                                  "Ten",     "Bonus", "Wild", "Scatter", "Cumulative", "Mega", "Major", "Minor"};
constexpr std::string_view SYMBOL_LETTERS = "D7SLPAKQJTBWFC123";
constexpr std::array KIND_NAMES{"ProgressiveJackpot", "Cumulative", "ExpandedWild", "WildConverter",
                                "WildMultiplier",     "StickyWild", "Normal"};

constexpr int SHORTEST_WIN = 3;
constexpr int REELS_FOR_A_FEATURE = 3;
constexpr int PICKS = 3;
constexpr int FREE_SPINS_PER_SCATTER = 5;
constexpr int CONVERTER_REEL = 2;
constexpr Symbol COLLECTED = Symbol::K;

// The place of the name in the list becomes the enum's value, so the list must keep the enum's
// order.
template <class Enum>
Enum Named(const auto& names, const std::string& name)
{
    const auto match = std::ranges::find(names, name);
    if (match == names.end())
        throw std::invalid_argument("The maths does not know '" + name + "'");
    return static_cast<Enum>(match - names.begin());
}

std::vector<Symbol> ParseStrip(std::string_view letters)
{
    std::vector<Symbol> strip;
    for (const char letter : letters) {
        if (const auto symbol = SYMBOL_LETTERS.find(letter); symbol != std::string_view::npos)
            strip.push_back(static_cast<Symbol>(symbol));
        else if (letter != ' ')
            throw std::invalid_argument(std::string("No symbol has the letter ") + letter);
    }
    return strip;
}

/// Whatever the spins would draw from, divide by or index with, so that a slip in the file fails its reading.
void Check(const Machine& machine)
{
    const auto fail = [&machine](std::string_view what) {
        throw std::invalid_argument(machine.name + ": " + std::string(what));
    };
    if (machine.lines.empty())
        fail("it plays no lines");
    // This also catches a character that is no digit, since ReadMachine only subtracts '0' from it
    // and gets a row out of range.
    for (const Line& line : machine.lines) {
        if (std::ranges::any_of(line, [](int row) { return row < 0 || row >= ROWS; }))
            fail("a line leaves the rows");
    }
    if (std::ranges::any_of(machine.strips, [](const auto& strip) { return strip.empty(); }))
        fail("a reel has no strip");
    // A row may hold zeros beside its bets, but needs at least one bet above zero.
    if (machine.bets.size() != 4 || std::ranges::any_of(machine.bets, [](const auto& row) {
            return std::ranges::none_of(row, [](std::int64_t bet) { return bet > 0; }) ||
                   std::ranges::any_of(row, [](std::int64_t bet) { return bet < 0; });
        }))
        fail("it needs a row of bets for each category and the tournaments");
    if (machine.picks.empty() || machine.pickMultipliers.empty())
        fail("the pick-three game has nothing to draw");
    if (machine.prizeOdds <= 0)
        fail("the odds of a prize must be above 0");
    if (machine.kind == Kind::WildConverter && machine.conversions.empty())
        fail("a wild converter needs its conversions");
    if (machine.kind == Kind::Cumulative && machine.collectTarget <= 0)
        fail("a cumulative machine needs a target");
}

Machine ReadMachine(const json& entry, const json& maths)
{
    Machine machine{.chapter = entry.at("chapter"),
                    .name = entry.at("name"),
                    .shortName = entry.at("shortName"),
                    .kind = Named<Kind>(KIND_NAMES, entry.at("kind"))};
    // A machine plays the first so many of the lines shared by all, so their order in the file
    // matters.
    for (int line = 0; line < entry.at("lines"); ++line) {
        const std::string rows = maths.at("lines").at(line);
        if (rows.size() != REELS)
            throw std::invalid_argument("A line names a row on each of the five reels, not '" + rows + "'");
        // "01210" becomes the rows 0, 1, 2, 1, 0, one for each reel from the left.
        std::ranges::transform(rows.substr(0, REELS), machine.lines.emplace_back().begin(),
                               [](char row) { return row - '0'; });
    }
    maths.at("bets").get_to(machine.bets);
    maths.at("picks").get_to(machine.picks);
    maths.at("pickMultipliers").get_to(machine.pickMultipliers);

    // Strips, payouts and odds belong to the kind, so a change to them reaches all the machines of
    // that kind.
    const json& kind = maths.at("kinds").at(NameOf(machine.kind));
    for (int reel = 0; reel < REELS; ++reel)
        machine.strips[reel] = ParseStrip(kind.at("strips").at(reel).get<std::string>());
    for (const auto& [symbol, pays] : kind.at("payouts").items())
        pays.get_to(machine.payouts[Named<Symbol>(SYMBOL_NAMES, symbol)]);
    machine.prizeOdds = kind.at("prizeOdds");
    // A multiplier of 1 adds nothing to a win with wilds, so kinds that leave it out pay the plain
    // amount.
    machine.wildMultiplier = kind.value("wildMultiplier", 1);
    machine.collectTarget = kind.value("collectTarget", 0);
    machine.collectPercent = kind.value("collectPercent", 0);
    machine.conversions = kind.value("conversions", std::vector<int>());
    Check(machine);
    return machine;
}

bool IsPaySymbol(Symbol symbol)
{
    return symbol <= Symbol::Ten;
}

int ReelsShowing(const Screen& screen, Symbol symbol)
{
    return static_cast<int>(
        std::ranges::count_if(screen, [symbol](const auto& reel) { return std::ranges::count(reel, symbol) > 0; }));
}

/// Wilds that landed in earlier free spins stay, and new ones join them.
void StickWilds(Screen& screen, unsigned& sticky)
{
    // Cells are numbered reel by reel, so cell ROWS is the first row of the second reel. The same
    // number is the cell's bit in the mask, which must have room for all of them.
    for (int cell = 0; cell < REELS * ROWS; ++cell) {
        Symbol& symbol = screen[cell / ROWS][cell % ROWS];
        if (symbol == Symbol::Wild || (sticky >> cell & 1U)) {
            symbol = Symbol::Wild;
            sticky |= 1U << cell;
        }
    }
}

/// A wild on the middle reel turns some other cells wild. The first reel is left alone: it names what a line wins.
void ConvertWilds(const Machine& machine, Screen& screen, Random& random)
{
    if (std::ranges::count(screen[CONVERTER_REEL], Symbol::Wild) == 0)
        return;
    std::vector<Symbol*> candidates;
    for (int cell = ROWS; cell < REELS * ROWS; ++cell) {
        // Only pay symbols can turn wild, so bonus, scatter and prize symbols keep their places.
        if (Symbol& symbol = screen[cell / ROWS][cell % ROWS]; IsPaySymbol(symbol))
            candidates.push_back(&symbol);
    }
    // How many cells turn is drawn from the machine's list, and fewer turn when the candidates run
    // out. Each chosen cell leaves the list, so none is drawn twice.
    for (int left = machine.conversions.at(Below(random, machine.conversions.size())); left > 0 && !candidates.empty();
         --left) {
        const auto chosen = candidates.begin() + Below(random, candidates.size());
        **chosen = Symbol::Wild;
        candidates.erase(chosen);
    }
}

// Follows each line from the left until a symbol breaks the run. Wilds fit any run, and the first
// other symbol becomes the leader that names the win: Wild, A, A, K is a run of three A with one
// wild. A line of nothing but wilds keeps Wild as its leader and pays only if the payouts list it.
void PayLines(const Machine& machine, std::int64_t betPerLine, Outcome& outcome)
{
    for (const Line& line : machine.lines) {
        Symbol leader = Symbol::Wild;
        int length = 0, wilds = 0;
        for (; length < REELS; ++length) {
            const Symbol symbol = outcome.converted[length][line[length]];
            if (symbol == Symbol::Wild)
                ++wilds;
            else if (leader == Symbol::Wild)
                leader = symbol;
            else if (symbol != leader)
                break;
        }
        if (length < SHORTEST_WIN)
            continue;
        // A prize takes one of the last three symbols on all the reels, without help from a wild.
        // The result is gathered with |= so that a later line cannot undo it.
        outcome.winsPrize |= leader >= Symbol::Mega && length == REELS && wilds == 0;
        if (const auto pays = machine.payouts.find(leader); pays != machine.payouts.end()) {
            // Payouts start at the shortest win, so a run of three reads entry 0 and a run of five
            // entry 2.
            const std::int64_t pay = pays->second[length - SHORTEST_WIN] * betPerLine;
            outcome.lineWin += pay;
            // Only the extra goes here, as the plain pay is in lineWin already: a pay of 20 with a
            // multiplier of 3 adds 40.
            outcome.featureWin += wilds > 0 ? pay * (machine.wildMultiplier - 1) : 0;
        }
    }
}

// Counts the collected symbol anywhere on the screen, whether or not it lies on a line.
void Collect(const Machine& machine, std::int64_t bet, Progress& progress, Outcome& outcome)
{
    int count = 0;
    for (const auto& reel : outcome.screen)
        count += static_cast<int>(std::ranges::count(reel, COLLECTED));
    // Multiplied before dividing, so that rounding happens once: 3 symbols, a bet of 50 and 5
    // percent make 750 / 100 = 7.
    outcome.addedToPot = count * bet * machine.collectPercent / 100;
    progress.pot += outcome.addedToPot;
    progress.collected += count;
    // The pot is paid with this spin's share in it. Symbols beyond the target are not carried
    // over: with a target of 30, 28 and 4 more pay out and leave 0, not 2.
    if (progress.collected >= machine.collectTarget) {
        outcome.featureWin += std::exchange(progress.pot, 0);
        progress.collected = 0;
    }
}

PickGame DrawPickGame(const Machine& machine, std::int64_t bet, Random& random)
{
    PickGame game{.multiplier = machine.pickMultipliers.at(Below(random, machine.pickMultipliers.size()))};
    for (int pick = 0; pick < PICKS; ++pick)
        game.picks.push_back(machine.picks.at(Below(random, machine.picks.size())));
    // Picks may repeat and are summed before multiplying: a bet of 100, picks of 1, 2 and 5 and a
    // multiplier of 2 give 100 * 8 * 2 = 1600.
    game.prize = bet * std::reduce(game.picks.begin(), game.picks.end()) * game.multiplier;
    return game;
}

} // namespace

std::string NameOf(Symbol symbol)
{
    return SYMBOL_NAMES.at(static_cast<std::size_t>(symbol));
}

std::string NameOf(Kind kind)
{
    return KIND_NAMES.at(static_cast<std::size_t>(kind));
}

Screen ParseScreen(std::string_view letters)
{
    const std::vector<Symbol> symbols = ParseStrip(letters);
    Screen screen{};
    // Letters are read reel by reel, not row by row. Too few of them throw, and any beyond the
    // last cell are ignored.
    for (int cell = 0; cell < REELS * ROWS; ++cell)
        screen[cell / ROWS][cell % ROWS] = symbols.at(cell);
    return screen;
}

std::vector<Machine> ReadMachines(const json& maths)
{
    std::vector<Machine> machines;
    for (const json& entry : maths.at("machines"))
        machines.push_back(ReadMachine(entry, maths));
    return machines;
}

Screen DrawScreen(const Machine& machine, Random& random, bool withPrizes)
{
    Screen screen{};
    for (int reel = 0; reel < REELS; ++reel) {
        const std::vector<Symbol>& strip = machine.strips[reel];
        const int stop = Below(random, strip.size());
        // The strip is a loop: a stop on its last symbol shows that one, then the first.
        for (int row = 0; row < ROWS; ++row)
            screen[reel][row] = strip[(stop + row) % strip.size()];
    }
    // One screen in prizeOdds gets a prize laid over a whole line. Without prizes no number is
    // drawn here, so the same seed then runs differently.
    if (withPrizes && Below(random, machine.prizeOdds) == 0) {
        const Symbol prize = std::array{Symbol::Mega, Symbol::Major, Symbol::Minor}.at(Below(random, 3));
        const Line& line = machine.lines[Below(random, machine.lines.size())];
        for (int reel = 0; reel < REELS; ++reel)
            screen[reel][line[reel]] = prize;
    }
    return screen;
}

Outcome Play(const Machine& machine, Screen screen, std::int64_t bet, Progress& progress, Random& random)
{
    // Noted before the count goes down, so the last free spin still counts as free. A paid spin
    // clears the stuck wilds, which therefore last for one run of free spins.
    Outcome outcome{.wasFree = progress.freeSpins > 0};
    if (outcome.wasFree)
        --progress.freeSpins;
    else
        progress.stickyWilds = 0;

    if (machine.kind == Kind::StickyWild && outcome.wasFree)
        StickWilds(screen, progress.stickyWilds);
    // Both keep the stuck wilds, but only the second gets the converted ones, so the outcome can
    // show the screen before and after conversion. Lines are paid on the second.
    outcome.screen = outcome.converted = screen;
    if (machine.kind == Kind::WildConverter)
        ConvertWilds(machine, outcome.converted, random);
    // Whole division drops the remainder: a bet of 100 on 9 lines plays 11 on each.
    PayLines(machine, bet / std::ssize(machine.lines), outcome);
    if (machine.kind == Kind::Cumulative)
        Collect(machine, bet, progress, outcome);

    // Reels are counted, not symbols, so two on the same reel count once.
    if (ReelsShowing(screen, Symbol::Bonus) >= REELS_FOR_A_FEATURE)
        outcome.bonus = DrawPickGame(machine, bet, random);
    // Three reels with a scatter give 5 free spins, four give 10 and five give 15; with fewer the
    // maximum holds it at 0.
    outcome.freeSpinsWon =
        std::max(0, ReelsShowing(screen, Symbol::Scatter) - REELS_FOR_A_FEATURE + 1) * FREE_SPINS_PER_SCATTER;
    // Added to what is left, so a scatter win during free spins prolongs them.
    progress.freeSpins += outcome.freeSpinsWon;
    return outcome;
}

Statistics Simulate(const Machine& machine, int spins, std::uint64_t seed)
{
    const std::int64_t bet = machine.bets.at(0).at(0);
    Random random(seed);
    Progress progress;
    std::int64_t staked = 0, paid = 0;
    Statistics counts;
    for (int spin = 0; spin < spins; ++spin) {
        const Outcome outcome = Play(machine, DrawScreen(machine, random, true), bet, progress, random);
        // Free spins stake nothing, yet their wins count as paid, so the return includes what they
        // are worth.
        staked += outcome.wasFree ? 0 : bet;
        paid += outcome.Total();
        counts.wins += outcome.Total() > 0;
        counts.bonusGames += outcome.bonus.has_value();
        counts.freeSpinAwards += outcome.freeSpinsWon > 0;
    }
    // The first figure is the share of the stakes paid back, 0.95 for 950 out of 1000. The others
    // are divided by all the spins, free ones included.
    return {static_cast<double>(paid) / static_cast<double>(staked), counts.wins / spins, counts.bonusGames / spins,
            counts.freeSpinAwards / spins};
}

} // namespace sandbox::slots
