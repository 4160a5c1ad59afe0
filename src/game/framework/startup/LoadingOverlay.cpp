#include "game/framework/startup/LoadingOverlay.h"

#include "engine/platform/Localization.h"
#include "engine/scene/Scene.h"
#include "game/analytics/events/EventManager.h"
#include "game/framework/startup/ProgressLoadingOverlay.h"

namespace game {

void LoadingOverlay::Play(bool loop, GameMode /*p_mode*/)
{
    if (IsActive())
        return;
    Open();
    Root().Play("LoadingLoop");
    if (loop)
        return;
    StartRoutine([this]() -> Routine {
        co_await Wait(0.75s);
        Close();
        EventManager::Instance()->Record_Player_Track(ToString(Profile::GetGameMode()));
    });
}

void LoadingOverlay::Close()
{
    // Behind the curtain, what the change destroyed has gone, and a longer frame does not show.
    if (IsActive() && !IsClosing())
        engine::Scene::GiveBackFreeMemory();
    // They are decoded before the next frame is painted, which the curtain still covers in full.
    RestoreCoveredPictures();
    BaseOverlay::Close();
    if (auto* progress = ProgressLoadingOverlay::Exist())
        progress->Close();
}

bool LoadingOverlay::Covers(const engine::Node& screen) const
{
    // Whatever lies above the curtain shows.
    for (const engine::Node& each : Canvas::AppRoot().DirectChildren()) {
        if (each == Root())
            return screen.SortingOrder() < Root().SortingOrder();
        if (each == screen)
            return screen.SortingOrder() <= Root().SortingOrder();
    }
    return false;
}

void LoadingOverlay::ReleaseCoveredPictures(const std::vector<engine::Node>& stillShown)
{
    if (!IsActive() || IsClosing())
        return;
    for (const engine::Node& screen : Canvas::AppRoot().DirectChildren()) {
        if (Covers(screen) && std::ranges::count(stillShown, screen) == 0 &&
            std::ranges::count(m_released, screen) == 0) {
            screen.ReleasePictures();
            m_released.push_back(screen);
        }
    }
}

bool LoadingOverlay::HoldPictures(const engine::Node& screen)
{
    if (!IsActive() || IsClosing() || !screen.PicturesReleased() || !Covers(screen))
        return false;
    if (std::ranges::count(m_released, screen) == 0)
        m_released.push_back(screen);
    return true;
}

void LoadingOverlay::RestoreCoveredPictures()
{
    for (const engine::Node& screen : std::exchange(m_released, {})) {
        // A screen that is fading out is about to go; one that is hidden gets them back when it next opens.
        const Overlay* overlay = screen.Get<Overlay>();
        if (screen.IsActive() && !(overlay && overlay->IsClosing()))
            screen.RestorePictures();
    }
}

Routine LoadingOverlay::ProgressLoading(Seconds duration)
{
    ProgressLoadingOverlay::Instance()->Open();
    for (Seconds elapsed{}; elapsed < duration; elapsed += engine::Time::Delta()) {
        ProgressLoadingOverlay::Instance()->SetProgress(elapsed / duration, "");
        co_await NextFrame();
    }
    ProgressLoadingOverlay::Instance()->SetProgress(1, "");
}

void LoadingOverlay::Start()
{
    disclaimerText.SetText(engine::Localization::Translate("Disclaimer"));
}

void LoadingOverlay::FadeIn()
{
    Root().SetAlpha(1);
}

void LoadingOverlay::OnDestroy()
{
    RestoreCoveredPictures();
}

} // namespace game
