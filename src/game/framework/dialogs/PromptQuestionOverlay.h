#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// A question with two buttons. Its texts are shown as they are given.
class PromptQuestionOverlay final : public BaseOverlay<PromptQuestionOverlay> {
public:
    /// With a delay, the close button presses itself. The two flags highlight a button.
    void Open(std::string_view p_strTitle, std::string_view p_strMessage = "MESSAGE",
              std::string_view p_strOkay = "OKAY", std::string_view p_strClose = "CLOSE", Action okayCallback = {},
              Action closeCallback = {}, Seconds p_closeDelay = {}, bool p_overrideOkayColor = false,
              bool p_overrideCloseColor = false);
    void Open() override { Open("TITLE"); }
    void OnClickOkay() { Answer(p_okayCallback); }
    void OnClickClose() { Answer(p_closeCallback); }

private:
    void Answer(const Action& callback);

    engine::Text m_txtTitle = Child("m_txtTitle");
    engine::Text m_txtMessage = Child("m_txtMessage");
    engine::Button m_btnOkay = Child("m_btnOkay").OnClick(this, &PromptQuestionOverlay::OnClickOkay);
    engine::Button m_btnClose = Child("m_btnClose").OnClick(this, &PromptQuestionOverlay::OnClickClose);
    Action p_okayCallback;
    Action p_closeCallback;
};

} // namespace game
