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
    BaseOverlay::Close();
    if (auto* progress = ProgressLoadingOverlay::Exist())
        progress->Close();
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

} // namespace game
