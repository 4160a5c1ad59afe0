#pragma once

#include "game/framework/screens/BaseCanvas.h"

namespace game {

/// The life cycle of every screen that fades: hidden, fading in, showing, fading out, destroyed.
///
/// Routines start only on a screen that shows, and closing stops them.
class Overlay : public Canvas {
public:
    enum class FadeClock { RealTime, GameTime };

    /// Does nothing while it shows, also while it fades out.
    void Open() override;
    /// Does nothing while it is hidden.
    void Close() override;
    /// The end of a close: destroys the screen.
    void OnClose() { Canvas::Close(); }

    /// A fade that is under way jumps to its end, so that the screen is never left half there.
    void StopAllRoutines();

    void CloseWithDelay(Seconds p_delay);
    void CancelClose() { m_closeRoutine.Stop(); }
    /// While it fades out it takes no input; whatever else can press its buttons should ask this too.
    bool IsClosing() const { return m_closing; }

protected:
    explicit Overlay(FadeClock clock) : m_clock(clock) {}

    virtual void FadeIn();
    virtual void FadeOut();
    Routine FadeInRoutine(Seconds duration);
    Routine FadeOutRoutine(Seconds duration);
    /// Shows the screen in full at once, taking back a fade-out that has begun.
    void ShowAtOnce();

private:
    Routine Fade(double from, double to, Seconds duration);
    void SetClosing(bool closing);

    FadeClock m_clock;
    engine::RoutineHandle m_fade;
    engine::RoutineHandle m_closeRoutine;
    bool m_closing = false;
};

/// A screen that fades on real time.
template <class T>
class BaseOverlay : public SingleScreen<T, Overlay> {
protected:
    BaseOverlay() : SingleScreen<T, Overlay>(Overlay::FadeClock::RealTime) {}
};

/// A screen that fades on game time, and so stalls under an advert or the network-error overlay.
template <class T>
class BaseGameBundleOverlay : public SingleScreen<T, Overlay> {
protected:
    BaseGameBundleOverlay() : SingleScreen<T, Overlay>(Overlay::FadeClock::GameTime) {}
};

} // namespace game
