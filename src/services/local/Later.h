#pragma once

#include "engine/core/Types.h"

namespace services::local {

/// Runs `action` in a later frame, after `delay` of real time, as the answer of a real service would arrive.
void Later(engine::Action action, engine::Seconds delay = {});

} // namespace services::local
