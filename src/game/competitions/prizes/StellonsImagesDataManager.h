#pragma once

#include "game/framework/objects/Managers.h"
#include "game/lobby/machines/MachineArt.h"

namespace game {

/// The artwork of the Stellons, by machine.
struct StellonsImageData {
    /// One sprite for each machine.
    struct Sprites {
        engine::Sprite (*of)(Theme);

        /// By the machine's value; empty for any other index.
        engine::Sprite operator[](int index) const { return of(Theme::FromValue(index)); }
    };

    static constexpr Sprites StelsLowResolution{MachineArt::Portrait};
    static constexpr Sprites StelsHighResolution{MachineArt::Portrait};
    static constexpr Sprites SlotsIcons{MachineArt::Tile};

    /// The portrait for a reporting short code; empty when it names no machine.
    static engine::Sprite GetStelIcon(std::string_view shortcode, bool hiRes);
};

/// Finds the portrait of a Stellon. Unless said otherwise, an unknown Stellon has none.
class StellonsImagesDataManager final : public MonoManager<StellonsImagesDataManager> {
public:
    /// An unknown Stellon gets the first portrait.
    static engine::Sprite GetStelSpriteLowResolution(std::string_view shortcode);
    static engine::Sprite GetStelSpriteHighResolution(std::string_view shortcode);
    static engine::Sprite GetStelSpriteLowResolutionByShortName(std::string_view shortName);
    static engine::Sprite GetStelSpriteHighResolutionByShortName(std::string_view shortName);

private:
    static engine::Sprite Find(StellonsImageData::Sprites sprites, std::string_view shortName);
    static bool CheckIndex(int index);
};

} // namespace game
