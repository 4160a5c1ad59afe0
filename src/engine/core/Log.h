#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The engine's logger, on standard error.
namespace Log {

void SetEnabled(bool enabled);
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

} // namespace Log

/// Reports a mistake of ours, never bad input: a missing template, child or asset, or a template warning. It is
/// printed even while the logger is off, play goes on, and a test or a drive script fails.
void ReportDefect(std::string description);
std::vector<std::string> TakeDefects();

} // namespace engine
