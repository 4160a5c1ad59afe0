/*
 * Prints log lines to standard error and keeps reported defects until TakeDefects collects them.
 * The switch is atomic and the list has a lock, so several threads may call in at once.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <utility>

namespace engine {

namespace {

constexpr std::size_t MAX_KEPT_DEFECTS = 100;

std::atomic<bool> g_enabled = true;
std::mutex g_defectsLock;
std::vector<std::string> g_defects;

void Write(std::string_view level, std::string_view line)
{
    if (g_enabled)
        fmt::print(stderr, "[{}] {}\n", level, line);
}

} // namespace

void Log::SetEnabled(bool enabled)
{
    g_enabled = enabled;
}

void Log::Info(std::string_view line)
{
    Write("info", line);
}

void Log::Warning(std::string_view line)
{
    Write("warning", line);
}

void Log::Error(std::string_view line)
{
    Write("error", line);
}

void ReportDefect(std::string description)
{
    // This goes round Write, so switching the logger off does not hide it.
    fmt::print(stderr, "[defect] {}\n", description);
    const std::scoped_lock lock(g_defectsLock);
    // Past 100 kept defects, further ones are printed but not stored.
    if (g_defects.size() < MAX_KEPT_DEFECTS)
        g_defects.push_back(std::move(description));
}

std::vector<std::string> TakeDefects()
{
    const std::scoped_lock lock(g_defectsLock);
    return std::exchange(g_defects, {});
}

} // namespace engine
