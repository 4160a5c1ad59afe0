#pragma once

#include "engine/scene/Tween.h"

/// The classic easing equations: the value at `time` of `duration`, on the way from `start` by `change`.
namespace game::Easing {

template <engine::Ease CURVE>
double Equation(double time, double start, double change, double duration)
{
    return start + change * engine::Eased(CURVE, time / duration);
}

inline constexpr auto LinearTween = Equation<engine::Ease::Linear>;
inline constexpr auto QuadEaseIn = Equation<engine::Ease::InQuad>;
inline constexpr auto QuadEaseOut = Equation<engine::Ease::OutQuad>;
inline constexpr auto QuadEaseInOut = Equation<engine::Ease::InOutQuad>;
inline constexpr auto CubEaseIn = Equation<engine::Ease::InCubic>;
inline constexpr auto CubEaseOut = Equation<engine::Ease::OutCubic>;
inline constexpr auto CubEaseInOut = Equation<engine::Ease::InOutCubic>;

} // namespace game::Easing
