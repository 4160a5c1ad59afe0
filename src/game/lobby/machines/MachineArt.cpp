/*
 * Finds a machine's pictures by its short name in lower case, and its title in the table of slot
 * names.
 */
#include "game/lobby/machines/MachineArt.h"

#include "engine/core/Strings.h"
#include "game/slots/machine/SlotsConstants.h"

namespace game::MachineArt {

namespace {

engine::Sprite Find(const std::string& folder, Theme theme)
{
    return theme == Theme::None ? engine::Sprite()
                                : engine::Sprite::Named(folder + engine::Strings::ToLower(theme.ShortName()));
}

} // namespace

engine::Sprite Portrait(Theme theme)
{
    return Find("Sprites/stellons/", theme);
}

engine::Sprite Tile(Theme theme)
{
    return Find("Sprites/tiles/", theme);
}

std::string Title(Theme theme)
{
    // at() throws past the end of the table, so a value equal to its size or above takes
    // DisplayName instead.
    const bool isNamed = theme != Theme::None && theme.Value() < std::ssize(SlotsConstants::SLOT_NAME);
    return engine::Strings::ToUpper(isNamed ? std::string(SlotsConstants::SLOT_NAME.at(theme.Value()))
                                            : theme.DisplayName());
}

} // namespace game::MachineArt
