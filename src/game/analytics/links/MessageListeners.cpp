/*
 * Connects in-app messages and pushes to the game. A button's address either names an event to
 * send or goes to DeepLinkManager, as a push's payload does. From showing a message to its
 * dismissal, the game's screens take no input, game time stands still and the sound is off.
 */
#include "game/analytics/links/MessageListeners.h"

#include "engine/core/Strings.h"
#include "game/analytics/links/DeepLinkManager.h"
#include "game/analytics/links/Link.h"
#include "game/framework/audio/AudioManager.h"
#include "game/lobby/machines/ThemesOverlay.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/slots/hud/SlotsHUD.h"
#include "services/Services.h"

namespace game {

namespace {

void SetGameRunning(bool running)
{
    for (const Canvas* screen : std::initializer_list<const Canvas*>{MainMenuOverlay::Exist(), TopBarHUD::Exist(),
                                                                     ThemesOverlay::Exist(), SlotsHUD::Exist()}) {
        // Pausing touches active screens, but resuming reaches each that exists, so one hidden in
        // the meantime does not stay without input.
        if (screen && (running || screen->IsActive()))
            screen->CanvasGroup().SetTakesInput(running);
    }
    engine::Time::SetScale(running ? 1 : 0);
    if (AudioManager* audio = AudioManager::Instance())
        running ? audio->SoundOn() : audio->SoundOff();
}

} // namespace

void CustomButtonListener::OnAction(const std::string& customAction)
{
    const std::optional<Link> link = Link::Parse(customAction);
    if (!link)
        return;
    // Parse has put the scheme in lower case, so "SWRVE:" matches too.
    if (link->scheme != "swrve") {
        DeepLinkManager::Instance()->ProcessButton(*link);
        return;
    }
    for (const std::string& piece : engine::Strings::Split(link->query, "&")) {
        // The name is taken as written, without decoding: "a=1&event=go" sends "go". An empty name
        // or a second "=" makes the piece not count, and the first match ends the search.
        const std::vector<std::string> pair = engine::Strings::Split(piece, "=");
        if (pair.size() == 2 && pair[0] == "event" && !pair[1].empty()) {
            // Not during the tap: the event may call up the next message.
            StartRoutine([name = pair[1]]() -> Routine {
                // The name was copied into the routine, since the pair it came from is gone by the
                // next frame.
                co_await NextFrame();
                services::Get<services::Messaging>().NamedEvent(name, {});
            });
            return;
        }
    }
}

void CustomMessageListener::OnShow(services::Messaging::MessageFormat& format)
{
    s_showing = true;
    SetGameRunning(false);
    format.backgroundOpacity = 0.8;
}

void CustomMessageListener::OnDismiss(services::Messaging::MessageFormat& /*format*/)
{
    s_showing = false;
    SetGameRunning(true);
}

void CustomPushNotificationListener::OnOpenedFromPushNotification(const engine::Json& notificationJson)
{
    DeepLinkManager::Instance()->ProcessPushPayload(notificationJson);
}

} // namespace game
