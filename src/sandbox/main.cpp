#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/host/CommandLine.h"
#include "engine/platform/Files.h"
#include "sandbox/Sandbox.h"

#include <QCoreApplication>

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
    const sandbox::Sandbox server({.folder = folder / "sandbox",
                                   .assetFolder = programFolder / ".." / "assets",
                                   .clock = engine::Time::UtcNow,
                                   .seed = NumberOr<std::uint64_t>(commandLine, "--seed", std::random_device()()),
                                   .port = NumberOr<std::uint16_t>(commandLine, "--port", 0)});
    server.WaitUntilReady();

    const std::filesystem::path clientFile = folder / "client.json";
    if (!engine::Files::Write(clientFile, server.ClientConfiguration().dump(2) + "\n"))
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
         .flags = {{"--data-dir", "DIR", "Where its accounts and keys are kept"},
                   {"--port", "N", "On the loopback address (default: any free one)"},
                   {"--seed", "N", "Decides every outcome (default: a fresh one)"}}},
        Serve);
}
