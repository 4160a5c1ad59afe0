/*
 * Asks for a rating, leads the player to the store or to the feedback form, and lifts the slot
 * machine's pause on the way out. Awake reads two stored flags, and Open shows the screen only
 * when neither is set. The first showing sets one of them, so later openings just lift the pause.
 */
#include "game/lobby/settings/RateOverlay.h"

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "game/analytics/events/EventManager.h"
#include "game/analytics/support/ZendeskManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/framework/startup/GameLoader.h"
#include "game/slots/spin/SlotsGameController.h"
#include "services/Configuration.h"

namespace game {

namespace Preferences = engine::Preferences;

void RateOverlay::Awake()
{
    rated = Preferences::GetInt("Rated") == 1;
    rateShow = Preferences::GetInt("RateShow") == 1;
    Child("m_btnClose").OnClick(this, &RateOverlay::Close);
    Child("rateButton").OnClick(this, &RateOverlay::onRateGame);
    Child("feedbackButton").OnClick(this, &RateOverlay::SendFeedback);
}

void RateOverlay::Open()
{
    shouldOpen = false;
    if (rated || rateShow) {
        // No screen opens on this path, so no Close will follow to lift the pause.
        ResumeSlots();
        return;
    }
    m_messageText.SetText("ENJOY PLAYING STELLON SLOTS?\nPLEASE RATE US!");
    // Set in memory as well as in the preferences, because Awake alone reads the stored value.
    rateShow = true;
    Preferences::SetInt("RateShow", 1);
    Preferences::SetInt("firstTimeRate", 0);
    Overlay::Open();
    if (GameLoader::Instance()->isAutoClose)
        CloseWithDelay(GameLoader::Instance()->delayClose);
}

void RateOverlay::Close()
{
    ResumeSlots();
    Overlay::Close();
}

void RateOverlay::ResumeSlots()
{
    SlotsGameController::SetPaused(false);
}

void RateOverlay::onRateGame()
{
    // Every platform other than iOS gets the Play Store address.
    const bool isApple = engine::Device::CurrentPlatform() == engine::Platform::IOS;
    engine::Device::OpenUrl(isApple ? services::Config().appStoreUrl : services::Config().playStoreUrl);
    EventManager::Instance()->Record_Player_OpenRateApp();
    PromptOverlay::Instance()->Open("THANK YOU!", "Thanks for rating us!\nWe appreciate your feedback.", ResumeSlots);
    Close();
}

void RateOverlay::SendFeedback()
{
    Close();
    ZendeskManager::Instance()->OnClickFeedback();
    EventManager::Instance()->Record_Player_SendFeedback();
}

} // namespace game
