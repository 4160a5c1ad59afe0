#pragma once

#include "bake/core/Recipe.h"

/// Each area of the game adds the recipes for its own assets.
namespace bake {

void AddAccountArt(Recipes& recipes);
void AddAppArt(Recipes& recipes);
void AddAppSounds(Recipes& recipes);
void AddEconomyArt(Recipes& recipes);
void AddSlotsArt(Recipes& recipes);
void AddSocialArt(Recipes& recipes);
void AddMachines(Recipes& recipes);
void AddBanners(Recipes& recipes);
void AddDesignHomeArt(Recipes& recipes);

} // namespace bake
