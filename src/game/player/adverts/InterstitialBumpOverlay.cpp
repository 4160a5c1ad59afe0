/*
 * Fades in an announcement over the paused game, holds it for a configured time and then runs the
 * callback that shows the advert. Bump drives these steps and ends in Close, which the advert's
 * end may also call earlier. Both ask AdsManager whether an advert is displaying, and the game is
 * started again here only if none is.
 */
#include "game/player/adverts/InterstitialBumpOverlay.h"

#include "game/analytics/SwrveManager.h"
#include "game/player/adverts/AdsManager.h"

namespace game {

namespace {

constexpr Seconds bumpFadeTime = 0.25s;
constexpr int DEFAULT_MILLISECONDS = 2000;
constexpr Seconds TIME_FOR_ADVERT_TO_APPEAR = 1s;

} // namespace

Seconds InterstitialBumpOverlay::GetDuration()
{
    return std::chrono::milliseconds(SwrveManager::Attribute(
        SwrveManager::ResourceId("setting_display_interstitial_bump_{0}{1}"), "duration", DEFAULT_MILLISECONDS));
}

void InterstitialBumpOverlay::Open(Action bumpCompleteCallback)
{
    bumpGroup.SetAlpha(0);
    ShowAtOnce();
    StartRoutine(Bump(GetDuration(), std::move(bumpCompleteCallback)));
}

Routine InterstitialBumpOverlay::Bump(Seconds duration, Action completeCallback)
{
    AdsManager::PauseGame(true);
    // Game time stands still from here on, so the fade and the waits must run on real time or they
    // would never end.
    co_await TweenProperty(bumpGroup, "opacity", 1, {.duration = bumpFadeTime, .realTime = true});
    co_await WaitRealTime(duration);

    completeCallback();
    // Stays up while the advert is on its way, so that the game does not show in between.
    if (AdsManager::Instance()->InterstitialDisplaying())
        co_await WaitRealTime(TIME_FOR_ADVERT_TO_APPEAR);
    Close();
}

void InterstitialBumpOverlay::Close()
{
    // An advert that failed to appear has no end that would start the game again.
    if (IsActive() && !AdsManager::Instance()->InterstitialDisplaying())
        AdsManager::PauseGame(false);
    Overlay::Close();
    bumpGroup.SetAlpha(0);
}

} // namespace game
