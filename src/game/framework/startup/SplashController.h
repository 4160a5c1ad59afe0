#pragma once

#include "game/framework/Framework.h"

namespace game {

/// The first scene: the logo, until the main scene has loaded.
class SplashController final : public engine::Behaviour {
public:
    /// Registers the game's two scenes and loads the splash.
    static void Launch();

private:
    void Awake() override;
    void Start() override;

    engine::Text disclaimerText = Child("disclaimerText");
};

} // namespace game
