/*
 * Main gathers the words and answers help and version itself; otherwise the constructor checks the
 * words against the program's flags before the body runs. The body then reads the values by full
 * flag name, dashes included. A mistake is thrown as an exception, which Main turns into the error
 * line and the status.
 */
#include "engine/host/CommandLine.h"

#include <fmt/format.h>

namespace engine {

namespace {

void PrintHelp(const CommandLine::Program& program)
{
    fmt::print("Usage: {} [OPTIONS]{}{}\n\n{}\n\nOptions:\n", program.name, program.argument.empty() ? "" : " ",
               program.argument, program.description);
    std::vector<CommandLine::Flag> flags = program.flags;
    flags.push_back({"--help", "", "Show this text"});
    flags.push_back({"--version", "", "Show the version"});
    for (const auto& [name, value, help] : flags)
        fmt::print("  {:<24}{}\n", fmt::format("{} {}", name, value), help);
}

} // namespace

CommandLine::CommandLine(const std::vector<std::string>& words, const Program& program)
{
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (!word->starts_with('-') || *word == "-") {
            if (m_argument || program.argument.empty())
                throw std::runtime_error(fmt::format("unexpected argument '{}'; see --help", *word));
            m_argument = *word;
            continue;
        }

        const std::size_t equals = word->find('=');
        const std::string name = word->substr(0, equals);
        if (std::ranges::find(program.flags, name, &Flag::name) == program.flags.end())
            throw std::runtime_error(fmt::format("unknown option '{}'; see --help", name));
        // Only the first "=" divides, so "--a=b=c" has the value "b=c". A value in the next word
        // is taken whatever it starts with, so it may be a negative number.
        if (equals != std::string::npos)
            m_values[name] = word->substr(equals + 1);
        else if (word + 1 != words.end())
            m_values[name] = *++word;
        // Reading through [] makes an empty entry for a flag that ends the line without a value,
        // so it fails here just as "--name=" does.
        if (m_values[name].empty())
            throw std::runtime_error(fmt::format("{} needs a value", name));
    }
}

int CommandLine::Main(int argc, char** argv, const Program& program, const std::function<int(const CommandLine&)>& body)
{
    try {
        const std::vector<std::string> words(argv + 1, argv + argc);
        // Looked for before the words are parsed, so help still comes up beside a mistaken word.
        if (std::ranges::count(words, "--help") > 0)
            PrintHelp(program);
        else if (std::ranges::count(words, "--version") > 0)
            fmt::print("{} {}\n", program.name, STELLON_VERSION);
        else
            return body(CommandLine(words, program));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        return 2;
    }
}

std::optional<std::string> CommandLine::Value(const std::string& flag) const
{
    const auto entry = m_values.find(flag);
    return entry == m_values.end() ? std::nullopt : std::optional(entry->second);
}

} // namespace engine
