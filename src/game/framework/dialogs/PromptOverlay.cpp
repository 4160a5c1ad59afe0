/*
 * Shows a message with one button, which plays the tap sound, runs the callback and closes the
 * prompt, whether the player or the delay presses it.
 */
#include "game/framework/dialogs/PromptOverlay.h"

#include "game/framework/audio/AudioManager.h"
#include "game/framework/util/Tools.h"

namespace game {

void PromptOverlay::Open(std::optional<std::string_view> p_strTitle, std::optional<std::string_view> p_strMessage,
                         Action p_callback, Seconds p_closeDelay)
{
    if (p_strTitle)
        m_txtTitle.SetText(Tools::Translated("PromptOverlay_TITLE/", *p_strTitle));
    if (p_strMessage)
        m_txtMessage.SetText(Tools::Translated("PromptOverlay_MSG/", *p_strMessage, paramsManager));
    m_callback = std::move(p_callback);
    Open();
    // A delay of zero leaves the prompt open until it is pressed.
    if (p_closeDelay != 0s)
        Invoke(p_closeDelay, [this] { OnClickOkay(); });
}

void PromptOverlay::UpdateMessageParams(std::string p_param, std::string p_param2)
{
    // Both values are replaced together and stay for later messages until the next call.
    paramsManager = {{"PARAM", std::move(p_param)}, {"PARAM2", std::move(p_param2)}};
}

void PromptOverlay::OnClickOkay()
{
    if (IsClosing())
        return;
    AudioManager::Instance()->PlayDefaultTapSound();
    Tools::Run(m_callback);
    Close();
}

} // namespace game
