#pragma once

// What nearly every class of the game is written with.
#include "engine/Engine.h"

#include <fmt/format.h>

namespace game {

using namespace std::chrono_literals;

using engine::Action;
using engine::Ease;
using engine::NextFrame;
using engine::Routine;
using engine::Seconds;
using engine::Vec2;
using engine::Wait;
using engine::WaitRealTime;
using engine::WaitUntil;

} // namespace game
