#pragma once

#include "game/backend/api/AWSResponseModels.h"
#include "game/framework/Framework.h"

namespace game {

/// The top bar's count of sweepstakes entries. With several pools to show, it turns from one to the next.
class EntriesCounter final : public engine::Behaviour {
public:
    /// With a short code, shows the pool whose code contains it.
    void Refresh(std::string_view shortCode);

private:
    using Pool = AWSResponseModels::EntriesSubmittedDataModel;

    static std::vector<Pool> PoolsOfMachine(const std::vector<Pool>& pools);
    Routine Cycle();
    void StopTurn();
    void ShowIcon(const Pool& pool) const;
    void Show(int count);
    void CountTo(int target, engine::Tween tween);

    engine::Text m_dailyEntriesText = Child("m_dailyEntriesText");
    engine::Image m_dailyEntriesStelImage = Child("m_dailyEntriesStelImage");
    std::vector<Pool> displayedEntries;
    std::size_t currentDisplayedEntryIndex = 0;
    int m_shown = 0;
    /// The game id of the pool whose number shows.
    std::string m_shownPool;
    engine::RoutineHandle m_count;
    engine::RoutineHandle currentCycleEntryRoutine;
    /// The icon's turn from one pool to the next.
    engine::RoutineHandle m_turn;
};

} // namespace game
