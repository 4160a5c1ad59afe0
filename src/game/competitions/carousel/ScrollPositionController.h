#pragma once

#include "game/framework/Framework.h"

namespace game {

/// Turns a sideways drag into an endless scroll position, in items. After the drag it glides on and snaps to an item; a
/// finger that touches it holds it. A notch of a mouse's wheel turns it by one item. Its template has "dragging",
/// "pressed", "travel", "itemWidth" and "wheelTurns".
class ScrollPositionController final : public engine::Behaviour {
public:
    void SetDataCount(int count) { m_count = count; }

    engine::Event<double> OnUpdatePosition;

private:
    void Update() override;
    void Follow(double moved, double elapsed);
    void Glide(double elapsed);
    void Turn(double notches);

    int m_count = 0;
    double m_position = 0;
    /// Items a second.
    double m_velocity = 0;
    double m_lastTravel = 0;
    double m_lastWheelTurns = 0;
    /// Part of a notch, from a wheel that turns finer.
    double m_wheelRest = 0;
    /// The item on which it comes to rest; none while it is held.
    std::optional<double> m_target = 0;
};

} // namespace game
