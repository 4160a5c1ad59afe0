#pragma once

#include "game/framework/Framework.h"

namespace game {

/// The highlight around one winning cell.
class SlotsBox final : public engine::Behaviour {
public:
    void ShowBox() const { SetActive(true); }
    void HideBox() const { SetActive(false); }
    /// Mirrors the effect as suits that column of one of the first 30 lines.
    void ShowBox(int p_lineNumber, int p_column) const;
    void FlipBox(bool m_value) const { m_parentFx.SetStretch({m_value ? -1.0 : 1.0, 1}); }

private:
    engine::Node m_parentFx = Child("m_parentFx");
};

/// Lifts the boxes to the height of the reels.
class SlotsBoxAdjuster final : public engine::Behaviour {
public:
    void Init() const { m_boxes.SetLocalPosition({m_boxes.LocalPosition().x, m_modifier}); }

private:
    engine::WorldNode m_boxes = Root();
    double m_modifier = Root().GetNumber("modifier");
};

} // namespace game
