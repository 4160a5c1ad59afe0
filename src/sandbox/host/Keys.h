#pragma once

#include <filesystem>
#include <string>

namespace sandbox {

/// The sandbox's own certificate for the loopback address, with its key (both PEM), and its signing secret.
struct Keys {
    /// Reads them from the folder, or makes them there, in files that only their owner can read. Throws on failure.
    static Keys Open(const std::filesystem::path& folder);

    std::string certificate;
    std::string privateKey;
    std::string secret;
};

} // namespace sandbox
