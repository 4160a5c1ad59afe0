/*
 * Shows a question whose buttons both lead to `Answer`, which plays the tap sound, runs the chosen
 * callback and then closes.
 */
#include "game/framework/dialogs/PromptQuestionOverlay.h"

#include "game/framework/audio/AudioManager.h"
#include "game/framework/util/Tools.h"

namespace game {

void PromptQuestionOverlay::Open(std::string_view p_strTitle, std::string_view p_strMessage, std::string_view p_strOkay,
                                 std::string_view p_strClose, Action okayCallback, Action closeCallback,
                                 Seconds p_closeDelay, bool p_overrideOkayColor, bool p_overrideCloseColor)
{
    m_txtTitle.SetText(p_strTitle);
    m_txtMessage.SetText(p_strMessage);
    m_btnOkay.SetText(p_strOkay);
    m_btnClose.SetText(p_strClose);
    p_okayCallback = std::move(okayCallback);
    p_closeCallback = std::move(closeCallback);
    if (p_overrideOkayColor)
        m_btnOkay.Set("highlighted", true);
    if (p_overrideCloseColor)
        m_btnClose.Set("highlighted", true);
    // Named with its base because a plain `Open()` would reach this class's override, which calls
    // this method again, without end.
    BaseOverlay::Open();
    // Running out of time counts as the close button, so the close callback runs.
    if (p_closeDelay != 0s)
        Invoke(p_closeDelay, [this] { OnClickClose(); });
}

void PromptQuestionOverlay::Answer(const Action& callback)
{
    if (IsClosing())
        return;
    AudioManager::Instance()->PlayDefaultTapSound();
    Tools::Run(callback);
    Close();
}

} // namespace game
