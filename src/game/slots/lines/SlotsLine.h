#pragma once

#include "game/framework/Framework.h"

namespace game {

/// One drawn pay line: a white core in a coloured glow.
class SlotsLine final : public engine::Behaviour {
public:
    void Init(int p_lineNumber);
    /// Takes its course from the open machine's table.
    void Draw() const;
    void Activate();
    void Deactivate();
    void FadeLine(double p_value) const { Root().SetAlpha(p_value); }
    void FadeInComplete();
    void FadeOutComplete();

private:
    void Fade(double from, double to, Action onComplete);

    /// A stroke from each point of its course to the next.
    std::vector<engine::Node> m_line = Children("m_line");
    std::vector<engine::Node> m_lineGlow = Children("m_lineGlow");
    int m_lineNumber = 0;
    engine::RoutineHandle m_fade;
    bool m_fadingOut = false;
    bool m_fadingIn = false;
};

/// Makes the open machine's pay lines, and switches them.
class SlotsLineController final : public engine::Behaviour {
public:
    void Init(int p_lineCount);
    void ResetAll() const;
    void ActivateLine(int p_line) const { m_slotLines.at(p_line)->Activate(); }
    void DeactivateLine(int p_line) const { m_slotLines.at(p_line)->Deactivate(); }
    const std::vector<SlotsLine*>& Lines() const { return m_slotLines; }

private:
    std::vector<SlotsLine*> m_slotLines;
};

} // namespace game
