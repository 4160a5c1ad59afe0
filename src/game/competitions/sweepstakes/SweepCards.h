#pragma once

#include "game/competitions/prizes/SweepstakesModels.h"
#include "game/framework/Framework.h"

namespace game {

/// What every card of a sweep shows: its prize, its countdown and the player's entries.
class SweepCard : public engine::Behaviour {
protected:
    SweepCard(const SweepstakesDataModel& sweep, std::int64_t entries);

    engine::Text prizeText = Child("prizeText");
};

/// One prize of a Stellon, in the Stellon tab and in a machine's prizes tab.
class SweepstakesPrizePrefab final : public SweepCard {
public:
    explicit SweepstakesPrizePrefab(const SweepstakesDataModel& sweep);

    /// Replaces the list's rows with a card for each sweep, the most valuable first.
    static void FillList(const engine::ScrollList& list, std::vector<SweepstakesDataModel> sweeps);
};

/// A card of the sweepstakes lobby's list, which leads into the sweep's machine.
class CurrentSweepstakesTransitionPrefab final : public SweepCard {
public:
    explicit CurrentSweepstakesTransitionPrefab(const SweepstakesDataModel& sweep);

    void OnEnterNowClicked() const;
    /// Says on which machines a sweep of several Stellons is played.
    static std::string MultiTextOf(const SweepstakesDataModel& sweep);

private:
    engine::Button ButtonObject =
        Child("ButtonObject").OnClick(this, &CurrentSweepstakesTransitionPrefab::OnEnterNowClicked);
    engine::Text MultiText = Child("MultiText");
    Theme m_stellon;
};

} // namespace game
