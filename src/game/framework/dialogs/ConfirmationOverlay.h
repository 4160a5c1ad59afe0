/*
 * Declares a question whose two buttons share one path, `Answer`, and differ only in the callback
 * they hand to it. The texts and buttons are bound to their template nodes when the object is
 * built, before `Open` can set them.
 */
#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// A yes-or-no question.
class ConfirmationOverlay final : public BaseOverlay<ConfirmationOverlay> {
public:
    using BaseOverlay::Open;
    /// Title and message are translated when a term exists.
    void Open(std::string_view p_title, std::string_view p_message, Action p_positiveCallback,
              Action p_negativeCallback = {});
    // Called without arguments, it restores both default labels.
    void SetButtonText(std::string_view p_strBtnYes = "Yes", std::string_view p_strBtnNo = "No");
    void OnClickYes() { Answer(m_positiveCallback); }
    void OnClickNo() { Answer(m_negativeCallback); }

private:
    void Answer(const Action& callback);

    engine::Text m_txtTitle = Child("m_txtTitle");
    engine::Text m_txtMessage = Child("m_txtMessage");
    engine::Button m_btnYes = Child("m_btnYes").OnClick(this, &ConfirmationOverlay::OnClickYes);
    engine::Button m_btnNo = Child("m_btnNo").OnClick(this, &ConfirmationOverlay::OnClickNo);
    Action m_positiveCallback;
    Action m_negativeCallback;
};

} // namespace game
