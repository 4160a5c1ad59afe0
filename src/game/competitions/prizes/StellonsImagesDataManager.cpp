/*
 * Finds portraits in steps: a short code gives its Stellon part, that gives a `Theme`, and its
 * value is the index into a sprite table. The lookups by short name share `Find`, which refuses a
 * negative index, and the manager's lookups by short code build on them.
 */
#include "game/competitions/prizes/StellonsImagesDataManager.h"

#include "engine/core/Log.h"
#include "game/competitions/prizes/SweepstakesModels.h"

namespace game {

using SweepstakesHelper::StellonPart;

// Goes to the table directly, without the index check of `Find`, so a negative index is not logged
// here.
engine::Sprite StellonsImageData::GetStelIcon(std::string_view shortcode, bool hiRes)
{
    return (hiRes ? StelsHighResolution : StelsLowResolution)[Theme::FromString(StellonPart(shortcode)).Value()];
}

engine::Sprite StellonsImagesDataManager::GetStelSpriteLowResolution(std::string_view shortcode)
{
    const engine::Sprite portrait = GetStelSpriteLowResolutionByShortName(StellonPart(shortcode));
    // The low-resolution lookup alone has this fallback; the high-resolution one hands an empty
    // sprite on to its caller.
    return portrait ? portrait : StellonsImageData::StelsLowResolution[0];
}

engine::Sprite StellonsImagesDataManager::GetStelSpriteHighResolution(std::string_view shortcode)
{
    return GetStelSpriteHighResolutionByShortName(StellonPart(shortcode));
}

engine::Sprite StellonsImagesDataManager::GetStelSpriteLowResolutionByShortName(std::string_view shortName)
{
    return Find(StellonsImageData::StelsLowResolution, shortName);
}

engine::Sprite StellonsImagesDataManager::GetStelSpriteHighResolutionByShortName(std::string_view shortName)
{
    return Find(StellonsImageData::StelsHighResolution, shortName);
}

engine::Sprite StellonsImagesDataManager::Find(StellonsImageData::Sprites sprites, std::string_view shortName)
{
    const int index = Theme::FromString(shortName).Value();
    return CheckIndex(index) ? sprites[index] : engine::Sprite();
}

bool StellonsImagesDataManager::CheckIndex(int index)
{
    // There is no upper bound here, since the table itself answers for an index that belongs to no
    // machine.
    if (index < 0)
        engine::Log::Error(fmt::format("You cannot get an array element at index {}", index));
    return index >= 0;
}

} // namespace game
