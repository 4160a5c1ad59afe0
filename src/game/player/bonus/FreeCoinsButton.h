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
    enum class Face { Countdown, Claim, SpeedUp };

    void Awake() override { Refresh(); }
    void DecreaseTime();
    void Refresh();
    /// Makes the face when it is first shown: most players see only one or two of them for a long while.
    void Make(Face face);

    engine::Node m_countdown;
    engine::Button m_claimButton;
    engine::Button m_speedUpButton;
    engine::Text m_timerTextNormal;
    engine::Text m_timerTextSpeedUp;
    std::chrono::milliseconds m_span{};
    std::chrono::milliseconds m_spanSpeedUp{};
    /// When the countdowns end by the device's clock.
    engine::UtcTime m_claimDue{};
    engine::UtcTime m_speedUpDue{};
    engine::RoutineHandle m_tick;
};

} // namespace game
