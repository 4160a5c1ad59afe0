/*
 * Holds one clock that moves with each call of AdvanceClock, so the frame times stay the same
 * between two calls. The calendar reads the system clock until UseVirtualCalendar ties it to the
 * summed real time; from then on it too moves with the frames. Local times are worked out from UTC
 * milliseconds, with Qt supplying the device's zone.
 */
#include "engine/core/Time.h"

#include "engine/host/Frame.h"

#include <QDateTime>

#include <atomic>
#include <iomanip>
#include <sstream>

namespace engine {

using std::chrono::milliseconds;

namespace {

struct Clock {
    Seconds now{}, delta{}, realNow{}, realDelta{};
    std::uint64_t frame = 0;
    double scale = 1;
    UtcTime virtualStart;
    std::atomic<bool> isVirtual = false;
    std::atomic<UtcTime> virtualUtc;
} g_clock;

} // namespace

Seconds Time::Now()
{
    return g_clock.now;
}

Seconds Time::Delta()
{
    return g_clock.delta;
}

Seconds Time::RealNow()
{
    return g_clock.realNow;
}

Seconds Time::RealDelta()
{
    return g_clock.realDelta;
}

std::uint64_t Time::Frame()
{
    return g_clock.frame;
}

double Time::Scale()
{
    return g_clock.scale;
}

void Time::SetScale(double scale)
{
    g_clock.scale = std::max(scale, 0.0);
}

UtcTime Time::UtcNow()
{
    return g_clock.isVirtual ? g_clock.virtualUtc.load()
                             : std::chrono::floor<milliseconds>(std::chrono::system_clock::now());
}

LocalTime Time::LocalNow()
{
    return ToLocal(UtcNow());
}

LocalTime Time::ToLocal(UtcTime time)
{
    // The offset in force at that instant, not today's, so a summer date gets summer time even in
    // winter.
    const std::chrono::seconds offset(QDateTime::fromMSecsSinceEpoch(ToUnixMilliseconds(time)).offsetFromUtc());
    return LocalTime(time.time_since_epoch() + offset);
}

UtcTime Time::FromLocal(LocalTime time)
{
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const QDate qtDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                       static_cast<int>(static_cast<unsigned>(date.day())));
    const QTime qtTime = QTime::fromMSecsSinceStartOfDay(static_cast<int>((time - day).count()));
    return FromUnixMilliseconds(QDateTime(qtDate, qtTime, Qt::LocalTime).toMSecsSinceEpoch());
}

std::string Time::Format(UtcTime time, const char* pattern)
{
    // Floored, so that half a second before 1970 falls in second -1, not 0.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(&fields, pattern);
    return text.str();
}

std::string Time::Format(LocalTime time, const char* pattern)
{
    // The wall clock's count is passed on as if it were UTC, so its fields print unshifted.
    return Format(UtcTime(time.time_since_epoch()), pattern);
}

std::optional<UtcTime> Time::Parse(std::string_view text, Zone zone)
{
    QDateTime time = QDateTime::fromString(QString::fromUtf8(text.data(), std::ssize(text)), Qt::ISODateWithMs);
    // This relabels the fields without converting them: 10:00+02:00 gives 08:00 UTC with Apply,
    // but 10:00 UTC with Ignore.
    if (zone == Zone::Ignore || time.timeSpec() == Qt::LocalTime)
        time.setTimeSpec(Qt::UTC);
    return time.isValid() ? std::optional(FromUnixMilliseconds(time.toMSecsSinceEpoch())) : std::nullopt;
}

void frame::UseVirtualCalendar(UtcTime now)
{
    // The calendar's reading at real time zero: switching to 12:00:00 after 5 s stores 11:59:55,
    // and a next frame of 1 s gives 12:00:01.
    g_clock.virtualStart = now - std::chrono::round<milliseconds>(g_clock.realNow);
    // Stored before the switch is set, so that a thread that sees isVirtual never reads an unset
    // calendar.
    g_clock.virtualUtc = now;
    g_clock.isVirtual = true;
}

void frame::AdvanceClock(Seconds elapsed)
{
    ++g_clock.frame;
    g_clock.realDelta = elapsed;
    g_clock.realNow += elapsed;
    g_clock.delta = elapsed * g_clock.scale;
    g_clock.now += g_clock.delta;
    // Rounded from the sum, not frame by frame, so rounding errors do not add up.
    g_clock.virtualUtc = g_clock.virtualStart + std::chrono::round<milliseconds>(g_clock.realNow);
}

} // namespace engine
