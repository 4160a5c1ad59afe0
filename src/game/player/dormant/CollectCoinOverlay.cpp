/*
 * Copies the lobby's countdown into m_timeLeft at once on opening and then every second.
 */
#include "game/player/dormant/CollectCoinOverlay.h"

#include "game/lobby/main/MainMenuOverlay.h"

namespace game {

void CollectCoinOverlay::Open()
{
    Overlay::Open();
    // Without this, opening again would add a second repeating timer.
    CancelInvokes();
    InvokeRepeating(0s, 1s, [this] { ReadCountdown(); });
}

void CollectCoinOverlay::ReadCountdown()
{
    if (const MainMenuOverlay* lobby = MainMenuOverlay::Exist())
        m_timeLeft = lobby->Hours() * 1h + lobby->Minutes() * 1min + lobby->Seconds() * 1s;
}

} // namespace game
