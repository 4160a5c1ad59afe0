#pragma once

#include "engine/core/Types.h"

/// The one clock: game time, real time and the calendar all move with the frame loop.
namespace engine::Time {

/// Game time since the start. It follows the time scale.
Seconds Now();
Seconds Delta();
/// Time since the start, whatever the time scale.
Seconds RealNow();
Seconds RealDelta();
std::uint64_t Frame();

double Scale();
void SetScale(double scale);

/// The calendar. Safe to read from any thread.
UtcTime UtcNow();
LocalTime LocalNow();
LocalTime ToLocal(UtcTime time);
/// The instant at which the wall clock here shows `time`. An hour that a clock change repeats gives one of its two.
UtcTime FromLocal(LocalTime time);

constexpr UtcTime FromUnixMilliseconds(std::int64_t count)
{
    return UtcTime(std::chrono::milliseconds(count));
}

constexpr std::int64_t ToUnixMilliseconds(UtcTime time)
{
    return time.time_since_epoch().count();
}

/// Formats with `strftime` fields and English names, as in `Format(now, "%Y-%m-%d")`.
std::string Format(UtcTime time, const char* pattern);
std::string Format(LocalTime time, const char* pattern);

enum class Zone { Apply, Ignore };
/// Reads an ISO 8601 date or date and time; a blank may stand for the "T". A text without a zone counts as UTC.
std::optional<UtcTime> Parse(std::string_view text, Zone zone = Zone::Apply);

} // namespace engine::Time
