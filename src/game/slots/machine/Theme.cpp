/*
 * Converts machines and machine kinds to text and back. The names of a theme all come from one
 * helper, and `FromString` compares against names made the same way, so a machine's `Name` and
 * `ShortName` read back as that machine.
 */
#include "game/slots/machine/Theme.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <array>

namespace game {

namespace Strings = engine::Strings;

namespace {

// The order must follow `ThemeType`, since positions here are cast to and from it.
constexpr std::array KIND_NAMES{"ProgressiveJackpot", "Cumulative", "ExpandedWild", "WildConverter",
                                "WildMultiplier",     "StickyWild", "Normal"};

std::string NameOf(Theme theme, std::string_view ofHouse, std::string_view beforeNumber)
{
    if (theme == Theme::None)
        return {};
    // Chapter 7 with the prefix "M" gives "M07". The house machine is chapter 16 but has fixed
    // names, so "Machine16" is never produced and reads back as `None`.
    return theme == Theme::ZadarezIdevu ? std::string(ofHouse) : fmt::format("{}{:02}", beforeNumber, theme.Chapter());
}

} // namespace

std::string ToString(ThemeType type)
{
    return KIND_NAMES.at(static_cast<std::size_t>(type));
}

std::optional<ThemeType> ParseThemeType(std::string_view text)
{
    for (std::size_t kind = 0; kind < KIND_NAMES.size(); ++kind) {
        // The number must match digit for digit: "4" gives `WildMultiplier`, "04" gives nothing.
        if (Strings::EqualsIgnoringCase(text, KIND_NAMES.at(kind)) || text == std::to_string(kind))
            return static_cast<ThemeType>(kind);
    }
    return std::nullopt;
}

Theme Theme::FromString(std::string_view text)
{
    for (const Theme theme : AvailableThemes()) {
        if (Strings::EqualsIgnoringCase(text, theme.Name()) || Strings::EqualsIgnoringCase(text, theme.ShortName()))
            return theme;
    }
    return None;
}

std::vector<Theme> Theme::List()
{
    std::vector<Theme> all = AvailableThemes();
    // With `None` in front, a machine's position equals its chapter: `Machine01` is at 1.
    all.insert(all.begin(), None);
    return all;
}

std::vector<Theme> Theme::AvailableThemes()
{
    std::vector<Theme> machines(Count());
    for (int value = 0; value < Count(); ++value)
        machines[value] = Theme(value);
    return machines;
}

std::string Theme::Name() const
{
    return NameOf(*this, "ZadarezIdevu", "Machine");
}

std::string Theme::ShortName() const
{
    return NameOf(*this, "HOUSE", "M");
}

std::string Theme::DisplayName() const
{
    return NameOf(*this, "Stellon Slots", "Machine ");
}

std::string Theme::BundleName() const
{
    return Strings::ToLower(Name());
}

} // namespace game
