/*
 * Turns a text script into calls of the Driver's steps. Play goes through the lines and hands
 * PlayLine the words of each together with the text after the command, and PlayLine checks the
 * number of arguments before it uses them. A step that fails stops the script, and its message
 * gains the line and the screens that were open.
 */
#include "drive/Driver.h"

#include "drive/Inspector.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace drive {

namespace Strings = engine::Strings;
using engine::Seconds;

namespace {

/// Splits at blanks. A quoted text is one word and keeps its quotes.
std::vector<std::string> Words(std::string_view line)
{
    std::vector<std::string> words;
    bool quoted = false, between = true;
    for (const char character : line) {
        // A quote flips the state, and a blank separates only outside quotes: link "a b" c gives
        // three words. As `between` starts true and stays so over several blanks, no empty words
        // arise.
        quoted = quoted != (character == '"');
        const bool separates = character == ' ' && !quoted;
        if (!separates && between)
            words.emplace_back();
        if (!separates)
            words.back() += character;
        between = separates;
    }
    return words;
}

std::string Unquoted(std::string_view text)
{
    // The length check keeps a single quote from counting as both the opening and the closing one.
    const bool isQuoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return std::string(isQuoted ? text.substr(1, text.size() - 2) : text);
}

double Number(const std::string& word, double lowest = 0)
{
    const auto number = Strings::ToNumber<double>(word);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. The
    // upper bound also keeps the later casts to int in range.
    if (!number || !(*number >= lowest && *number <= 1e7))
        throw Failure(fmt::format("'{}' is not a usable number", word));
    return *number;
}

} // namespace

void Driver::Play(std::string_view script)
{
    int number = 0;
    for (const std::string& rawLine : Strings::Split(script, "\n")) {
        // Blank lines and remarks count as well, so the number in a message fits the script as
        // written.
        ++number;
        const std::string line = Strings::Trim(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;
        try {
            const std::vector<std::string> words = Words(line);
            // The rest is cut from the line, not joined from the words, so that several blanks
            // inside a typed text survive.
            PlayLine(words, Strings::Trim(std::string_view(line).substr(words.front().size())));
        } catch (const Failure& failure) {
            // A Stuck also leaves here as a plain Failure.
            throw Failure(
                fmt::format("line {}: {}\n{}\nOpen screens:\n{}", number, line, failure.what(), Inspector::Describe()));
        }
    }
}

void Driver::PlayLine(const std::vector<std::string>& words, std::string_view rest)
{
    // Both asks for the command and checks its arguments. `most` matters only above `fewest`, so
    // is("tap", 1) accepts exactly one. A known command with a wrong count throws at once and does
    // not fall through to the last branch.
    const auto is = [&words](std::string_view command, std::size_t fewest, std::size_t most = 0) {
        const std::size_t count = words.size() - 1;
        if (words.front() == command && (count < fewest || count > std::max(fewest, most)))
            throw Failure(fmt::format("wrong number of arguments for '{}'", command));
        return words.front() == command;
    };
    // Reads words[1], so it may be called only after `is` has made sure of an argument.
    const auto afterFirst = [&] { return Unquoted(Strings::Trim(rest.substr(words[1].size()))); };
    // Wraps round to the largest size_t, which means no upper limit.
    constexpr std::size_t ANY = -1;

    if (is("until", 1))
        WaitUntil([&] { return !Inspector::Find(words[1]).empty(); }, words[1]);
    else if (is("gone", 1))
        WaitUntil([&] { return Inspector::Find(words[1]).empty(); }, words[1] + " to go");
    else if (is("wait", 1))
        Wait(Seconds(Number(words[1])));
    else if (is("away", 1))
        Away(Seconds(Number(words[1])));
    else if (is("tap", 1))
        Tap(words[1]);
    else if (is("hold", 2))
        Hold(words[1], Seconds(Number(words[2])));
    else if (is("drag", 3))
        Drag(words[1], {Number(words[2], -1e7), Number(words[3], -1e7)});
    else if (is("type", 1, ANY))
        Type(Unquoted(rest));
    else if (is("back", 0))
        Back();
    else if (is("link", 1, ANY))
        Link(Unquoted(words[1]), afterFirst());
    else if (is("settle", 0))
        Settle();
    else if (is("expect", 1, ANY))
        Expect(words[1], words.size() > 2 ? std::optional(afterFirst()) : std::nullopt);
    else if (is("screens", 0))
        fmt::print("{}", Inspector::Describe());
    else if (is("shot", 1))
        Shot(Unquoted(words[1]));
    else if (is("size", 2))
        Resize(static_cast<int>(std::min(Number(words[1], 64), 8192.0)),
               static_cast<int>(std::min(Number(words[2], 64), 8192.0)));
    else if (is("monkey", 1))
        Monkey(static_cast<int>(Number(words[1])));
    else
        throw Failure(fmt::format("there is no command '{}'", words.front()));
}

} // namespace drive
