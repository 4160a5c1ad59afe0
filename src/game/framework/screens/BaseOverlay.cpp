/*
 * Fades a screen by setting its root's alpha once a frame. Opening shows the node and fades it in;
 * closing stops its other routines and destroys it when the fade-out ends.
 */
#include "game/framework/screens/BaseOverlay.h"

namespace game {

namespace {

constexpr Seconds FADE_IN_TIME = 0.5s;
constexpr Seconds FADE_OUT_TIME = 0.25s;

} // namespace

void Overlay::Open()
{
    if (IsActive())
        return;
    SetClosing(false);
    Canvas::Open();
    FadeIn();
}

void Overlay::Close()
{
    if (IsActive())
        FadeOut();
}

void Overlay::StopAllRoutines()
{
    // Read before the base call, which ends the fade.
    const bool wasFading = m_fade.IsRunning();
    Behaviour::StopAllRoutines();
    if (wasFading && m_closing)
        OnClose();
    else if (wasFading)
        Root().SetAlpha(1);
}

void Overlay::CloseWithDelay(Seconds p_delay)
{
    m_closeRoutine = StartRoutine([this, p_delay]() -> Routine {
        co_await Wait(p_delay);
        Close();
    });
}

void Overlay::FadeIn()
{
    m_fade.Stop();
    m_fade = StartRoutine(FadeInRoutine(FADE_IN_TIME));
}

void Overlay::FadeOut()
{
    // The base version only stops; this class's own would also jump a running fade to its end.
    Behaviour::StopAllRoutines();
    m_fade = StartRoutine(FadeOutRoutine(FADE_OUT_TIME));
}

Routine Overlay::FadeInRoutine(Seconds duration)
{
    return Fade(0, 1, duration);
}

Routine Overlay::FadeOutRoutine(Seconds duration)
{
    SetClosing(true);
    co_await Fade(1, 0, duration);
    OnClose();
}

void Overlay::ShowAtOnce()
{
    m_fade.Stop();
    SetClosing(false);
    Root().SetAlpha(1);
    Canvas::Open();
}

Routine Overlay::Fade(double from, double to, Seconds duration)
{
    Seconds elapsed{};
    do {
        // A 0.25 second fade-out at 0.1 second frames shows 1, 0.6 and 0.2, then 0.
        Root().SetAlpha(elapsed > 0s ? engine::Lerp(from, to, elapsed / duration) : from);
        co_await NextFrame();
        elapsed += m_clock == FadeClock::RealTime ? engine::Time::RealDelta() : engine::Time::Delta();
    } while (elapsed + 1ns < duration);
    Root().SetAlpha(to);
}

void Overlay::SetClosing(bool closing)
{
    m_closing = closing;
    Root().Set("closing", closing);
}

} // namespace game
