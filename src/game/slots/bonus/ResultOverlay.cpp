/*
 * Fills the bonus summary panel and sets its closing timer anew.
 */
#include "game/slots/bonus/ResultOverlay.h"

namespace game {

void ResultOverlay::Open(std::string_view p_title, std::string_view p_message, double p_speed)
{
    Open();
    m_titleText.SetText(p_title);
    m_messageText.SetMarkup(p_message);
    m_messageText.SetActive(!p_message.empty());
    CancelClose();
    // Speed 2 closes after half a second; zero or less counts as 1.
    CloseWithDelay(1.0s / (p_speed > 0 ? p_speed : 1));
}

} // namespace game
