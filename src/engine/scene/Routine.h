#pragma once

#include "engine/core/Types.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

struct Task;

/// A coroutine that the frame loop resumes. Nothing runs until a behaviour starts it or another routine awaits it.
///
/// A routine outlives the call that made it, so it takes its parameters by value: never by reference or as a view.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { std::terminate(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine other) noexcept
    {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine()
    {
        if (m_frame)
            m_frame.destroy();
    }

    bool await_ready() const { return !m_frame; }
    std::coroutine_handle<> await_suspend(Frame caller) const
    {
        m_frame.promise() = {caller.promise().task, caller};
        return m_frame;
    }
    void await_resume() const {}

private:
    friend struct Task;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// Suspends a routine until a later frame in which the condition holds.
struct [[nodiscard]] Suspension {
    std::function<bool()> isOver;
    bool skip = false;

    bool await_ready() const { return skip; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

Suspension NextFrame();
/// Waits on game time, and for at least one frame.
Suspension Wait(Seconds duration);
Suspension WaitRealTime(Seconds duration);
/// Goes straight on when the condition already holds.
Suspension WaitUntil(std::function<bool()> condition);

/// A weak handle to a started routine, timed call or tween. Awaiting it waits until that has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : m_task(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next suspension.
    void Stop() const;

    Suspension operator co_await() const
    {
        return WaitUntil([handle = *this] { return !handle.IsRunning(); });
    }

private:
    std::weak_ptr<Task> m_task;
};

/// A value that a callback delivers and a routine awaits. The callback stays safe after the routine has stopped.
///
///     Future<Reply> reply;
///     api->Get("settings", reply.Resolver());
///     Show(co_await reply);
template <class T>
class Future {
public:
    std::function<void(T)> Resolver() const
    {
        return [value = m_value](T result) { *value = std::move(result); };
    }

    bool await_ready() const { return m_value->has_value(); }
    void await_suspend(Routine::Frame frame) const
    {
        Suspension{[value = m_value] { return value->has_value(); }}.await_suspend(frame);
    }
    T await_resume() const { return **m_value; }

private:
    std::shared_ptr<std::optional<T>> m_value = std::make_shared<std::optional<T>>();
};

} // namespace engine
