#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// The busy indicator: it blocks input while the game waits for the server.
class LoadingIndicatorOverlay final : public BaseGameBundleOverlay<LoadingIndicatorOverlay> {
public:
    /// Also takes back a close that has begun.
    void Open() override;
    /// Does nothing while an action is running.
    void Close() override;

    /// Shows until `action`, and every other action handed over, has run to its end.
    ///
    /// Only a scene load stops an action, so it may outlive the screen that made it: after a suspension it must reach
    /// that screen through an `engine::Ref` or `Exist`, never through `this`.
    void OpenWithAction(Routine action);
    void OpenWithAction(std::function<Routine()> action);

private:
    Routine Run(Routine action);

    int m_runningActions = 0;
};

} // namespace game
