/*
 * Flies a picture between two screen points for two seconds and then hides it; a new flight stops
 * the one still running.
 */
#include "game/designhome/furniture/FurnitureObject.h"

namespace game {

void FurnitureObject::Animate(Vec2 initial, Vec2 target, const engine::Sprite& image)
{
    m_imageFurniture.SetSprite(image);
    m_imageFurniture.SetActive(true);
    SetActive(true);
    StopAllRoutines();
    StartRoutine(Fly(initial, target));
}

Routine FurnitureObject::Fly(Vec2 initial, Vec2 target)
{
    constexpr double FLIGHT_SECONDS = 2;
    const Vec2 way = target - initial;
    for (double elapsed = 0; elapsed <= FLIGHT_SECONDS; co_await NextFrame()) {
        elapsed += engine::Time::Delta().count();
        // At 1 second x has covered half of its way but y only an eighth, which bends the path.
        Root().SetScreenPosition({LinearTween(elapsed, initial.x, way.x, FLIGHT_SECONDS),
                                  CubEaseIn(elapsed, initial.y, way.y, FLIGHT_SECONDS)});
    }
    m_imageFurniture.SetActive(false);
}

} // namespace game
