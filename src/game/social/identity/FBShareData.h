#pragma once

#include <string>

namespace game {

/// The reward that a shared app link carries.
struct FBShareData {
    std::string id;
    std::string type;
    std::string value;
    std::string multiplier;
};

} // namespace game
