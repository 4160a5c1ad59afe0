#pragma once

#include "game/competitions/lists/WinnerRow.h"
#include "game/competitions/tournaments/TournamentModels.h"

namespace game {

/// A running tournament, with its countdown and the way in.
class TournamentItem final : public engine::Behaviour {
public:
    explicit TournamentItem(ActiveTournamentDataModel tournament);

    void OnJoin() const;

private:
    engine::Button joinButton = Child("joinButton").OnClick(this, &TournamentItem::OnJoin);
    ActiveTournamentDataModel m_tournament;
};

/// One of the player's past results.
class TournamentHistoryItem final : public engine::Behaviour {
public:
    explicit TournamentHistoryItem(const PastTournamentDataModel& result);

    /// "1st", "12th", "113th".
    static std::string GetRankString(int rank);
};

class TournamentWinnerItem final : public WinnerRow {
public:
    explicit TournamentWinnerItem(const TournamentWinnerDataModel& winner);
};

} // namespace game
