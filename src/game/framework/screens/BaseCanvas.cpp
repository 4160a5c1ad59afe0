#include "game/framework/screens/BaseCanvas.h"

#include "game/framework/startup/GameLoader.h"

namespace game {

void Canvas::Open()
{
    if (!IsActive())
        Root().MoveToFront();
    // A screen that waited hidden under a curtain may have let go of its pictures.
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
