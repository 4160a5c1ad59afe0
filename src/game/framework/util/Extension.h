#pragma once

#include "game/framework/Framework.h"

namespace game {

namespace Extension {

/// The shortest format of an amount: 1234567 gives "1.2M".
std::string ConvertToSymbol(std::int64_t source);
/// Cuts a grouped number down to its first group and at most `decimals` more digits. The suffixes are those of
/// thousands to trillions; a number that has none stays as it is.
std::string Abbreviate(const std::string& grouped, std::size_t decimals,
                       const std::array<std::string_view, 4>& suffixes);

/// From Unix seconds.
engine::UtcTime ToUtcTime(std::int64_t l);
engine::LocalTime ToLocalTime(std::int64_t l);

/// Whether it starts with one of the candidates as it is, in lower case or in upper case.
bool StartsWithAny(std::string_view source, const std::vector<std::string>& strings);
/// "x, y, and z".
std::string Humanize(const std::vector<std::string>& e, std::string_view conjunction = "and");
/// "#RRGGBBAA".
std::string ToHex(engine::Color c);

bool Contains(const auto& a, const auto& val)
{
    return std::ranges::find(a, val) != std::ranges::end(a);
}

inline void DestroyChildren(const engine::Node& source)
{
    source.DestroyChildren();
}

} // namespace Extension

namespace RectTransformExtensions {

inline double GetHeight(const engine::Node& trans)
{
    return trans.Size().y;
}

} // namespace RectTransformExtensions
} // namespace game
