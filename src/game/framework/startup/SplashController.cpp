#include "game/framework/startup/SplashController.h"

#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Web.h"
#include "engine/scene/Scene.h"
#include "game/analytics/SwrveManager.h"
#include "game/backend/settings/RemoteSettingsManager.h"
#include "game/framework/startup/GameLoader.h"
#include "services/Configuration.h"

namespace game {

void SplashController::Launch()
{
    engine::Scene::Register("Splash", [] { engine::Instantiate<SplashController>({}); });
    engine::Scene::Register(GameLoader::SCENE, [] {
        engine::Node::Create("RemoteSettingsManager").Add<RemoteSettingsManager>();
        engine::Node::Create("GameLoader").Add<GameLoader>();
    });
    engine::Scene::Load("Splash");
}

void SplashController::Awake()
{
    engine::Log::SetEnabled(false);
    SwrveManager::Instance();
}

void SplashController::Start()
{
    // Its handshake would hold up the first request. Made here, after the first frame, it is made while the loading
    // screen is built.
    engine::Web::Connect(fmt::format("https://{}", services::Config().apiGatewayEndpoint));
    disclaimerText.SetText(engine::Localization::Translate("Disclaimer"));
    StartRoutine([]() -> Routine {
        co_await NextFrame();
        engine::Scene::Load(GameLoader::SCENE);
    });
}

} // namespace game
