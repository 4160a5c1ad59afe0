#pragma once

#include "game/competitions/prizes/SweepstakesModels.h"
#include "game/framework/behaviours/TabGroup.h"

namespace game {

class LazyList;
class LoopingPager;

/// The three tabs of a sweepstakes screen: its own list of sweeps, the recent winners and how to win.
class SweepstakesTabs final : public engine::Behaviour {
public:
    /// `onSweeps` fills `Sweeps()`, and `onChange` runs whenever a tab has been selected.
    SweepstakesTabs(std::function<void(const CurrentSweepstakesResponseModel&)> onSweeps, Action onChange);

    /// "recentwinners" or "howtowincash"; any other word selects the sweeps.
    void Select(std::string_view tab) const;
    /// Forgets both lists and returns to the first page of how to win.
    void Reset() const;
    /// Fetches the selected tab's list when it has no rows.
    void AdjustToggles() const;

    bool ShowsSweeps() const { return m_sweepstakesToggle.IsSelected(); }
    LazyList& Sweeps() const { return *currentSweepstakes; }

private:
    void OnTabPicked() const;

    engine::Button m_sweepstakesToggle = Child("m_sweepstakesToggle");
    engine::Button m_recentToggle = Child("m_recentToggle");
    engine::Button m_infoToggle = Child("m_infoToggle");
    TabGroup m_tabs{{m_sweepstakesToggle, m_recentToggle, m_infoToggle}, [this] { OnTabPicked(); }};
    LazyList* currentSweepstakes;
    LazyList* currentWinners;
    LoopingPager* m_infoPanels;
    Action m_onChange;
};

} // namespace game
