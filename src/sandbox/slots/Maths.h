#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

/// The rules of the machines, apart from any player or request.
namespace sandbox::slots {

using Random = std::mt19937_64;

inline constexpr int REELS = 5;
inline constexpr int ROWS = 3;

enum class Symbol {
    Diamond,
    Seven,
    Star,
    Lemon,
    Apple,
    A,
    K,
    Q,
    J,
    Ten,
    Bonus,
    Wild,
    Scatter,
    Cumulative,
    Mega,
    Major,
    Minor
};
enum class Kind { ProgressiveJackpot, Cumulative, ExpandedWild, WildConverter, WildMultiplier, StickyWild, Normal };

std::string NameOf(Symbol symbol);
std::string NameOf(Kind kind);

/// By reel, then by row from the top.
using Screen = std::array<std::array<Symbol, ROWS>, REELS>;
/// The row on each reel.
using Line = std::array<int, REELS>;

/// Five reels, each as its three letters of the strips from the top, as in "AKQ 7W7 TJT BAK DSL".
Screen ParseScreen(std::string_view letters);

/// One machine's maths.
struct Machine {
    int chapter = 0;
    /// Its identifier and its short code.
    std::string name;
    std::string shortName;
    Kind kind = Kind::Normal;
    std::vector<Line> lines;
    std::array<std::vector<Symbol>, REELS> strips;
    /// For three, four and five in a line, in bets per line.
    std::map<Symbol, std::array<std::int64_t, 3>> payouts;
    /// By bet category; the last row is the tournaments'.
    std::vector<std::vector<std::int64_t>> bets;
    /// What the pick-three game draws from.
    std::vector<int> picks;
    std::vector<int> pickMultipliers;
    /// One spin in so many wins an instant prize.
    int prizeOdds = 0;

    // The feature of its kind
    int wildMultiplier = 1;
    int collectTarget = 0;
    /// What each collected symbol adds to the pot, in hundredths of the bet.
    int collectPercent = 0;
    /// What the number of converted cells is drawn from.
    std::vector<int> conversions;
};

/// Every machine of "maths/machines.json". Throws for a file that does not describe them.
std::vector<Machine> ReadMachines(const nlohmann::json& maths);

/// What a player carries from one spin of a machine to the next.
struct Progress {
    int freeSpins = 0;
    /// One bit for each cell, by reel and then by row.
    unsigned stickyWilds = 0;
    int collected = 0;
    std::int64_t pot = 0;
};

struct PickGame {
    std::vector<int> picks;
    int multiplier = 1;
    std::int64_t prize = 0;
};

struct Outcome {
    /// As the reels stop, and after the wild converter.
    Screen screen{};
    Screen converted{};
    bool wasFree = false;
    /// What the lines pay by the paytable.
    std::int64_t lineWin = 0;
    /// What the wild multiplier adds, or the pot when it is won.
    std::int64_t featureWin = 0;
    std::int64_t addedToPot = 0;
    std::optional<PickGame> bonus;
    int freeSpinsWon = 0;
    bool winsPrize = false;

    /// Without the bonus game's prize.
    std::int64_t Win() const { return lineWin + featureWin; }
    std::int64_t Total() const { return Win() + (bonus ? bonus->prize : 0); }
};

/// Stops the five strips at random. `withPrizes` gives the spin its chance of a line of prize symbols.
Screen DrawScreen(const Machine& machine, Random& random, bool withPrizes);
/// Plays a screen with the machine's feature. It uses up a free spin when there is one.
Outcome Play(const Machine& machine, Screen screen, std::int64_t bet, Progress& progress, Random& random);

/// From 0 up to but not including `count`.
inline int Below(Random& random, std::size_t count)
{
    return static_cast<int>(random() % count);
}

/// How a machine behaves in the long run.
struct Statistics {
    /// What comes back of what is staked.
    double payback = 0;
    /// The shares of all spins.
    double wins = 0;
    double bonusGames = 0;
    double freeSpinAwards = 0;
};

Statistics Simulate(const Machine& machine, int spins, std::uint64_t seed);

} // namespace sandbox::slots
