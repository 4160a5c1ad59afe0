#pragma once

#include "game/slots/reels/SlotsCell.h"

namespace game {

class SlotsWheelSpin;

/// One reel's strip of cells, which is moved as a whole behind the window. Its last cells repeat its first ones, so
/// that it can loop.
class SlotsWheel final : public engine::Behaviour {
public:
    /// The rows at rest are the cells from here on; those before lie above the window.
    static constexpr int TOP_CELL = 2;
    static constexpr int MIDDLE_CELL = 3;
    static constexpr int BOTTOM_CELL = 4;
    /// The cells that have animation layers, and that the end of the strip repeats.
    static constexpr int HEAD_CELLS = 5;

    SlotsWheel();

    /// Takes the open machine's animations.
    void Init() const;
    SlotsWheelSpin* WheelSpin() const;
    const std::vector<SlotsCell*>& Cells() const { return m_cells; }

    /// How far above its rest the strip stands, in world units.
    double Offset() const { return Root().GetNumber("offset"); }
    /// Only the cells in the window are drawn. While it is `moving`, they hold their pictures.
    void SetOffset(double offset, bool moving);
    /// The offset at which the last cells stand where the first ones do at rest.
    double LoopOffset() const { return (m_cellCount - HEAD_CELLS) * m_gridSize.y; }
    /// Makes the last cells look as the first ones do now.
    void RepeatHead();

private:
    Vec2 m_gridSize = Vec2{Root().GetNumber("cellWidth"), Root().GetNumber("cellHeight")} *
                      (1 / engine::WorldNode::REFERENCE_UNITS_PER_UNIT);
    int m_cellCount = static_cast<int>(Root().GetNumber("cellCount"));
    std::vector<SlotsCell*> m_cells = AttachAll<SlotsCell>("cell");
};

/// Places the reel area and sets up its strips.
class WheelAdjuster final : public engine::Behaviour {
public:
    void InitWheel() const;
    double GetModifier() const { return m_modifiers; }

private:
    engine::WorldNode m_wheelParent = Root();
    double m_modifiers = Root().GetNumber("modifier");
};

} // namespace game
