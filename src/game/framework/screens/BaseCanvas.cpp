#include "game/framework/screens/BaseCanvas.h"

#include "game/framework/startup/GameLoader.h"
#include "game/framework/startup/LoadingOverlay.h"

namespace game {

void Canvas::Open()
{
    if (!IsActive())
        Root().MoveToFront();
    // A screen that waited hidden under a curtain may have let go of its pictures. Opened under a curtain, it gets them
    // when the curtain lifts, and not beside those of the screens that close with this frame.
    if (LoadingOverlay* curtain = LoadingOverlay::IfOpen(); !curtain || !curtain->HoldPictures(Root()))
        Root().RestorePictures();
    SetActive(true);
}

void Canvas::Close()
{
    Root().Destroy();
}

engine::Node Canvas::AppRoot()
{
    return GameLoader::Instance() ? GameLoader::Instance()->Root() : engine::Node();
}

} // namespace game
