/*
 * Writes the time left to an end instant on a label and renews it by a routine. `CountDownTo` and
 * enabling both pass through `Restart`, which stops the old routine before it starts another. The
 * result of `Refresh` decides whether the countdown goes on.
 */
#include "game/competitions/prizes/CountdownLabel.h"

#include "game/framework/util/Tools.h"

namespace game {

std::string GetEndsInString(Seconds remaining, PrizeStyle style)
{
    // Exactly 24 hours still reads "24:00:00". Days are cut, not rounded: 47 hours give "1 Day",
    // or "1 Days" in the HUD.
    if (remaining > 24h) {
        const auto days = static_cast<std::int64_t>(remaining / 24h);
        return fmt::format("{} {}", days, days > 1 || style == PrizeStyle::TournamentHud ? "Days" : "Day");
    }
    if (remaining <= 0s)
        return "Ended";
    const auto seconds = static_cast<int>(remaining.count());
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

Seconds TimeUntil(std::int64_t epoch)
{
    return std::chrono::duration<double, std::milli>(static_cast<double>(epoch)) -
           engine::Time::UtcNow().time_since_epoch();
}

void CountdownLabel::CountDownTo(std::int64_t endEpoch, Action onEnded)
{
    m_endEpoch = endEpoch;
    m_onEnded = std::move(onEnded);
    Restart();
}

void CountdownLabel::Restart()
{
    StopAllRoutines();
    // Until an end is set, enabling leaves the label's text alone.
    if (m_endEpoch && Refresh())
        StartRoutine(CountdownTimer());
}

Routine CountdownLabel::CountdownTimer()
{
    do {
        co_await Wait(1s);
    } while (Refresh());
}

bool CountdownLabel::Refresh()
{
    // Read from the calendar at every tick, because game time stands still under an advert and the end does not.
    const Seconds endsIn = TimeUntil(m_endEpoch.value_or(0));
    engine::Text(Root()).SetText(GetEndsInString(endsIn, m_style));
    // The callback is moved out before it runs, so refreshing an ended countdown again does not
    // repeat it.
    if (endsIn <= 0s)
        Tools::Run(std::exchange(m_onEnded, {}));
    return endsIn > 0s;
}

} // namespace game
