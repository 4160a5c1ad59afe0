#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// Composes a feedback mail, with facts about the device below the player's words.
class FeedbackOverlay final : public BaseOverlay<FeedbackOverlay> {
public:
    void OnClickSend();

private:
    engine::InputField m_txtMessage = Child("m_txtMessage");
    engine::Button m_btnSend = Child("m_btnSend").OnClick(this, &FeedbackOverlay::OnClickSend);
    engine::Button m_btnClose = Child("m_btnClose").OnClick(this, &FeedbackOverlay::Close);
};

} // namespace game
