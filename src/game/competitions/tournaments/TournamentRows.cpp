/*
 * Fills the rows of the lobby's three lists from their records. A running tournament's row also
 * leads back into the lobby through JoinTournament, while the other two just display. Portraits
 * come from TournamentLobby::GetStelSprite in each case.
 */
#include "game/competitions/tournaments/TournamentRows.h"

#include "engine/core/Strings.h"
#include "game/competitions/prizes/CountdownLabel.h"
#include "game/competitions/tournaments/TournamentLobby.h"
#include "game/framework/audio/AudioManager.h"

namespace game {

// The parameter is moved into the member, so the body has to read m_tournament: the parameter no
// longer holds the data.
TournamentItem::TournamentItem(ActiveTournamentDataModel tournament) : m_tournament(std::move(tournament))
{
    engine::Image(Child("stelImage")).SetSprite(TournamentLobby::GetStelSprite(m_tournament.stelId));
    engine::Text(Child("prizeText")).SetText(PrizeString(m_tournament.tier1Prize, PrizeStyle::TournamentRow));
    engine::Text(Child("entrantsText")).SetText(std::to_string(m_tournament.numParticipants));
    // When the countdown runs out the join button is disabled. The callback holds its own copy of
    // the button handle and not the row.
    Attach<CountdownLabel>("endsText", PrizeStyle::TournamentRow)
        ->CountDownTo(m_tournament.endEpoch, [button = joinButton] { button.SetInteractable(false); });
}

void TournamentItem::OnJoin() const
{
    AudioManager::Instance()->PlayDefaultTapSound();
    // Passing false keeps the question for a tournament that is about to end.
    TournamentLobby::Instance()->JoinTournament(m_tournament, false);
}

TournamentHistoryItem::TournamentHistoryItem(const PastTournamentDataModel& result)
{
    engine::Image(Child("stelImage")).SetSprite(TournamentLobby::GetStelSprite(result.stelId));
    engine::Text(Child("rankText")).SetText(GetRankString(result.playerRank));
    engine::Text(Child("scoreText")).SetText(engine::Strings::Grouped(result.roundScore) + " Points");
    engine::Text(Child("titleText")).SetText(result.tournamentTitle);
}

std::string TournamentHistoryItem::GetRankString(int rank)
{
    // A tens digit of 1 forces "th": 112 gives 112 / 10 % 10 = 1 and so "112th", while 22 gives a
    // last digit of 2 and "22nd".
    const int last = rank / 10 % 10 == 1 ? 0 : rank % 10;
    return fmt::format("{}{}", rank, last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

// The winner's stelId is optional, and a missing one is looked up as empty text.
TournamentWinnerItem::TournamentWinnerItem(const TournamentWinnerDataModel& winner)
    : WinnerRow(winner, winner.prize, TournamentLobby::GetStelSprite(winner.stelId.value_or("")))
{}

} // namespace game
