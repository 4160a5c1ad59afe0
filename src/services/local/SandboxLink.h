#pragma once

#include "engine/core/Json.h"

namespace services::local {

/// Calls the sandbox in the name of an outside service. `onReply` gets null after any failure, and at once when the
/// configuration names no `standInHost`.
void CallSandbox(std::string method, std::string_view path, const engine::Json& body,
                 std::function<void(const engine::Json&)> onReply, const std::string& token = {});

} // namespace services::local
