#pragma once

#include "game/framework/Framework.h"

namespace game {

/// The lobby's free coins: a countdown, then a claim. Adverts double the coins or shorten the wait.
class FreeCoinsButton final : public engine::Behaviour {
public:
    /// Restarts the countdowns from what the server last said.
    void UpdateFreeCoins();
    void OnTapFreeCoinsAdvertisement();
    static void OnTapDouble();
    void OnTapSpeedUp();

private:
    void Awake() override { Refresh(); }
    void DecreaseTime();
    void Refresh() const;

    engine::Button m_claimButton = Child("m_claimButton").OnClick(this, &FreeCoinsButton::OnTapFreeCoinsAdvertisement);
    engine::Button m_speedUpButton = Child("m_speedUpButton").OnClick(this, &FreeCoinsButton::OnTapSpeedUp);
    engine::Text m_timerTextNormal = Child("m_timerTextNormal");
    engine::Text m_timerTextSpeedUp = Child("m_timerTextSpeedUp");
    std::chrono::milliseconds m_span{};
    std::chrono::milliseconds m_spanSpeedUp{};
    engine::RoutineHandle m_tick;
};

} // namespace game
