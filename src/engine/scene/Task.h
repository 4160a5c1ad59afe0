#pragma once

#include "engine/scene/Routine.h"

#include <string>

namespace engine {

/// A started routine, as the scheduler keeps it. Private to the engine.
struct Task {
    enum class Kind { Routine, TimedCall, Tween };

    /// Runs the routine up to its first suspension and keeps it for the frames to come.
    static void Start(const std::shared_ptr<Task>& task);
    static void StopNamed(std::string_view name);
    void Resume();

    Kind kind = Kind::Routine;
    std::string name;
    /// The closure of a lambda routine. Declared before the routine, which refers to it until it is destroyed.
    std::function<Routine()> closure;
    Routine routine;

    std::coroutine_handle<> suspendedAt;
    std::function<bool()> isOver;
    std::uint64_t suspendedInFrame = 0;
    bool ended = false;
};

} // namespace engine
