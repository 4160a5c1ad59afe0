#pragma once

#include "sandbox/core/World.h"

namespace sandbox {

/// The local backend: HTTPS on the loopback address, served by a thread of its own for as long as this object lives.
class Sandbox {
public:
    struct Options {
        /// For its database and its keys.
        std::filesystem::path folder;
        std::filesystem::path assetFolder;
        /// Called on the sandbox's thread.
        std::function<UtcTime()> clock;
        std::uint64_t seed = 0;
        /// 0 takes any free one.
        std::uint16_t port = 0;
    };

    /// Returns as soon as its address is known; the rest of its start goes on beside the caller, and early requests
    /// wait for it. It needs Qt's application object. Throws `std::runtime_error` with a message for the user.
    explicit Sandbox(Options options);
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    /// Throws what kept it from starting.
    void WaitUntilReady() const;

    /// The keys of a configuration file that leads a game here.
    Json ClientConfiguration() const;

    /// Runs `action` as one transaction on the sandbox's thread, and waits for it. This is how tests look into the
    /// sandbox and arrange things in it; there is no such road over HTTP.
    void Run(const std::function<void(World&)>& action) const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace sandbox
