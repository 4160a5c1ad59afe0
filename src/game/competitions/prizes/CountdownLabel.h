#pragma once

#include "game/competitions/prizes/PrizeText.h"
#include "game/framework/Framework.h"

namespace game {

/// "2 Days", "07:05:09" or "Ended".
std::string GetEndsInString(Seconds remaining, PrizeStyle style = PrizeStyle::Sweep);

/// On a label: counts down to an end, once a second while it shows.
class CountdownLabel final : public engine::Behaviour {
public:
    explicit CountdownLabel(PrizeStyle style = PrizeStyle::Sweep) : m_style(style) {}

    /// `endEpoch` is in Unix milliseconds. `onEnded` runs once, when the label comes to read "Ended".
    void CountDownTo(std::int64_t endEpoch, Action onEnded = {});
    /// Writes the time left, also while the label does not show, and ends the countdown when it is up. Whether there
    /// is time left.
    bool Refresh();

private:
    void OnEnable() override { Restart(); }
    void Restart();
    Routine CountdownTimer();

    PrizeStyle m_style;
    std::optional<std::int64_t> m_endEpoch;
    Action m_onEnded;
};

/// The time from now to an instant in Unix milliseconds, however far off.
Seconds TimeUntil(std::int64_t epoch);

} // namespace game
