/*
 * Shows the network error and slows game time almost to a stop, until the button restores it, runs
 * the callback and, if asked, loads the main scene.
 */
#include "game/framework/dialogs/NoInternetOverlay.h"

#include "engine/scene/Scene.h"
#include "game/analytics/events/EventManager.h"
#include "game/framework/startup/GameLoader.h"
#include "game/framework/util/Tools.h"

namespace game {

namespace {

// At this scale an hour of real time moves game time by 3600 * 1e-8 = 0.000036 s.
constexpr double FROZEN_TIME_SCALE = 1e-8;

std::string_view OrDefault(std::string_view text, std::string_view fallback)
{
    return text.empty() ? fallback : text;
}

} // namespace

void NoInternetOverlay::Open(std::string_view title, std::string_view message, std::string_view action, Action callback,
                             bool shouldReload, bool shouldReport, const std::string& reportPlacement,
                             const std::string& reportMessage, const std::string& reportErrorCode)
{
    m_txtTitle.SetText(OrDefault(title, "NETWORK ERROR"));
    m_txtMessage.SetText(
        OrDefault(message, "Connection unavailable. Please check your network settings and try again."));
    m_btnOkay.SetText(OrDefault(action, shouldReload ? "RELOAD" : "RETRY"));
    m_callback = std::move(callback);
    m_shouldReload = shouldReload;
    if (shouldReport)
        EventManager::Instance()->Record_App_NetworkError(reportPlacement, reportMessage, reportErrorCode);
    ShowAtOnce();
    engine::Time::SetScale(FROZEN_TIME_SCALE);
}

void NoInternetOverlay::OnClickOkay()
{
    if (IsClosing())
        return;
    // It closes before the callback runs: a retry that fails at once opens it again, and must find it showing.
    const bool shouldReload = m_shouldReload;
    // Restored first, so that what the callback starts does not wait on frozen time.
    engine::Time::SetScale(1);
    Close();
    Tools::Run(m_callback);
    // Uses the copy, as the callback may call `Open` again and overwrite the field; the choice
    // made for this press still holds.
    if (shouldReload)
        engine::Scene::Load(GameLoader::SCENE);
}

} // namespace game
