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
    /// The screens under it, but for those that will still show when it lifts, let go of their pictures, so that what
    /// is made under it does not decode its own beside them. Those that still show when it lifts get them back, and a
    /// hidden one when it next opens.
    void ReleaseCoveredPictures(const std::vector<engine::Node>& stillShown);
    /// A screen that opens under it without its pictures gets them back when it lifts, when what closed meanwhile has
    /// gone. False when it does not cover the screen, or the screen has its pictures.
    bool HoldPictures(const engine::Node& screen);
    Routine ProgressLoading(Seconds duration = 1s);

private:
    void Start() override;
    void FadeIn() override;
    void OnDestroy() override;
    void RestoreCoveredPictures();
    bool Covers(const engine::Node& screen) const;

    engine::Text disclaimerText = Child("disclaimerText");
    std::vector<engine::Node> m_released;
};

} // namespace game
