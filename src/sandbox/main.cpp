#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/host/CommandLine.h"
#include "engine/platform/Files.h"
#include "sandbox/Sandbox.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <csignal>

namespace {

template <class T>
T NumberOr(const engine::CommandLine& commandLine, const std::string& flag, T fallback)
{
    const auto number = engine::Strings::ToNumber<T>(commandLine.Value(flag).value_or(std::to_string(fallback)));
    if (!number)
        throw std::runtime_error(
            fmt::format("{} must be a whole number up to {}", flag, std::numeric_limits<T>::max()));
    return *number;
}

/// The port that the configuration written by the last run names, which the games that read it still ask for.
std::uint16_t LastPort(const std::filesystem::path& clientFile)
{
    const engine::Json keys = engine::json::Parse(engine::Files::Read(clientFile).value_or(""));
    const auto host = engine::json::ValueOr<std::string>(keys, "standInHost", "");
    return engine::Strings::ToNumber<std::uint16_t>(host.substr(host.rfind(':') + 1)).value_or(0);
}

/// Without a port of its own choosing it listens where it did before, so that a restart leaves every game's
/// configuration leading here; on any free port when that one is taken.
std::unique_ptr<sandbox::Sandbox> StartServer(sandbox::Sandbox::Options options, bool portGiven,
                                              const std::filesystem::path& clientFile)
{
    if (!portGiven) {
        try {
            auto again = options;
            again.port = LastPort(clientFile);
            return std::make_unique<sandbox::Sandbox>(std::move(again));
        } catch (const std::system_error&) {
            // Someone else has it now.
        }
    }
    return std::make_unique<sandbox::Sandbox>(std::move(options));
}

int Serve(const engine::CommandLine& commandLine)
{
    if (!commandLine.Value("--data-dir"))
        throw std::runtime_error("--data-dir is needed; see --help");
    const std::filesystem::path folder = *commandLine.Value("--data-dir");

    // Blocked before the server's thread starts, so that they reach the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
    const std::filesystem::path clientFile = folder / "client.json";
    const std::unique_ptr<sandbox::Sandbox> server =
        StartServer({.folder = folder / "sandbox",
                     .assetFolder = programFolder / ".." / "assets",
                     .clock = engine::Time::UtcNow,
                     .seed = NumberOr<std::uint64_t>(commandLine, "--seed", std::random_device()()),
                     .port = NumberOr<std::uint16_t>(commandLine, "--port", 0)},
                    commandLine.Value("--port").has_value(), clientFile);
    server->WaitUntilReady();

    // It holds the secrets that the games share with this sandbox, so only its owner may read it.
    const std::string configuration = server->ClientConfiguration().dump(2) + "\n";
    QSaveFile file(QString::fromStdString(clientFile.string()));
    if (!file.open(QFile::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(configuration.data(), std::ssize(configuration)) != std::ssize(configuration) || !file.commit())
        throw std::runtime_error(clientFile.string() + ": cannot be written");
    fmt::print("Ready. Play with: stellon-slots --config {}\n", clientFile.string());
    std::fflush(stdout);

    int received = 0;
    return sigwait(&endings, &received);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    return engine::CommandLine::Main(
        argc, argv,
        {.name = "stellon-sandbox",
         .description =
             "The local backend of Stellon Slots on its own, for several games to share.\n"
             "It writes the configuration that reaches it to DIR/client.json, and runs until it is interrupted.",
         .flags = {{"--data-dir", "DIR", "Where its accounts and keys are kept (needed)"},
                   {"--port", "N", "On the loopback address (default: the one of the last run, or any free one)"},
                   {"--seed", "N", "Decides every outcome (default: a fresh one)"}}},
        Serve);
}
