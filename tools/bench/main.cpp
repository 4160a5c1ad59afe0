/*
 * Runs one named measurement in this process or, without a name, starts stellon-bench once for
 * each of them and passes on the output, so that none inherits the memory or state of another.
 * With a data folder it plays the child of the start-up measurement instead.
 */
#include "bench/Bench.h"
#include "engine/host/CommandLine.h"

#include <fmt/format.h>

namespace {

struct Measurement {
    std::string name;
    void (*run)();
};

// One list serves the lookup by name, the help text and the order of a full run.
const std::vector<Measurement> MEASUREMENTS{
    {"start-up", bench::MeasureStartUp},
    {"spin", bench::MeasureSpin},
    {"screens", bench::MeasureScreens},
    {"memory", bench::MeasureMemory},
    {"memory-growth", bench::MeasureMemoryGrowth},
    {"returns", bench::MeasureReturns},
};

int Bench(const engine::CommandLine& commandLine)
{
    // Qt reads these when it starts, so they must be set before anything creates the application.
    // The last argument overrides values from the caller's environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QUICK_BACKEND", "software", 1);
    setenv("QSG_RENDER_LOOP", "basic", 1);

    const std::string name = commandLine.Argument().value_or("");
    if (const auto folder = commandLine.Value("--data-dir")) {
        // With a data folder, a name other than show-first-frame, even an empty one, means
        // reaching the lobby.
        name == "show-first-frame" ? bench::ShowFirstFrame(*folder) : bench::ReachLobby(*folder);
    } else if (name.empty()) {
        for (const Measurement& measurement : MEASUREMENTS)
            fmt::print("{}", bench::RunSibling("stellon-bench", {measurement.name}).output);
    } else if (const auto one = std::ranges::find(MEASUREMENTS, name, &Measurement::name); one != MEASUREMENTS.end()) {
        one->run();
    } else {
        throw std::runtime_error(fmt::format("there is no measurement '{}'; see --help", name));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string description = "Prints the game's figures: all of them, or those of one measurement:";
    for (const Measurement& measurement : MEASUREMENTS)
        description += "\n  " + measurement.name;
    return engine::CommandLine::Main(argc, argv,
                                     {.name = "stellon-bench",
                                      .argument = "[MEASUREMENT]",
                                      .description = description,
                                      .flags = {{"--data-dir", "DIR", "For the children of the start-up measurement"}}},
                                     Bench);
}
