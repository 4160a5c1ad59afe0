#pragma once

#include "game/framework/Framework.h"

namespace game {

/// An endless strip that drifts sideways. Its child "Content" is a row of equally wide items.
class PromotionalScroll final : public engine::Behaviour {
public:
    void OnDrag() { m_isDragged = true; }
    void OnEndDrag() { m_isDragged = false; }

    /// Moves items from the end that has left the view to the other.
    void OnScroll() const
    {
        const double x = Content.Position().x;
        if (m_isDragged || (x > MinPos && x < MaxPos) || Content.DirectChildren().empty())
            return;
        for (int i = 0; i < ITEMS_PER_WRAP; ++i)
            x <= MinPos ? Content.DirectChildren().front().MoveToFront() : Content.DirectChildren().back().MoveToBack();
        Content.Set("x", x + (x <= MinPos ? 1 : -1) * ITEMS_PER_WRAP * PerSize);
    }

    double PerSize = 500;
    /// Units a second.
    double Speed = -100;
    double MinPos = -4000;
    double MaxPos = 0;

private:
    static constexpr int ITEMS_PER_WRAP = 4;

    void Update() override
    {
        if (m_isDragged)
            return;
        Content.Set("x", Content.Position().x + Speed * engine::Time::Delta().count());
        OnScroll();
    }

    engine::Node Content = Child("Content");
    bool m_isDragged = false;
};

} // namespace game
