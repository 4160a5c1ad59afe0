#pragma once

#include <cstdlib>

namespace game {

/// Whether the reliability tests run in full, as `scripts/test --soak` asks, or in their short form.
inline bool IsSoak()
{
    return std::getenv("STELLON_SOAK") != nullptr;
}

} // namespace game
