#pragma once

#include "engine/core/Types.h"

#include <string>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuart,
    OutExpo,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// The eased value of `t`, which is clamped to 0..1.
double Eased(Ease ease, double t);

/// How a tween runs, as in `{.duration = 1s, .ease = Ease::OutQuad}`.
struct Tween {
    Seconds duration{};
    /// For a move: units per second. When set, the duration follows from the distance.
    double speed = 0;
    Seconds delay{};
    Ease ease = Ease::Linear;
    /// The name by which `StopTween` stops it, whoever started it.
    std::string name;
    bool realTime = false;
    /// A tween started from here begins with the rest of the frame, so a chain of them keeps an even pace.
    Action onComplete;
};

void StopTween(std::string_view name);

} // namespace engine
