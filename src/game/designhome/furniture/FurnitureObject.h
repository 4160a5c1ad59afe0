#pragma once

#include "game/framework/Framework.h"

namespace game {

/// The picture of a won piece or collectible, flying to the top bar. It goes on a `FurnitureObject` of the template.
class FurnitureObject final : public engine::Behaviour {
public:
    /// Between two points of the screen.
    void Animate(Vec2 initial, Vec2 target, const engine::Sprite& image);

    /// At time `t` of `d`, from `b` by `c`.
    static double LinearTween(double t, double b, double c, double d) { return t * c / d + b; }
    static double CubEaseIn(double t, double b, double c, double d) { return c * std::pow(t / d, 3) + b; }

private:
    Routine Fly(Vec2 initial, Vec2 target);

    engine::Image m_imageFurniture = Child("m_imageFurniture");
};

} // namespace game
