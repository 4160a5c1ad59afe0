#pragma once

#include "engine/core/Time.h"

namespace game {

/// Dates from the server as the player reads them, in local time.
namespace Dates {

/// Anything outside the years 1970 to 9999 is taken as the nearer end of that range.
inline engine::UtcTime FromMilliseconds(std::int64_t unixMilliseconds)
{
    return engine::Time::FromUnixMilliseconds(std::clamp<std::int64_t>(unixMilliseconds, 0, 253'402'000'000'000));
}

inline engine::UtcTime FromSeconds(std::int64_t unixSeconds)
{
    return FromMilliseconds(std::clamp<std::int64_t>(unixSeconds, 0, INT64_MAX / 1000) * 1000);
}

namespace detail {

/// The pattern's text without the leading zero that strftime gives months, days and hours.
inline std::string Bare(engine::LocalTime time, const char* pattern)
{
    const std::string text = engine::Time::Format(time, pattern);
    return text.starts_with('0') ? text.substr(1) : text;
}

} // namespace detail

/// As in "6/7/2026".
inline std::string ShortDate(engine::LocalTime time)
{
    return detail::Bare(time, "%m/") + detail::Bare(time, "%d/%Y");
}

/// As in "6/7/2026 3:05 PM".
inline std::string ShortDateAndTime(engine::LocalTime time)
{
    return ShortDate(time) + " " + detail::Bare(time, "%I:%M %p");
}

inline std::string ShortDate(engine::UtcTime time)
{
    return ShortDate(engine::Time::ToLocal(time));
}

inline std::string ShortDateAndTime(engine::UtcTime time)
{
    return ShortDateAndTime(engine::Time::ToLocal(time));
}

} // namespace Dates

} // namespace game
