/*
 * Holds a player's state as a log-in delivers it, with defaults for whatever was not sent. Read in
 * the source file fills the members through the JSON_FIELDS lists, so a new member must also be
 * added to its list or it keeps its default. The nested structs carry lists of their own for the
 * same reason.
 */
#pragma once

#include "game/player/data/PlayerDataManager.h"

namespace game {

/// What a log-in downloads. A key that is absent leaves its field at the default.
struct PlayerRecord {
    using UtcTime = engine::UtcTime;

    // Zero is the start of 1970, so a booster that was not sent has an expiry long past.
    struct Booster {
        /// Unix milliseconds.
        std::int64_t expires = 0;
        JSON_FIELDS(expires)
    };
    struct Boosters {
        Booster exp;
        Booster drop;
        Booster diamond;
        JSON_FIELDS(exp, drop, diamond)
    };
    // Each value is optional, so a setting that was not sent can be told from one sent as zero or
    // false.
    struct AdPacing {
        std::optional<double> firstAdSeconds;
        std::optional<double> newMachineAdSeconds;
        std::optional<double> cooldownSeconds;
        std::optional<int> numberSpins;
        std::optional<bool> enabled;
        JSON_FIELDS(firstAdSeconds, newMachineAdSeconds, cooldownSeconds, numberSpins, enabled)
    };

    /// Nothing for a failed download or a malformed record. Numbers, booleans and most tables may also arrive as text.
    static std::optional<PlayerRecord> Read(const engine::Json& download);

    // Read gives nothing when this arrives as false. An absent key counts as success.
    bool status = true;
    std::string privacyPolicyURL;
    std::string tosURL;
    std::string officialRulesURL;
    // The lowest time sorts before every real one, so an absent date counts as the oldest.
    UtcTime clickwrapLastUpdatedReadable = UtcTime::min();
    UtcTime clickwrapLicenseTime = UtcTime::min();
    // Taken when the record is constructed, so an absent key gives the moment of reading.
    UtcTime playerCreated = engine::Time::UtcNow();
    int purchaseCount = 0;
    bool tutorialDone = false;
    std::string appleFullName = "Apple User";
    std::string appleEmail;
    std::string currentAvatar = "default";
    UtcTime lastLoginDate = engine::Time::UtcNow();
    int dailyLogin = 1;
    std::int64_t exp = 0;
    std::int64_t playerExpNextLevel = 50;
    int player_level = 1;
    std::uint64_t coins = 0;
    int diamond = 0;
    PlayerDataManager::EntryPools submittedEntriesList;
    // Empty means that no table was sent, which differs from a table without items.
    std::optional<CollectibleCounts> collectibles;
    FurnitureCounts furnitureCount;
    RoomHistory furnitureHistory;
    PlayerDataManager::UnlockList playerUnlockedSlotMachines;
    UtcTime freeSpinTimer;
    UtcTime freeCoinsLobbyTimer;
    std::int64_t freeCoinsLobbyTimeRemaining = 0;
    std::int64_t freeCoinsLobbySpeedUpShowIn = 0;
    Boosters boosters;
    AdPacing interstitialAds;
    std::optional<std::vector<int>> mysteryGifts;

    JSON_FIELDS(status, privacyPolicyURL, tosURL, officialRulesURL, clickwrapLastUpdatedReadable, clickwrapLicenseTime,
                playerCreated, purchaseCount, tutorialDone, appleFullName, appleEmail, currentAvatar, lastLoginDate,
                dailyLogin, exp, playerExpNextLevel, player_level, coins, diamond, submittedEntriesList, collectibles,
                furnitureCount, furnitureHistory, playerUnlockedSlotMachines, freeSpinTimer, freeCoinsLobbyTimer,
                freeCoinsLobbyTimeRemaining, freeCoinsLobbySpeedUpShowIn, boosters, interstitialAds, mysteryGifts)
};

} // namespace game
