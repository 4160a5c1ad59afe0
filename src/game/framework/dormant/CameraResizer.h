#pragma once

#include "engine/scene/Scene.h"
#include "game/framework/Framework.h"

namespace game {

/// Sizes the camera so that the same width of the world shows on a screen of any shape.
class CameraResizer final : public engine::Behaviour {
public:
    explicit CameraResizer(double orthoSize = 768, double aspectRatioWidth = 4, double aspectRatioHeight = 3)
        : height(2 * orthoSize), width(engine::Camera::Aspect() * height)
    {
        engine::Camera::SetSize(orthoSize * (aspectRatioWidth / aspectRatioHeight) / engine::Camera::Aspect());
    }

    const double height;
    const double width;
};

} // namespace game
