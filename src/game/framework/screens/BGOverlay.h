/*
 * Switches the lobby backdrop between two looks, changing the tint of its pictures and the
 * visibility of its particles together.
 */
#pragma once

#include "game/framework/screens/BaseCanvas.h"

namespace game {

/// The background of the lobbies.
class BGOverlay final : public BaseCanvas<BGOverlay> {
public:
    void ChangeToBlue() { Restyle({0, 255, 255, 255}, false); }
    void ChangeToPurple() { Restyle({255, 255, 255, 255}, true); }

private:
    void Restyle(engine::Color tint, bool showParticles)
    {
        for (const engine::Image& image : lobbyBG)
            image.SetTint(tint);
        for (const engine::Node& particles : lobbyParticles)
            particles.SetActive(showParticles);
    }

    // Both lists are filled once, at construction, so nodes added later are not restyled.
    std::vector<engine::Image> lobbyBG = Children<engine::Image>("lobbyBG");
    std::vector<engine::Node> lobbyParticles = Children("lobbyParticles");
};

} // namespace game
