#pragma once

#include "game/framework/Framework.h"

namespace game {

/// The social hub's older summary panel: the player's picture and experience beside a message that scrolls.
class InboxSummary final : public engine::Behaviour {
public:
    void LoadAvatar(std::string url) const;
    /// Lets a long message scroll, once it has been laid out.
    Routine EndFrame();
    /// Marks the edges beyond which the message goes on.
    void ShowEndAlpha() const;
    /// Eases the experience bar to the player's progress.
    Routine MoveToAnim();

private:
    engine::Image m_avatar = Child("m_avatar");
    engine::Bar m_experience = Child("m_experience");
    engine::ScrollList m_message = Child("m_message").On("scrolled", this, [this] { ShowEndAlpha(); });
    engine::Node m_alphaTop = Child("m_alphaTop");
    engine::Node m_alphaBelow = Child("m_alphaBelow");
};

} // namespace game
