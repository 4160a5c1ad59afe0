/*
 * Plays random inputs, mostly on a control that Inspector finds usable, now and then elsewhere on
 * the screen or on the window and the focus. They go through the Driver's ordinary steps, so a
 * defect or a game without usable controls ends the run with a Failure.
 */
#include "drive/Driver.h"

#include "drive/Inspector.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

#include <random>

namespace drive {

using namespace std::chrono_literals;

namespace {

std::vector<Inspector::Control> AllUsableControls()
{
    std::vector<Inspector::Control> all;
    for (const engine::Node& screen : Inspector::OpenScreens())
        std::ranges::move(Inspector::UsableControls(screen), std::back_inserter(all));
    return all;
}

} // namespace

std::set<std::string> Driver::Monkey(int inputs, const std::function<void(const MonkeyInput&)>& beforeInput)
{
    constexpr std::array SIZES{std::pair(1280, 720), std::pair(1024, 768), std::pair(1600, 720)};
    // The same seed repeats the same choices, while a second call on one driver gets the next seed
    // and so another sequence.
    std::mt19937_64 random(m_seed++);
    const auto below = [&random](std::size_t limit) { return random() % limit; };
    // Works in thousandths and stays below the limit, so within(800) - 400 lies between -400 and
    // 399.2.
    const auto within = [&](double limit) { return limit * static_cast<double>(below(1000)) / 1000; };

    std::set<std::string> seen;
    std::map<std::string, int> timesChosen;
    for (int input = 0; input < inputs; ++input) {
        std::vector<Inspector::Control> controls;
        WaitUntil(
            [&] {
                // Looked up afresh for each input, since the last one may have changed the
                // screens. When nothing is usable, the wait lets the game move on until WaitUntil
                // loses patience.
                controls = AllUsableControls();
                if (controls.empty())
                    Wait(0.25s);
                return !controls.empty();
            },
            fmt::format("any control to be usable, after {} inputs", input));
        for (const engine::Node& open : Inspector::OpenScreens())
            seen.insert(open.Name());

        // Of a few at random it takes the one that it knows least, which leads it into the far corners.
        std::ranges::shuffle(controls, random);
        // If the first three have been chosen 4, 0 and 2 times, the second is taken. A control not
        // met before counts as zero.
        const auto& chosen =
            *std::ranges::min_element(std::span(controls).first(std::min<std::size_t>(controls.size(), 3)), {},
                                      [&](const auto& control) { return timesChosen[control.target]; });
        ++timesChosen[chosen.target];
        const engine::Vec2 screen = engine::Camera::ScreenPixels();
        const engine::Vec2 point = Inspector::TouchPoint(chosen.node).value_or(screen * 0.5);

        const auto roll = below(100);
        // The limit of 78 must match the branches below: 0 to 65 taps, 66 to 73 taps twice and 74
        // to 77 holds. The target is a view into `controls`, so a caller that wants to keep it
        // must copy it.
        if (beforeInput)
            beforeInput({.target = chosen.target, .pressesIt = roll < 78});
        if (roll < 66) {
            Touch(point, {}, {});
        } else if (roll < 74) {
            Touch(point, {}, {});
            Touch(point, {}, {});
        } else if (roll < 78) {
            Touch(point, {}, engine::Seconds(within(2.5)));
        } else if (roll < 85) {
            Touch(point, {within(800) - 400, within(400) - 200}, 0.2s);
        } else if (roll < 89) {
            Touch({within(screen.x), within(screen.y)}, {}, {});
        } else if (roll < 96) {
            Back();
        } else if (roll < 98) {
            Type("Lucky 7");
        } else if (roll < 99) {
            App().Engine().SetFocused(false);
            App().Engine().SkipCalendar(below(8) == 0 ? 6min : 1min);
            App().Engine().SetFocused(true);
        } else {
            const auto [width, height] = SIZES.at(below(SIZES.size()));
            Resize(width, height);
        }
        // One pause in five may last up to two seconds, the others up to 0.3, so inputs also land
        // in the middle of animations.
        Wait(engine::Seconds(within(below(5) == 0 ? 2 : 0.3)));
    }
    return seen;
}

} // namespace drive
