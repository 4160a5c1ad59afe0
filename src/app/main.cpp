/*
 * Describes the command line and runs the game from it. `main` hands `Play` to
 * `CommandLine::Main`, and `Play` turns the flags and the URL into the options of an
 * `Application`.
 */
#include "app/Application.h"
#include "engine/host/CommandLine.h"

namespace {

int Play(const engine::CommandLine& commandLine)
{
    // Without --config the file stays unset, and the application then falls back on its local
    // sandbox.
    const app::Application::Options options{
        .runtime = {.title = "Stellon Slots",
                    .dataFolder = commandLine.Value("--data-dir").value_or(app::Application::DefaultDataFolder())},
        .configFile = commandLine.Value("--config"),
        .appLink = commandLine.Argument()};
    // The application is a temporary: it lives until `Run` has returned and is destroyed at the
    // end of this statement.
    app::Application(options).Engine().Run();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return engine::CommandLine::Main(
        argc, argv,
        {.name = "stellon-slots",
         .argument = "[URL]",
         .description = "A social casino game, played for play money. Escape is the back key.\n"
                        "URL is an app link to start with, as in zadarezidevu://open?action=opennews.",
         .flags = {{"--config", "FILE", "The deployment's settings (default: a local backend inside the game)"},
                   {"--data-dir", "DIR", "Where progress is kept (default: stellon-slots in the XDG data folder)"}}},
        Play);
}
