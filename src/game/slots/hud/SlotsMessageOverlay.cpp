/*
 * Fills the holder afresh from the theme's message box at each opening, and closes if none can be
 * made.
 */
#include "game/slots/hud/SlotsMessageOverlay.h"

#include "game/framework/assets/UnpackedThemeStorage.h"

namespace game {

void SlotsMessageOverlay::Open()
{
    IsClosing() ? ShowAtOnce() : Overlay::Open();
    m_holder.DestroyChildren();
    if (!UnpackedThemeStorage::Instance()->messageBox.Instantiate(m_holder))
        Close();
}

} // namespace game
