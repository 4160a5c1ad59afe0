#pragma once

#include "sandbox/core/World.h"

/// What the other areas need of tournaments, sweepstakes and prizes. A machine goes by its short name, as in "M07".
namespace sandbox {

bool IsTournamentId(World& world, const std::string& id);
/// The "tournamentData" of a machine's definition. It admits a player who has watched the adverts, and refuses one
/// who has never entered.
Json OpenTournament(World& world, Player& player, const std::string& tournamentId, const std::string& machine);
/// Takes a bet (0 for a free spin) from the tournament's coins, or refuses with one of the two tournament codes.
void PayTournamentBet(World& world, Player& player, const std::string& tournamentId, const std::string& machine,
                      std::uint64_t bet);
/// Adds a win to the tournament's coins and score. Gives the spin's "coins", "score", "numParticipants" and
/// "topPlayersList".
Json AddTournamentWin(World& world, Player& player, const std::string& tournamentId, std::uint64_t win);
/// Counts a finished advert of the tournament-entry placement towards the player's next entry.
void CountEntryAdvert(Player& player);

/// Enters the player that many times in each sweepstakes of the machine. Gives the spin's "submittedEntriesList".
Json AddSweepstakesEntries(World& world, Player& player, const std::string& machine, int count);
/// Puts an instant win into the player's inbox, and gives the spin's "jackpotData". The kind is "GIFT_CARD" or
/// "INSTAGRAM_SHOUTOUT".
Json AwardInstantWin(World& world, Player& player, const std::string& machine, const std::string& kind);
/// For the board of the biggest wins.
void NoteWin(Player& player, std::uint64_t win);

/// A named prize that a player has won. Its id is the key to its claim page, and cannot be guessed.
struct Prize {
    std::string prizeId;
    std::string gameId;
    /// Its name.
    std::string cur1;
    Timestamp prizeDate = 0;
    Timestamp claimRequestDate = 0;
    Timestamp claimedDate = 0;
    JSON_FIELDS(prizeId, gameId, cur1, prizeDate, claimRequestDate, claimedDate)
};

Prize AwardPrize(World& world, Player& player, const std::string& gameId, const std::string& name, Timestamp date);
std::optional<Prize> FindPrize(World& world, const std::string& prizeId);
/// Makes the prize pending; it is delivered a day later. Refuses an unknown one.
void RequestPrizeClaim(World& world, const std::string& prizeId);

} // namespace sandbox
