#pragma once

#include <string_view>

namespace game::Tarnel {

/// The game's log hook. It drops every line but those marked `notify`, which go to crash reporting.
void Log(std::string_view message, std::string_view level = "INFO", std::string_view color = "NONE",
         bool notify = false);

} // namespace game::Tarnel
