/*
 * Fills in the question and its two callbacks, then shows it; either button closes it and runs its
 * own callback.
 */
#include "game/framework/dialogs/ConfirmationOverlay.h"

#include "game/framework/util/Tools.h"

namespace game {

void ConfirmationOverlay::Open(std::string_view p_title, std::string_view p_message, Action p_positiveCallback,
                               Action p_negativeCallback)
{
    m_txtTitle.SetText(Tools::Translated("ConfirmationOverlay_TITLE/", p_title));
    m_txtMessage.SetText(Tools::Translated("ConfirmationOverlay_MSG/", p_message));
    m_positiveCallback = std::move(p_positiveCallback);
    m_negativeCallback = std::move(p_negativeCallback);
    // Puts "Yes" and "No" back on each opening, so other labels must be set after this call.
    SetButtonText();
    Open();
}

void ConfirmationOverlay::SetButtonText(std::string_view p_strBtnYes, std::string_view p_strBtnNo)
{
    m_btnYes.SetText(p_strBtnYes);
    m_btnNo.SetText(p_strBtnNo);
}

void ConfirmationOverlay::Answer(const Action& callback)
{
    // A second tap while it closes must not answer twice.
    if (IsClosing())
        return;
    Close();
    Tools::Run(callback);
}

} // namespace game
