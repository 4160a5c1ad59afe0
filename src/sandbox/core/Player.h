#pragma once

#include "sandbox/core/Types.h"

namespace sandbox {

/// An account: what several areas share, and a section of its own for each of them.
struct Player {
    /// The boosters, by their names on the wire.
    static constexpr const char* EXP = "exp";
    static constexpr const char* DROP = "drop";
    static constexpr const char* DIAMOND = "diamond";

    std::string id;
    std::string name = "Guest";
    /// The sign-in provider's picture, as a path for `World::PictureUrl`; empty for a guest.
    std::string picture;
    Timestamp created = 0;
    /// User ids by provider: "facebook", "google" and "apple".
    std::map<std::string, std::string> providers;

    std::uint64_t coins = 0;
    int diamonds = 0;
    int level = 1;
    std::int64_t exp = 0;
    /// The experience that completes the level.
    std::int64_t expNextLevel = 50;
    /// From the third on, the tutorial counts as done.
    std::int64_t spins = 0;

    std::map<std::string, Timestamp> boosters;
    /// The levels whose mystery gift has not been opened, oldest first.
    std::vector<int> mysteryGifts;
    /// The coins that the next watched advert of a placement pays, such as "BIG_WIN_DOUBLE" or "LEVEL_UP_DOUBLE".
    std::map<std::string, std::uint64_t> advertRewards;

    std::map<std::string, Json> sections;

    JSON_FIELDS(id, name, picture, created, providers, coins, diamonds, level, exp, expNextLevel, spins, boosters,
                mysteryGifts, advertRewards, sections)

    /// Replies carry the balance as a signed 64-bit number, so it goes no higher than that.
    static constexpr std::uint64_t MOST_COINS = std::numeric_limits<std::int64_t>::max();
    void AddCoins(std::uint64_t amount);
    /// Stops at the most that the wallet holds, where a sum past it would turn the balance negative.
    void AddDiamonds(int amount);
    /// Each refuses the request with that code when the wallet is short.
    void PayCoins(std::uint64_t price, const std::string& errorCode = "INSUFFICIENT_COINS");
    void PayDiamonds(int price, const std::string& errorCode = "INSUFFICIENT_DIAMONDS");

    /// 2 while that booster runs, otherwise 1.
    int BoostFactor(const std::string& booster, UtcTime now) const;
    /// Adds to what is left of it.
    void ExtendBooster(const std::string& booster, std::chrono::hours duration, UtcTime now);

    /// An area's own data, as JSON (null at first) or as a record with `JSON_FIELDS`.
    Json& Section(const std::string& area) { return sections[area]; }
    template <class T>
    T Load(const std::string& area) const
    {
        const auto section = sections.find(area);
        return section == sections.end() ? T{} : ReadOwn<T>(section->second);
    }
    template <class T>
    void Save(const std::string& area, const T& record)
    {
        sections[area] = engine::json::Write(record);
    }
};

} // namespace sandbox
