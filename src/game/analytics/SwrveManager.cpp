/*
 * Starts the messaging service with the app's settings and passes on the remote resources that it
 * holds. `Awake` does the starting; after that, the templates in the header build a resource id,
 * fetch it through `Resource` and fall back to the caller's value when something is absent.
 */
#include "game/analytics/SwrveManager.h"

#include "game/analytics/links/MessageListeners.h"
#include "services/Configuration.h"
#include "services/Messaging.h"
#include "services/Services.h"

namespace game {

using services::Messaging;

void SwrveManager::Awake()
{
    Messaging::Settings settings{
        .appVersion = engine::Device::AppVersion(),
        .pushEnabled = true,
        .pushEvents = {"zadarezidevu.player.facebook_connect", "zadarezidevu.player.google_connect",
                       "zadarezidevu.player.apple_connect", "zadarezidevu.player.login_facebook",
                       "zadarezidevu.player.login_google", "zadarezidevu.player.login_apple"},
        .newSessionInterval = 300s,
        .orientation = Messaging::Orientation::Landscape,
        .androidChannelId = "general",
        .androidChannelName = "General",
        .androidIcon = "swrve_notification_icon",
        .androidAccentColor = "#00FF00",
        .logAdvertisingId = true,
        .logAndroidId = true,
        .buttonListener = Root().Add<CustomButtonListener>(),
        .messageListener = std::make_shared<CustomMessageListener>(),
        .pushListener = std::make_shared<CustomPushNotificationListener>(),
    };
    // The settings are moved into the service, listeners included, so nothing here may use them
    // afterwards.
    services::Get<Messaging>().Start(services::Config().swrveAppId, services::Config().swrveApiKey,
                                     std::move(settings));
}

// The token ends the ids that `ResourceId` builds: version 1.2 on Android turns
// "setting_ftue_bet_{0}{1}" into "setting_ftue_bet_1.2android". Changing a token therefore changes
// which resources are found.
std::string SwrveManager::GetPlatform(engine::Platform platform)
{
    return platform == engine::Platform::IOS ? "ios" : platform == engine::Platform::Android ? "android" : "";
}

engine::Json SwrveManager::Resource(const std::string& id)
{
    return services::Get<Messaging>().Resource(id);
}

} // namespace game
