/*
 * Formats debug lines and hands them to the engine's logger by severity. DUtil and DebugUtil share
 * WriteTagged and Write, but each has its own ENABLE_DEBUG: the first starts on, the second off,
 * and EnableDebug changes only the first. DebugLogger bypasses both switches and adds a colour.
 */
#include "game/framework/util/Debug.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <array>

namespace game {

namespace {

constexpr std::string_view TAG = "<color=red>[TESSALY CASINO]</color>:";

void WriteTagged(std::string_view text, LogType type, const DUtil::Where& where)
{
    // Plain lines and warnings get the tag; the other types get the text in quotes with the file
    // and function it came from.
    const bool isPlain = type == LogType::Log || type == LogType::Warning;
    DebugUtil::Write(type, isPlain ? fmt::format("{}{}", TAG, text)
                                   : fmt::format("\"{}\" in {}, {}", text, where.file_name(), where.function_name()));
}

} // namespace

void DUtil::EnableDebug(bool bCond)
{
    ENABLE_DEBUG = bCond;
}

void DUtil::LogMessage(std::string_view p_s, LogType p_logType, Where where)
{
    if (ENABLE_DEBUG)
        WriteTagged(p_s, p_logType, where);
}

void DUtil::Log(std::string_view p_s)
{
    // The location defaults to this function instead of the caller, which does not show, since
    // plain lines leave it out.
    LogMessage(p_s, LogType::Log);
}

void DUtil::LogWarning(std::string_view p_s)
{
    LogMessage(p_s, LogType::Warning);
}

void DUtil::LogError(std::string_view p_s, Where where)
{
    // Passed on so that the line names the caller and not this function.
    LogMessage(p_s, LogType::Error, where);
}

void DUtil::AssertMessage(std::string_view p_s, Where where)
{
    LogMessage(p_s, LogType::Assert, where);
}

void DUtil::Assert(bool condition, std::string_view p_s, Where where)
{
    if (!condition)
        LogError(p_s, where);
}

void DUtil::DSTART(Where where)
{
    Log(fmt::format("{} : START", where.function_name()));
}

void DUtil::DFAIL(Where where)
{
    Log(fmt::format("{} : FAIL", where.function_name()));
}

void DUtil::DEND(Where where)
{
    Log(fmt::format("{} : END", where.function_name()));
}

void DebugUtil::Log(std::string_view p_s)
{
    LogMessage(p_s, LogType::Log);
}

void DebugUtil::LogMessage(std::string_view p_s, LogType p_logType, DUtil::Where where)
{
    if (ENABLE_DEBUG)
        WriteTagged(p_s, p_logType, where);
}

void DebugUtil::Write(LogType type, std::string_view line)
{
    // Error, Assert and Exception all end up in the last branch.
    if (type == LogType::Log)
        engine::Log::Info(line);
    else if (type == LogType::Warning)
        engine::Log::Warning(line);
    else
        engine::Log::Error(line);
}

void DebugUtil::Assert(bool condition, std::string_view assertString, bool pauseOnFail)
{
    if (condition)
        return;
    error("assert failed! {}", assertString);
    // Game time stays stopped until the scale is set again, as GameLoader does when it wakes.
    if (pauseOnFail)
        engine::Time::SetScale(0);
}

// Unlike the longer form, this one pauses on failure without being asked.
void DebugUtil::Assert(bool condition)
{
    Assert(condition, "", true);
}

void DebugLogger::Log(std::string_view message, int color)
{
    constexpr std::array TAGS{"<color=red>", "<color=yellow>", "<color=orange>", "<color=blue>", "<color=green>"};
    // The index is brought into range first, because at throws outside it: 7 becomes 0.
    engine::Log::Info(
        fmt::format("{}{}</color>", TAGS.at(color >= 0 && color < std::ssize(TAGS) ? color : 0), message));
}

} // namespace game
