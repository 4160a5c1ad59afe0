#pragma once

#include <fmt/format.h>

#include <source_location>
#include <string_view>

/// Debug lines for the engine's logger, which the splash switches off.
namespace game {

enum class LogType { Error, Assert, Warning, Log, Exception };

namespace DUtil {

using Where = std::source_location;

inline bool ENABLE_DEBUG = true;

void EnableDebug(bool bCond);
void LogMessage(std::string_view p_s, LogType p_logType, Where where = Where::current());
void Log(std::string_view p_s);
void LogWarning(std::string_view p_s);
void LogError(std::string_view p_s, Where where = Where::current());
void AssertMessage(std::string_view p_s, Where where = Where::current());
void Assert(bool condition, std::string_view p_s = "FAILED", Where where = Where::current());
void DSTART(Where where = Where::current());
void DFAIL(Where where = Where::current());
void DEND(Where where = Where::current());

} // namespace DUtil

namespace DebugUtil {

inline bool ENABLE_DEBUG = false;

void Log(std::string_view p_s);
void LogMessage(std::string_view p_s, LogType p_logType, DUtil::Where where = DUtil::Where::current());
/// Not gated by `ENABLE_DEBUG`, like the three below.
void Write(LogType type, std::string_view line);

template <class... Params>
void log(fmt::format_string<Params...> format, Params&&... paramList)
{
    Write(LogType::Log, fmt::format(format, std::forward<Params>(paramList)...));
}

template <class... Params>
void warn(fmt::format_string<Params...> format, Params&&... paramList)
{
    Write(LogType::Warning, fmt::format(format, std::forward<Params>(paramList)...));
}

template <class... Params>
void error(fmt::format_string<Params...> format, Params&&... paramList)
{
    Write(LogType::Error, fmt::format(format, std::forward<Params>(paramList)...));
}

/// With `pauseOnFail`, a failure also stops game time.
void Assert(bool condition, std::string_view assertString, bool pauseOnFail = false);
void Assert(bool condition);

} // namespace DebugUtil

namespace DebugLogger {

/// The colours 0 to 4 are red, yellow, orange, blue and green; any other is red.
void Log(std::string_view message, int color);

} // namespace DebugLogger
} // namespace game
