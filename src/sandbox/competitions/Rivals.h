#pragma once

#include "sandbox/core/World.h"

/// What tournaments, sweepstakes and leaderboards share: made-up players, and a schedule that follows the clock.
namespace sandbox {

struct Contestant {
    std::string name;
    std::string location;
    /// A path on the picture host.
    std::string picture;

    /// The keys of a row in a list of winners.
    Json AsWinner(const World& world, Timestamp date) const;
};

/// A number from 0 up to 1 that is always the same for the same subject and index.
double Luck(std::string_view subject, std::int64_t index);
/// The made-up player of that index in a contest. No two of its first 200 share a name.
Contestant RivalIn(World& world, std::string_view contest, int index);

/// Something that is held over and over, each round starting when the last one ends.
struct Series {
    std::string key;
    int minutes = 60;
    JSON_FIELDS(key, minutes)

    std::int64_t RoundAt(UtcTime time) const { return (ToTimestamp(time) - Start(0)) / Length(); }
    Timestamp Start(std::int64_t round) const { return Offset() + round * Length(); }
    Timestamp End(std::int64_t round) const { return Start(round + 1); }
    std::string IdOf(std::int64_t round) const { return fmt::format("{}-{}", key, round); }
    /// Nothing for an id of another series.
    std::optional<std::int64_t> RoundOf(std::string_view id) const;

private:
    Timestamp Length() const { return Timestamp{minutes} * 60'000; }
    /// Keeps the series from all ending at once.
    Timestamp Offset() const { return static_cast<Timestamp>(Luck(key, 0) * minutes) * 60'000; }
};

/// Both award what the player has won in the contests that have ended since they were last asked.
void SettleTournaments(World& world, Player& player);
void SettleSweepstakes(World& world, Player& player);

} // namespace sandbox
