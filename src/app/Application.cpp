/*
 * Starts the game from the given options: it settles the configuration, creates the engine, and
 * launches the first scene. Values reach the shared `services::Config()` in layers, the sandbox's
 * first and then the file's keys with the app link among them, and the later layer wins. A local
 * sandbox is started when no API gateway is named.
 */
#include "app/Application.h"

#include "app/ConfigurationFile.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Web.h"
#include "game/framework/startup/SplashController.h"
#include "sandbox/Sandbox.h"
#include "services/Configuration.h"
#include "services/local/LocalServices.h"

namespace app {

namespace {

void Configure(const engine::Json& keys)
{
    services::Configuration& configuration = services::Config();
    engine::json::ReadInto(keys, configuration);
    engine::Web::TrustCertificates(configuration.trustedCertificate);
    engine::Device::SetPlatform(configuration.platform == "android" ? engine::Platform::Android
                                : configuration.platform == "ios"   ? engine::Platform::IOS
                                                                    : engine::Platform::Other);
}

std::unique_ptr<sandbox::Sandbox> StartSandbox(std::optional<std::uint64_t> seed)
{
    return std::make_unique<sandbox::Sandbox>(
        sandbox::Sandbox::Options{.folder = engine::Files::DataFolder() / "sandbox",
                                  .assetFolder = engine::Files::AssetFolder(),
                                  .clock = engine::Time::UtcNow,
                                  .seed = seed.value_or(std::random_device()())});
}

} // namespace

std::filesystem::path Application::DefaultDataFolder()
{
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    // An unset or relative XDG_DATA_HOME is passed over. With only HOME=/home/me set, the result
    // is /home/me/.local/share/stellon-slots.
    const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "stellon-slots";
}

Application::Application(const Options& options)
{
    engine::Json keys = options.configFile ? ReadConfigurationFile(*options.configFile) : engine::Json::object();
    engine::Runtime::Options runtime = options.runtime;
    // The faces of the interface kit.
    runtime.colourEmojiFaces = {"Cherry Bomb", "League Spartan", "Leckerli One"};
    m_runtime = std::make_unique<engine::Runtime>(runtime);
    // An absent endpoint and an empty one count alike.
    if (engine::json::ValueOr<std::string>(keys, "apiGatewayEndpoint", "").empty()) {
        m_sandbox = StartSandbox(options.runtime.seed);
        engine::json::ReadInto(m_sandbox->ClientConfiguration(), services::Config());
        // Left among the keys, an empty endpoint would be written by `Configure` over whatever the
        // sandbox's configuration has set.
        keys.erase("apiGatewayEndpoint");
    }
    if (options.appLink)
        keys["appLink"] = *options.appLink;
    // This follows the sandbox's values, so that the file's keys override them, and precedes the
    // services and the first scene, which then start on settled values.
    Configure(keys);
    services::local::ProvideAll();
    game::SplashController::Launch();
    // A world that cannot be opened, such as a damaged database, would otherwise pass for a network that is down,
    // and no reload could mend it. Opening it takes longer than the first picture, which is not kept waiting.
    if (m_sandbox)
        m_runtime->AfterFirstPicture([sandbox = m_sandbox.get()] { sandbox->WaitUntilReady(); });
}

// Defined here because the header only declares `Sandbox`, and `std::unique_ptr` cannot delete an
// incomplete type.
Application::~Application() = default;

} // namespace app
