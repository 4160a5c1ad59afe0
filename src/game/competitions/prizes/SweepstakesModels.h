#pragma once

#include "engine/core/Json.h"
#include "game/slots/machine/Theme.h"

namespace game {

/// A prize, by the currency codes of the game API.
struct PrizeAmounts {
    int numWinners = 0;
    /// Named prizes.
    std::vector<std::string> cur1;
    /// Sweepstakes entries, coins and diamonds.
    int cur2 = 0;
    std::int64_t cur3 = 0;
    int cur4 = 0;
    JSON_FIELDS(numWinners, cur1, cur2, cur3, cur4)
};

struct SweepstakesPrizeDataModel : PrizeAmounts {
    std::vector<int> estimatedRetailValue;
    JSON_FIELDS_AFTER(PrizeAmounts, estimatedRetailValue)

    int SortValue() const { return estimatedRetailValue.empty() ? 0 : estimatedRetailValue.front(); }
};

enum class SweepsGameType { Sweepstakes, Instant };
/// The machines on which a sweep is played.
enum class SweepsDisplayLocation { Single, Multi, All };

/// A sweepstakes or an instant win. Times are Unix milliseconds.
struct SweepstakesDataModel {
    std::string gameId;
    /// A machine's short name, "ALL" or "MULTI", then "_" and the sweep type.
    std::string reportingShortCode;
    std::int64_t subStartDate = 0;
    std::int64_t subEndDate = 0;
    std::string gameTitle;
    std::string gameDescription;
    std::vector<SweepstakesPrizeDataModel> prizeList;
    std::vector<std::string> multiStelList;
    std::int64_t totalEntries = 0;
    std::string gameType;
    std::string level;
    JSON_FIELDS(gameId, reportingShortCode, subStartDate, subEndDate, gameTitle, gameDescription, prizeList,
                multiStelList, totalEntries, gameType, level)

    SweepsGameType Type() const;
    SweepsDisplayLocation Location() const;
    std::int64_t SortValue() const;
    std::vector<Theme> Stels() const;
    /// Whether a spin on that machine can win it.
    bool IsPlayedOn(Theme machine) const;
};

struct CurrentSweepstakesResponseModel {
    static constexpr const char* QUERY = "category=list-active-sweeps-and-instant-wins";

    bool status = false;
    std::vector<SweepstakesDataModel> activeSweeps;
    std::vector<SweepstakesDataModel> activeInstantWins;
    JSON_FIELDS(status, activeSweeps, activeInstantWins)

    /// The sweeps, then the instant wins, that a spin on that machine can win.
    std::vector<SweepstakesDataModel> PlayedOn(Theme machine) const;
};

/// What every list of winners tells of one.
struct WinnerIdentity {
    std::optional<std::string> stelId;
    std::string gameTitle;
    std::string playerName;
    std::string playerLocation;
    std::string facebookPhoto;
    std::int64_t dateWon = 0;
    JSON_FIELDS(stelId, gameTitle, playerName, playerLocation, facebookPhoto, dateWon)
};

struct WinnerDataModel : WinnerIdentity {
    std::string gameId;
    std::optional<std::string> reportingShortCode;
    std::string gametype;
    std::vector<std::string> cur1;
    JSON_FIELDS_AFTER(WinnerIdentity, gameId, reportingShortCode, gametype, cur1)
};

struct RecentWinnersResponseModel {
    bool status = false;
    std::vector<WinnerDataModel> recentWinners;
    JSON_FIELDS(status, recentWinners)
};

/// A Stellon as the sweepstakes screens pass it around.
struct SweepstakesStellonData {
    Theme Stellon;
    int Chapter = -1;
};

/// Reads reporting short codes and orders sweeps.
namespace SweepstakesHelper {

std::string_view StellonPart(std::string_view shortcode);
/// The whole code when it has no "_".
std::string_view TypePart(std::string_view shortcode);
SweepsDisplayLocation LocationOf(std::string_view shortcode);
/// The display name of the code's sweep type.
std::string GetSweepType(std::string_view shortcode);
/// The name of the sweep type's sprite.
std::string GetSweepArtwork(std::string_view shortcode);

/// The most valuable first, and of those the one that ends first.
void SortByValue(std::vector<SweepstakesDataModel>& sweeps);
void SortByEnd(std::vector<SweepstakesDataModel>& sweeps);

} // namespace SweepstakesHelper

} // namespace game
