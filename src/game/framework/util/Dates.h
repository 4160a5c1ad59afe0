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

inline std::string ShortDate(engine::UtcTime time)
{
    return engine::Time::Format(engine::Time::ToLocal(time), "%m/%d/%Y");
}

inline std::string ShortDateAndTime(engine::UtcTime time)
{
    return engine::Time::Format(engine::Time::ToLocal(time), "%m/%d/%Y %I:%M %p");
}

} // namespace Dates

} // namespace game
