#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text, and the encodings and digests of bytes.
namespace engine::Strings {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string Replace(std::string_view text, std::string_view what, std::string_view with);
/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Counts and cuts in characters, not bytes.
std::size_t Length(std::string_view text);
std::string Left(std::string_view text, std::size_t count);
/// A sentence of the game's own that begins with a word of a right-to-left script, such as a player's name, would
/// otherwise be laid out from the right, with its full stop at the start: a left-to-right mark goes in front of it.
std::string LeftToRight(std::string_view text);

/// Puts thousands separators into a run of digits.
std::string GroupDigits(std::string digits);

/// 1234567 gives "1,234,567".
std::string Grouped(std::integral auto number)
{
    return GroupDigits(std::to_string(number));
}

/// Nothing unless the whole text is a number that fits.
template <class Number>
std::optional<Number> ToNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Escapes everything but letters, digits and `-._~`.
std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);
/// Lower-case hexadecimal.
std::string ToHex(std::string_view bytes);

/// The digests give raw bytes.
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

} // namespace engine::Strings
