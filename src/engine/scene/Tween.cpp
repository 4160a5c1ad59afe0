/*
 * Changes values over time as routines of the scheduler. `TweenValue`, `MoveTo` and
 * `TweenProperty` pair a getter with a setter through `Towards`, and `StartTween` wraps the pair
 * in a named task that runs `RunTween`. That routine waits out the delay, reads the starting
 * value, sets an eased value each frame and finishes on the exact target. `g_leftOver` is set only
 * while a completion runs, so a tween has to be started inside `onComplete` to follow on without a
 * gap.
 */
#include "engine/scene/Tween.h"

#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Task.h"

#include <QEasingCurve>

#include <array>

namespace engine {

namespace {

using Setter = std::function<void(double)>;

/// What was left of the frame when the tween whose completion is running ended.
Seconds g_leftOver{};

/// `begin` runs once the delay is over, so that it sees the target as it is then. It may set the duration.
Routine RunTween(Tween tween, std::function<Setter(Tween&)> begin)
{
    const auto now = tween.realTime ? Time::RealNow : Time::Now;
    // Dates a chained tween back: if the one before lasted 1 s and ended at 1.004 s, this one
    // starts as if 0.004 s had already passed.
    const Seconds start = now() - g_leftOver + tween.delay;
    while (now() < start)
        co_await NextFrame();

    const Setter set = begin(tween);
    const auto progress = [&] { return tween.duration > Seconds(0) ? (now() - start) / tween.duration : 1.0; };
    // A completion never runs inside the call that starts the tween.
    bool suspended = tween.delay > g_leftOver;
    // The tolerance keeps a rounding error in the division from costing one more frame. Without a
    // delay, even a zero duration sets a value here and waits a frame before it completes.
    for (; !suspended || progress() < 1 - 1e-9; suspended = true) {
        set(Eased(tween.ease, progress()));
        co_await NextFrame();
    }
    set(1);
    if (tween.onComplete) {
        // The loop can end a hair before the full duration, because of its tolerance, so the
        // difference may be slightly negative.
        g_leftOver = std::max(Seconds(0), now() - start - tween.duration);
        tween.onComplete();
        g_leftOver = {};
    }
}

template <class Value, class Get, class Set>
auto Towards(Value to, Get get, Set set)
{
    return [=](Tween& tween) -> Setter {
        const Value from = get();
        if constexpr (std::is_same_v<Value, Vec2>) {
            // A distance of 300 at speed 600 gives 0.5 s. No distance gives zero, which `progress`
            // counts as finished instead of dividing by it.
            if (tween.speed > 0)
                tween.duration = Seconds((to - from).Length() / tween.speed);
        }
        return [=](double t) { set(t == 1 ? to : from + (to - from) * t); };
    };
}

} // namespace

double Eased(Ease ease, double t)
{
    using enum QEasingCurve::Type;
    // The order must match `Ease`, whose value is the index.
    static const std::array<QEasingCurve, 14> curves{Linear,   InQuad,     OutQuad,    InOutQuad, InCubic,
                                                     OutCubic, InOutCubic, OutQuart,   OutExpo,   InOutSine,
                                                     InBack,   OutBack,    OutElastic, OutBounce};
    return curves.at(static_cast<std::size_t>(ease)).valueForProgress(t);
}

void StopTween(std::string_view name)
{
    Task::StopNamed(name);
}

RoutineHandle Behaviour::StartTween(Tween tween, std::function<Setter(Tween&)> begin)
{
    auto task = std::make_shared<Task>();
    task->kind = Task::Kind::Tween;
    task->name = tween.name;
    task->routine = RunTween(std::move(tween), std::move(begin));
    return StartTask(task);
}

RoutineHandle Behaviour::TweenValue(double from, double to, Tween tween, std::function<void(double)> onUpdate)
{
    return StartTween(std::move(tween), Towards(to, [from] { return from; }, std::move(onUpdate)));
}

RoutineHandle Behaviour::MoveTo(Node node, Vec2 position, Tween tween)
{
    return StartTween(
        std::move(tween),
        Towards(position, [node] { return node.Position(); }, [node](Vec2 value) { node.SetPosition(value); }));
}

RoutineHandle Behaviour::MoveTo(WorldNode node, Vec2 position, Tween tween)
{
    return StartTween(std::move(tween), Towards(
                                            position, [node] { return node.LocalPosition(); },
                                            [node](Vec2 value) { node.SetLocalPosition(value); }));
}

// Only the pointer to the property's name is captured, so the name must outlive the tween, as a
// literal does.
RoutineHandle Behaviour::TweenProperty(Node node, const char* property, double to, Tween tween)
{
    return StartTween(
        std::move(tween),
        Towards(to, [=] { return node.GetNumber(property); }, [=](double value) { node.Set(property, value); }));
}

} // namespace engine
