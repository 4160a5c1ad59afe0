/*
 * Counts the running actions and closes when the last has ended: each Run calls Close after
 * lowering the count, and Close does nothing while others remain.
 */
#include "game/framework/startup/LoadingIndicatorOverlay.h"

namespace game {

namespace {

// The parameter keeps the function object, and so a lambda's captures, alive across the action's
// suspensions.
Routine KeepingClosure(std::function<Routine()> action)
{
    co_await action();
}

} // namespace

void LoadingIndicatorOverlay::Open()
{
    if (IsClosing())
        ShowAtOnce();
    else
        BaseGameBundleOverlay::Open();
}

void LoadingIndicatorOverlay::Close()
{
    if (m_runningActions == 0)
        BaseGameBundleOverlay::Close();
}

void LoadingIndicatorOverlay::OpenWithAction(Routine action)
{
    Open();
    StartRoutine(Run(std::move(action)));
}

void LoadingIndicatorOverlay::OpenWithAction(std::function<Routine()> action)
{
    OpenWithAction(KeepingClosure(std::move(action)));
}

Routine LoadingIndicatorOverlay::Run(Routine action)
{
    ++m_runningActions;
    co_await action;
    --m_runningActions;
    Close();
}

} // namespace game
