#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The flags of a program. Each takes a value, as `--name VALUE` or `--name=VALUE`.
class CommandLine {
public:
    struct Flag {
        std::string name;
        std::string value;
        std::string help;
    };

    struct Program {
        std::string name;
        /// What may follow the flags, as in "[URL]". A program takes at most one such argument.
        std::string argument;
        std::string description;
        std::vector<Flag> flags;
    };

    /// Answers `--help` and `--version`, or runs `body`. A bad command line, or a `std::exception` from the body, is
    /// one line on standard error and the status 2.
    static int Main(int argc, char** argv, const Program& program, const std::function<int(const CommandLine&)>& body);

    std::optional<std::string> Value(const std::string& flag) const;
    const std::optional<std::string>& Argument() const { return m_argument; }

private:
    CommandLine(const std::vector<std::string>& words, const Program& program);

    std::map<std::string, std::string> m_values;
    std::optional<std::string> m_argument;
};

} // namespace engine
