#pragma once

#include "game/framework/Profile.h"
#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// The full-screen curtain behind which the game starts and changes its screens.
class LoadingOverlay final : public BaseOverlay<LoadingOverlay> {
public:
    /// Shows at once. Unless it loops, it closes itself shortly. Does nothing while it shows.
    void Play(bool loop = false, GameMode p_mode = GameMode::Standby);
    /// Closes the progress bar too.
    void Close() override;
    Routine ProgressLoading(Seconds duration = 1s);

private:
    void Start() override;
    void FadeIn() override;

    engine::Text disclaimerText = Child("disclaimerText");
};

} // namespace game
