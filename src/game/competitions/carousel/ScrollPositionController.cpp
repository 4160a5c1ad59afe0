#include "game/competitions/carousel/ScrollPositionController.h"

namespace game {

namespace {

/// How fast a glide loses its speed, per second.
constexpr double FRICTION = 5;
/// How fast the measured speed of a drag follows the finger, per second.
constexpr double RESPONSE = 20;
constexpr double TOP_SPEED = 30;
constexpr double AT_REST = 0.002;

} // namespace

void ScrollPositionController::Update()
{
    const double elapsed = engine::Time::RealDelta().count();
    const double travel = Root().GetNumber("travel");
    const double moved = (std::exchange(m_lastTravel, travel) - travel) / Root().GetNumber("itemWidth");
    const double wheelTurns = Root().GetNumber("wheelTurns");
    const double notches = wheelTurns - std::exchange(m_lastWheelTurns, wheelTurns);
    if (m_count == 0 || elapsed <= 0)
        return;

    const double before = m_position;
    if (Root().GetBool("dragging") || moved != 0) {
        Follow(moved, elapsed);
    } else if (Root().GetBool("pressed")) {
        // So that the Stellon under the finger stays there, to be tapped or dragged.
        m_target.reset();
        m_velocity = 0;
    } else {
        Turn(notches);
        Glide(elapsed);
    }
    if (m_position != before)
        OnUpdatePosition.Raise(m_position);
}

void ScrollPositionController::Follow(double moved, double elapsed)
{
    m_target.reset();
    m_position += moved;
    m_velocity = std::clamp(engine::Lerp(m_velocity, moved / elapsed, RESPONSE * elapsed), -TOP_SPEED, TOP_SPEED);
}

void ScrollPositionController::Turn(double notches)
{
    // Thirds of a notch add up to a little less than one.
    constexpr double ROUNDING = 1e-9;
    m_wheelRest += notches;
    const double items = std::trunc(m_wheelRest + std::copysign(ROUNDING, m_wheelRest));
    if (items == 0)
        return;
    m_wheelRest -= items;
    // Notches that come faster than it glides add up, so that none is lost.
    m_target = (m_target ? *m_target : std::round(m_position + m_velocity / FRICTION)) + items;
    m_velocity = 0;
}

void ScrollPositionController::Glide(double elapsed)
{
    // Aiming at the item nearest to where friction would stop it makes the glide and the snap one movement.
    if (!m_target)
        m_target = std::round(m_position + std::exchange(m_velocity, 0) / FRICTION);
    const double left = (m_position - *m_target) * std::exp(-FRICTION * elapsed);
    m_position = *m_target + (std::abs(left) < AT_REST ? 0 : left);
}

} // namespace game
