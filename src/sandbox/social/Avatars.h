#pragma once

#include "sandbox/core/World.h"

namespace sandbox {

/// The path of one of the catalogue's faces or cute pictures, for a made-up player. Any number will do.
std::string SomeAvatar(World& world, std::size_t number);

} // namespace sandbox
