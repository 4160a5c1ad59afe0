/*
 * Holds the records that the tournament requests and the machine definition exchange as JSON. The
 * three list replies share one template, and the details and buy-in replies carry an entry from
 * its quoted fee to the new wallet. A member takes part in the JSON through its mention in
 * JSON_FIELDS, so a new member has to be added there too.
 */
#pragma once

#include "game/competitions/prizes/SweepstakesModels.h"

namespace game {

using TournamentPrizeDataModel = PrizeAmounts;

// One entry of a fee. EntryFee reads cur3 as the coins and rewardedVideo as the adverts, and takes
// the largest of each over the list.
struct TournamentCostDataModel {
    std::int64_t cur3 = 0;
    int cur4 = 0;
    /// The adverts that can be watched in place of paying.
    int rewardedVideo = 0;
    JSON_FIELDS(cur3, cur4, rewardedVideo)
};

/// A running tournament. Times are Unix milliseconds.
struct ActiveTournamentDataModel {
    std::string tournamentId;
    std::string stelId;
    std::vector<TournamentPrizeDataModel> tier1Prize;
    std::string title;
    // Start and end together decide which tournament a finished broadcast offers, and the end
    // alone drives the countdown and the question about joining late.
    std::int64_t startEpoch = 0;
    std::int64_t endEpoch = 0;
    int numParticipants = 0;
    // Replaced in the lobby's copy by the costs from the details reply before a fee is shown.
    std::vector<TournamentCostDataModel> buyInCost;
    JSON_FIELDS(tournamentId, stelId, tier1Prize, title, startEpoch, endEpoch, numParticipants, buyInCost)
};

// One finished round of the player. The history list is ordered by created, and its row shows the
// title, the rank and the score.
struct PastTournamentDataModel {
    std::int64_t created = 0;
    std::string tournamentId;
    std::string stelId;
    std::string tournamentTitle;
    int tournamentVersion = 0;
    int tournamentRound = 0;
    std::int64_t roundScore = 0;
    int playerRank = 0;
    JSON_FIELDS(created, tournamentId, stelId, tournamentTitle, tournamentVersion, tournamentRound, roundScore,
                playerRank)
};

// Extends WinnerIdentity, so its JSON holds the base fields as well as the prizes.
struct TournamentWinnerDataModel : WinnerIdentity {
    std::vector<std::string> prize;
    JSON_FIELDS_AFTER(WinnerIdentity, prize)
};

// The envelope of the list replies, which differ in their record type alone.
template <class Record>
struct TournamentListReply {
    bool status = false;
    std::vector<Record> data;
    JSON_FIELDS(status, data)
};

using ActiveTournamentsResponseModel = TournamentListReply<ActiveTournamentDataModel>;
using PastTournamentsResponseModel = TournamentListReply<PastTournamentDataModel>;
using TournamentWinnersResponseModel = TournamentListReply<TournamentWinnerDataModel>;

// When buyInRequired is false the player enters without the cost popup, and buyInCost is not
// looked at.
struct TournamentDetailsReponseModel {
    bool status = false;
    std::string tournamentId;
    bool buyInRequired = false;
    std::vector<TournamentCostDataModel> buyInCost;
    JSON_FIELDS(status, tournamentId, buyInRequired, buyInCost)
};

struct TournamentBuyInResponseModel {
    bool status = false;
    /// The wallet after the buy-in.
    std::uint64_t cur3 = 0;
    std::string tournamentId;
    JSON_FIELDS(status, cur3, tournamentId)
};

/// One row of a tournament's ranking.
struct TournamentPlayerData {
    int rank = 0;
    std::int64_t score = 0;
    std::string playerName;
    std::string playerPhoto;
    bool isPlayer = false;
    JSON_FIELDS(rank, score, playerName, playerPhoto, isPlayer)
};

/// The "tournamentData" of a machine definition.
struct TournamentData {
    int numParticipants = 0;
    /// The player's tournament coins.
    std::int64_t balanceCur3 = 0;
    std::vector<TournamentPlayerData> topPlayersList;
    JSON_FIELDS(numParticipants, balanceCur3, topPlayersList)
};

} // namespace game
