/*
 * Shows the line count and the marker's sprite, and puts the marker and its text in place whenever
 * the sprite is set.
 */
#pragma once

#include "game/framework/Framework.h"

namespace game {

/// The marker beside the reels that tells the number of pay lines.
class LineCountButton final : public engine::Behaviour {
public:
    void UpdateLineCount(int p_lineCount) const { m_textMesh.SetText(std::to_string(p_lineCount)); }

    void UpdateSprite(const engine::Sprite& p_sprite) const
    {
        engine::Image(Child("m_sprite")).SetSprite(p_sprite);
        UpdatePosition();
    }

    void UpdatePosition() const
    {
        // The sideways place comes from the "position" number on the root; the height is fixed.
        engine::WorldNode(Root()).SetLocalPosition({m_position, m_yPosition});
        const engine::WorldNode text(m_textMesh);
        // Only x is set; the text keeps the height it has.
        text.SetLocalPosition({m_textPosition, text.LocalPosition().y});
    }

private:
    static constexpr double m_textPosition = 0;
    static constexpr double m_yPosition = 0;

    engine::Text m_textMesh = Child("m_textMesh");
    double m_position = Root().GetNumber("position");
};

} // namespace game
