#pragma once

#include "game/framework/Framework.h"

namespace game {

/// Shows and hides a panel by its alpha, so that it stays active and keeps its place in the layout.
class CanvasGroupController final : public engine::Behaviour {
public:
    double Alpha() const { return Root().Alpha(); }
    void SetAlpha(double alpha) const { Root().SetAlpha(alpha); }
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { SetInput(interactable, m_blocksRaycasts); }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocksRaycasts) { SetInput(m_interactable, blocksRaycasts); }

    void SetVisible(bool isVisible)
    {
        SetAlpha(isVisible ? 1 : 0);
        SetInput(isVisible, isVisible);
    }

private:
    void SetInput(bool interactable, bool blocksRaycasts)
    {
        m_interactable = interactable;
        m_blocksRaycasts = blocksRaycasts;
        Root().SetTakesInput(interactable && blocksRaycasts);
    }

    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

} // namespace game
