#pragma once

#include "game/competitions/sweepstakes/SweepCards.h"
#include "game/framework/screens/BaseOverlay.h"

namespace game {

class SweepstakesTabs;

/// A row of the older sweepstakes screen.
class CurrentSweepstakesPrefab final : public SweepCard {
public:
    explicit CurrentSweepstakesPrefab(const SweepstakesDataModel& sweep);
};

/// The plain list of sweepstakes that the carousel lobby has replaced.
class SweepstakesLobby final : public BaseOverlay<SweepstakesLobby> {
public:
    void OpenTab(std::string_view tab);
    void Open() override;

    static engine::Sprite GetStelSprite(std::string_view shortcode);

private:
    void Awake() override;
    void ShowSweepstakes(const CurrentSweepstakesResponseModel& reply) const;

    SweepstakesTabs* m_tabs = nullptr;
};

/// On a label: writes a sample prize text.
class InitPrizeText final : public engine::Behaviour {
public:
    void SetText() const { component.SetText("You win XXXX prize! Collect them all"); }

private:
    engine::Text component = Root();
};

class SellPrize final : public engine::Behaviour {
public:
    void SetPress() const {}

    int Type = 0;
    int SubType = 0;
};

} // namespace game
