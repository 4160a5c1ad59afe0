#pragma once

#include "engine/assets/Sprite.h"
#include "game/slots/machine/Theme.h"

/// How the lobbies present a machine, without its bundle. `Theme::None` has no pictures.
namespace game::MachineArt {

/// The host, square.
engine::Sprite Portrait(Theme theme);
/// The lobby picture with the machine's logo, 560 x 490.
engine::Sprite Tile(Theme theme);
/// In capitals, for the favourites' prompts.
std::string Title(Theme theme);

} // namespace game::MachineArt
