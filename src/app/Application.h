#pragma once

#include "engine/host/Runtime.h"

namespace sandbox {
class Sandbox;
}

namespace app {

/// The whole game in one object: the engine, the services that the configuration calls for, and the first scene.
class Application {
public:
    struct Options {
        engine::Runtime::Options runtime;
        std::optional<std::filesystem::path> configFile;
        /// The link through which the game was opened, in place of the configuration's.
        std::optional<std::string> appLink;
    };

    /// The game's folder in the XDG data folder.
    static std::filesystem::path DefaultDataFolder();

    /// The splash shows with the first frame. Throws `std::runtime_error` with a message for the user.
    explicit Application(const Options& options);
    ~Application();

    engine::Runtime& Engine() { return *m_runtime; }
    /// Null when the configuration names a backend.
    sandbox::Sandbox* LocalBackend() { return m_sandbox.get(); }

private:
    std::unique_ptr<engine::Runtime> m_runtime;
    std::unique_ptr<sandbox::Sandbox> m_sandbox;
};

} // namespace app
