#pragma once

#include "engine/core/Json.h"

#include <filesystem>

namespace app {

/// The keys of a configuration file. Throws `std::runtime_error`, naming the file and the key but never a value,
/// when it cannot be read or has a key that is unknown or of the wrong type.
engine::Json ReadConfigurationFile(const std::filesystem::path& file);

} // namespace app
