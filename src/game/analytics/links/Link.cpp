/*
 * Splits an address into scheme and raw query, and looks up a value when asked. Decoding follows
 * the split into pairs, so an escaped "&" or "=" stays within its value.
 */
#include "game/analytics/links/Link.h"

#include "engine/core/Strings.h"

#include <algorithm>

namespace game {

namespace Strings = engine::Strings;

std::optional<Link> Link::Parse(std::string_view text)
{
    const std::string address = Strings::Trim(text.substr(0, text.find('#')));
    const std::size_t colon = address.find(':');
    const std::string scheme = Strings::ToLower(address.substr(0, colon));
    const bool hasScheme = colon != std::string::npos && !scheme.empty() && scheme[0] >= 'a' && scheme[0] <= 'z' &&
                           scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+.-") == std::string::npos;
    if (!hasScheme || std::ranges::any_of(address, [](unsigned char each) { return each < ' '; }))
        return std::nullopt;
    const std::size_t mark = address.find('?');
    return Link{scheme, mark == std::string::npos ? "" : address.substr(mark + 1)};
}

std::string Link::Value(std::string_view key) const
{
    // Plus signs go first; after percent decoding, an escaped "%2B" would turn into a space as
    // well.
    const auto decode = [](const std::string& text) {
        return Strings::PercentDecode(Strings::Replace(text, "+", " "));
    };
    for (const std::string& pair : Strings::Split(query, "&")) {
        // The first "=" divides: "a=b=c" gives "b=c" for "a". A piece without one is passed over.
        if (const std::size_t equals = pair.find('=');
            equals != std::string::npos && decode(pair.substr(0, equals)) == key)
            return decode(pair.substr(equals + 1));
    }
    return {};
}

} // namespace game
