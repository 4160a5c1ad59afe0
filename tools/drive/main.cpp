/*
 * Turns command-line flags into driver options, loads a script from a file or standard input, and
 * plays it once. Bad flags and unreadable scripts throw std::runtime_error, which Drive lets
 * through to its caller. Only a drive::Failure, raised while the driver is built or plays, becomes
 * exit code 1 here.
 */
#include "drive/Driver.h"
#include "engine/core/Strings.h"
#include "engine/host/CommandLine.h"
#include "engine/platform/Files.h"

#include <fmt/format.h>

#include <iostream>
#include <iterator>

namespace {

namespace Strings = engine::Strings;

drive::Driver::Options ReadOptions(const engine::CommandLine& commandLine)
{
    const std::string player = commandLine.Value("--player").value_or("new");
    if (player != "new" && player != "veteran")
        throw std::runtime_error("--player must be new or veteran");

    const auto seed = Strings::ToNumber<std::uint64_t>(commandLine.Value("--seed").value_or("1"));
    if (!seed)
        throw std::runtime_error("--seed must be a whole number");

    const auto sides = Strings::Split(commandLine.Value("--size").value_or("1280x720"), "x");
    // A side that does not parse becomes 0 and so fails the minimum of 64 below; one message
    // covers bad text and bad ranges.
    const int width = Strings::ToNumber<int>(sides.front()).value_or(0);
    const int height = Strings::ToNumber<int>(sides.back()).value_or(0);
    // The count matters even when both numbers are fine: "1280" alone is front and back at once
    // and would pass as 1280 by 1280.
    if (sides.size() != 2 || std::min(width, height) < 64 || std::max(width, height) > 8192)
        throw std::runtime_error("--size must be like 1280x720, with sides from 64 to 8192");

    return {.player = player == "new" ? drive::Driver::Player::New : drive::Driver::Player::Veteran,
            .seed = *seed,
            .width = width,
            .height = height,
            .dataFolder = commandLine.Value("--data-dir"),
            .configFile = commandLine.Value("--config")};
}

std::string ReadScript(const std::optional<std::string>& file)
{
    if (!file)
        throw std::runtime_error("no script given; see --help");
    // Reads to the end of the input, so nothing plays until the writer closes it.
    if (*file == "-")
        return {std::istreambuf_iterator<char>(std::cin), {}};
    if (const auto script = engine::Files::Read(*file))
        return *script;
    throw std::runtime_error(*file + ": cannot be read");
}

int Drive(const engine::CommandLine& commandLine)
{
    const drive::Driver::Options options = ReadOptions(commandLine);
    // Read after the options, so a bad flag is reported without waiting on standard input.
    const std::string script = ReadScript(commandLine.Argument());
    try {
        drive::Driver(options).Play(script);
        return 0;
    } catch (const drive::Failure& failure) {
        // Names the seed even when it is the default, since a rerun needs it to repeat the
        // failure.
        fmt::print(stderr, "stellon-drive: with seed {}, {}", options.seed, failure.what());
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The defaults in these help texts repeat the fallbacks in ReadOptions by hand; change both
    // together.
    return engine::CommandLine::Main(
        argc, argv,
        {.name = "stellon-drive",
         .argument = "SCRIPT",
         .description = "Plays Stellon Slots from a script (- is standard input), without a window.\n"
                        "Lines: until, gone, wait, away, tap, hold, drag, type, back, link, settle, expect, screens,\n"
                        "shot, size and monkey. See docs/driving.md.",
         .flags = {{"--player", "new|veteran", "Who plays (default: new)"},
                   {"--seed", "N", "The same seed and script give the same run (default: 1)"},
                   {"--size", "WxH", "The screen in pixels (default: 1280x720)"},
                   {"--data-dir", "DIR", "Where progress is kept (default: a fresh temporary folder)"},
                   {"--config", "FILE", "The deployment's settings (default: a local backend inside the game)"}}},
        Drive);
}
