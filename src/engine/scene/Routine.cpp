/*
 * Keeps started coroutines as tasks in `g_tasks` and resumes them as frames pass. `Task::Start`
 * runs one up to its first suspension, which records where and until when it waits;
 * `frame::ResumeRoutines` continues those that are due. Stopping merely sets `ended`, and
 * `DropEndedTasks` removes such tasks afterwards.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Time.h"
#include "engine/host/Frame.h"
#include "engine/scene/Task.h"

#include <vector>

namespace engine {

namespace {

/// Frame times add up with rounding errors, which must not cost a wait an extra frame.
constexpr Seconds TOLERANCE{1e-9};

std::vector<std::shared_ptr<Task>> g_tasks;

void DropEndedTasks()
{
    // Destroying a routine runs the destructors of its locals, which may start others.
    std::vector<std::shared_ptr<Task>> ended;
    // These copies keep the tasks alive until `g_tasks` has been cleaned up, so the destructors
    // run on a complete list.
    std::ranges::copy_if(g_tasks, std::back_inserter(ended), [](const auto& task) { return task->ended; });
    std::erase_if(g_tasks, [](const auto& task) { return task->ended; });
}

} // namespace

void Task::Start(const std::shared_ptr<Task>& task)
{
    const Routine::Frame frame = task->routine.m_frame;
    task->ended = !frame;
    if (task->ended)
        return;
    // Must precede the first resume, since `await_suspend` finds the task through the promise.
    frame.promise().task = task.get();
    task->suspendedAt = frame;
    g_tasks.push_back(task);
    task->Resume();
}

void Task::StopNamed(std::string_view name)
{
    for (const auto& task : g_tasks)
        task->ended = task->ended || (!name.empty() && task->name == name);
}

// `suspendedAt` may be a routine awaited further in, so only the outermost frame decides whether
// the task has ended.
void Task::Resume()
{
    suspendedAt.resume();
    ended = ended || routine.m_frame.done();
}

void Suspension::await_suspend(Routine::Frame frame)
{
    Task& task = *frame.promise().task;
    task.suspendedAt = frame;
    task.suspendedInFrame = Time::Frame();
    task.isOver = std::move(isOver);
}

Suspension NextFrame()
{
    return {};
}

Suspension Wait(Seconds duration)
{
    return {[end = Time::Now() + duration - TOLERANCE] { return Time::Now() >= end; }};
}

Suspension WaitRealTime(Seconds duration)
{
    return {[end = Time::RealNow() + duration - TOLERANCE] { return Time::RealNow() >= end; }};
}

Suspension WaitUntil(std::function<bool()> condition)
{
    const bool holds = condition();
    return {std::move(condition), holds};
}

bool RoutineHandle::IsRunning() const
{
    const auto task = m_task.lock();
    return task && !task->ended;
}

void RoutineHandle::Stop() const
{
    if (const auto task = m_task.lock())
        task->ended = true;
}

void frame::ResumeRoutines()
{
    // Tasks started during the loop are appended beyond `count`. Indexing survives the
    // reallocation this may cause.
    const std::size_t count = g_tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        Task& task = *g_tasks[i];
        // `ended` is tested again because the condition itself may stop the task.
        if (!task.ended && task.suspendedInFrame != Time::Frame() && (!task.isOver || task.isOver()) && !task.ended)
            task.Resume();
    }
    DropEndedTasks();
}

void frame::DropStoppedRoutines()
{
    DropEndedTasks();
}

} // namespace engine
