/*
 * Brings the main scene up as far as the login request, and later decides when an absence calls
 * for starting over. Awake publishes the instance and starts StartUp, which draws the loading
 * curtain, makes the services and then the managers, waits for the base asset bundles and logs in
 * last. A loss of focus records the time, and a return after too long loads the scene again, which
 * makes a new GameLoader and repeats the sequence. Quitting clears the tournament flag and reports
 * the session's length.
 */
#include "game/framework/startup/GameLoader.h"

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "game/analytics/SwrveManager.h"
#include "game/analytics/events/EventManager.h"
#include "game/analytics/links/DeepLinkManager.h"
#include "game/analytics/links/KochavaManager.h"
#include "game/analytics/links/MessageListeners.h"
#include "game/analytics/support/CrashlyticsManager.h"
#include "game/analytics/support/ZendeskManager.h"
#include "game/backend/api/AWSController.h"
#include "game/backend/login/AppleSignInManager.h"
#include "game/backend/login/CasinoServer.h"
#include "game/backend/login/FacebookMngr.h"
#include "game/backend/login/GoogleSignInManager.h"
#include "game/competitions/broadcasts/AgoraManager.h"
#include "game/competitions/prizes/StellonsImagesDataManager.h"
#include "game/designhome/collections/CollectiblesManager.h"
#include "game/framework/Profile.h"
#include "game/framework/assets/AssetBundleMngr.h"
#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/startup/LoadingOverlay.h"
#include "game/framework/startup/ProgressLoadingOverlay.h"
#include "game/framework/util/Utilities.h"
#include "game/player/adverts/AdsManager.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/player/store/IAPManager.h"
#include "game/player/vip/PlayerVipManager.h"
#include "game/social/avatars/AvatarManager.h"

namespace game {

namespace {

constexpr auto ABSENCE_BEFORE_RELOAD = 5min;

/// A provider's sign-in takes the focus away for as long as the player needs, and its result would reach no one.
bool IsSigningIn()
{
    const FacebookMngr* facebook = FacebookMngr::Instance();
    const GoogleSignInManager* google = GoogleSignInManager::Instance();
    const AppleSignInManager* apple = AppleSignInManager::Instance();
    return (facebook && facebook->bIsLoggingIn) || (google && google->IsSigningIn()) || (apple && apple->IsSigningIn());
}

} // namespace

void GameLoader::Awake()
{
    // Set before StartUp begins, because screens take this object's root as their parent through
    // Canvas::AppRoot, and StartUp opens the first of them.
    _instance = this;
    isIpad = engine::Camera::Aspect() >= 1.33 && engine::Camera::Aspect() <= 1.4;
    Utilities::SetPreferredQuality();
    // Whatever had stopped game time went with the last scene.
    engine::Time::SetScale(1);
    StartRoutine(StartUp());
}

Routine GameLoader::StartUp()
{
    // Looping keeps the curtain from closing itself after 0.75 seconds, so it stays until its
    // Close is called, which closes the progress bar as well.
    LoadingOverlay::Instance()->Play(true, GameMode::Standby);
    ProgressLoadingOverlay* progress = ProgressLoadingOverlay::Instance();
    progress->Open();
    progress->SetProgress(0.1, "Flipping On The Lights...");
    EventManager::Instance()->Record_App_StartLoadingScreen();
    CreateServices();
    progress->SetProgress(0.2, "Activating Bells and Whistles...");
    CreateManagers();
    progress->SetProgress(0.3, "Serving Drinks...");
    // Needs the manager that CreateManagers has just made. The routine is suspended here until the
    // priming ends, so the login is not sent before that.
    co_await AssetBundleMngr::Instance()->PrimeBaseAssetBundles(true);
    EventManager::Instance()->Record_App_DownloadAssetBundle("END");

    CasinoServer::Instance()->Login(RememberedAuthLevel());
}

void GameLoader::CreateServices()
{
    AdsManager::Instance();

    AWSController::Instance();

    CrashlyticsManager::Instance()->Init();
    DeepLinkManager::Instance();
    KochavaManager::Instance();

    SwrveManager::Instance();
    ZendeskManager::Instance();

    CasinoServer::Create();
    FacebookMngr::Create();
    GoogleSignInManager::Create();
    AppleSignInManager::Create();
}

void GameLoader::CreateManagers()
{
    AvatarManager::Create();

    PlayerDataManager::Create();

    SlotsDataManager::Create();

    IAPManager::Create();
    PlayerVipManager::Create();

    AssetBundleMngr::Create();
    UnpackedThemeStorage::Create();

    AudioManager::Create();
    // The new music would play over an advert or a message that was open as the scene was loaded again.
    if (AdsManager::Instance()->AdvertDisplaying() || CustomMessageListener::IsShowing())
        AudioManager::Instance()->SoundOff();
    CollectiblesManager::Create();

    Profile::SetGameMode(GameMode::Standby);
    // A run that was killed inside a tournament has left the flag set.
    Profile::SetOnTournament(0);
    StellonsImagesDataManager::Create();
    // The dialogs are made when they are first opened, so that they do not hold the lobby up.
}

std::string GameLoader::RememberedAuthLevel()
{
    // A stored Guest with FacebookAutoLogin at 1 becomes Facebook, which must then pass the switch
    // below like a stored Facebook; with that switch off, the result is Guest again.
    std::string level = engine::Preferences::GetString("PreviousAuthLevel", "Guest");
    if (level == "Guest" && engine::Preferences::GetInt("FacebookAutoLogin") == 1)
        level = "Facebook";

    const std::map<std::string, std::string_view> autoLoginSwitches{
        {"Facebook", "setting_facebook_autologin_enabled_{0}{1}"},
        {"Google", "setting_google_autologin_enabled_{0}{1}"},
        {"Apple", "setting_apple_autologin_enabled_{0}{1}"},
    };
    // Only the three levels in the map can be turned back to Guest; a level without an entry is
    // returned unchanged.
    const auto autoLogin = autoLoginSwitches.find(level);
    return autoLogin == autoLoginSwitches.end() || SwrveManager::IsEnabled(autoLogin->second, true) ? level : "Guest";
}

void GameLoader::OnApplicationFocus(bool focused)
{
    const GameMode mode = Profile::GetGameMode();
    // The screen is kept awake only with the focus and outside these two modes, so losing the
    // focus ends it whatever the mode.
    engine::Device::SetKeepScreenAwake(focused && mode != GameMode::Standby && mode != GameMode::SlotsMenu);
    if (!focused) {
        m_outOfFocusTime = engine::Time::UtcNow();
        return;
    }
    if (IsSigningIn())
        return;
    // Left at 12:00:00, the game reloads on a return at 12:05:00 but not at 12:04:59.
    if (m_outOfFocusTime + ABSENCE_BEFORE_RELOAD <= engine::Time::UtcNow())
        engine::Scene::Load(SCENE);
}

void GameLoader::OnApplicationQuit()
{
    if (Profile::GetOnTournament() == 1)
        Profile::SetOnTournament(0);
    if (AgoraManager* video = AgoraManager::Instance())
        video->ShutDown();

    // Minutes to two decimals: 754 seconds are about 12.5667 minutes, which times 100 rounds to
    // 1257 and is reported as 12.57. The count runs from the making of this object, so a scene
    // reload starts it afresh.
    const std::chrono::duration<double, std::ratio<60>> session = engine::Time::UtcNow() - startTime;
    EventManager::Instance()->Record_App_ApplicationQuit(static_cast<float>(std::round(session.count() * 100) / 100));
}

} // namespace game
