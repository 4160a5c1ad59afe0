/*
 * Converts amounts, lists and colours to text and Unix seconds to time values, keeping no state.
 * Amounts pass through Abbreviate, which cuts text already grouped by commas, so digits are
 * dropped and not rounded.
 */
#include "game/framework/util/Extension.h"

#include "engine/core/Strings.h"

namespace game {

namespace Strings = engine::Strings;

std::string Extension::ConvertToSymbol(std::int64_t source)
{
    return Abbreviate(Strings::Grouped(source), 1, {"K", "M", "B", "T"});
}

std::string Extension::Abbreviate(const std::string& grouped, std::size_t decimals,
                                  const std::array<std::string_view, 4>& suffixes)
{
    const std::vector<std::string> groups = Strings::Split(grouped, ",");
    // Two groups take the first suffix and five the last. One group, more than five or an empty
    // suffix gives the text back unchanged, which also keeps the indexes below in range.
    if (groups.size() < 2 || groups.size() > suffixes.size() + 1 || suffixes.at(groups.size() - 2).empty())
        return grouped;
    std::string fraction = groups[1].substr(0, decimals);
    // Trailing zeros go, and the point with them: "1,050" with one decimal leaves "0", then
    // nothing, and gives "1K".
    while (fraction.ends_with('0'))
        fraction.pop_back();
    return fmt::format("{}{}{}{}", groups[0], fraction.empty() ? "" : ".", fraction, suffixes.at(groups.size() - 2));
}

engine::UtcTime Extension::ToUtcTime(std::int64_t l)
{
    // The years 1 to 9999: a wild number from a reply must not overflow the count of milliseconds.
    return engine::UtcTime(std::chrono::seconds(std::clamp<std::int64_t>(l, -62'135'596'800, 253'402'300'799)));
}

engine::LocalTime Extension::ToLocalTime(std::int64_t l)
{
    return engine::Time::ToLocal(ToUtcTime(l));
}

bool Extension::StartsWithAny(std::string_view source, const std::vector<std::string>& strings)
{
    return std::ranges::any_of(strings, [source](const std::string& start) {
        return source.starts_with(start) || source.starts_with(Strings::ToLower(start)) ||
               source.starts_with(Strings::ToUpper(start));
    });
}

std::string Extension::Humanize(const std::vector<std::string>& e, std::string_view conjunction)
{
    // Two items take no comma: "x and y". An empty list gives empty text, so back() below is
    // reached only with three or more.
    if (e.size() <= 2)
        return Strings::Join(e, fmt::format(" {} ", conjunction));
    return fmt::format("{}, {} {}", Strings::Join({e.begin(), e.end() - 1}, ", "), conjunction, e.back());
}

std::string Extension::ToHex(engine::Color c)
{
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

} // namespace game
