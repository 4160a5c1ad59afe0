#pragma once

#include "sandbox/core/World.h"

/// The machines, and who may play them. A bet category opens at its level, or earlier for diamonds.
namespace sandbox::catalogue {

struct Machine {
    /// As in "Machine07".
    std::string theme;
    std::string type;
    int index = 0;
    /// Both by bet category.
    std::vector<int> unlockLevels;
    std::vector<int> unlockDiamonds;
    JSON_FIELDS(theme, type, index, unlockLevels, unlockDiamonds)

    int Chapter() const { return index + 1; }
};

const std::vector<Machine>& Machines(World& world);
/// By its identifier in any letter case. Refuses the request when there is none.
const Machine& Find(World& world, std::string_view theme);
bool IsUnlocked(const Player& player, const Machine& machine, int category);

} // namespace sandbox::catalogue
