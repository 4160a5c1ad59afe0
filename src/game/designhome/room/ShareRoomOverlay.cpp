/*
 * Previews a room's photo and runs the caller's action once it is confirmed, by tap or after a
 * delay; the close button skips the action.
 */
#include "game/designhome/room/ShareRoomOverlay.h"

#include "game/framework/audio/AudioManager.h"

namespace game {

void ShareRoomOverlay::Open(const engine::Sprite& room, Action callback, Seconds closeDelay)
{
    roomPreview.SetSprite(room);
    m_callback = std::move(callback);
    Open();
    if (closeDelay != 0s)
        Invoke(closeDelay, [this] { OnClickOkay(); });
}

void ShareRoomOverlay::OnClickOkay()
{
    // Keeps a tap and the delayed press from both running the callback.
    if (IsClosing())
        return;
    Close();
    Tools::Run(m_callback);
}

void ShareRoomOverlay::Close()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    BaseOverlay::Close();
}

} // namespace game
