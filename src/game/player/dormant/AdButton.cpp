/*
 * Runs the rewarded advert offer for two kinds of button. Both hand their click to Watch, which
 * disables the button and then shows an advert or explains that there is none. When the advert
 * ends, AdButton marks its button as used or checks the offer again, while AdPrompt leaves the
 * result in adSuccess for its owner to read.
 */
#include "game/player/dormant/AdButton.h"

#include "game/framework/Profile.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/player/adverts/AdsManager.h"

namespace game {

namespace {

/// Without an advert the button stays disabled.
void Watch(const engine::Button& button, std::function<void(bool)> onComplete)
{
    AudioManager::Instance()->PlayDefaultTapSound();
    button.SetInteractable(false);
    if (AdsManager::Instance()->RewardedAdReady())
        AdsManager::Instance()->ShowRewardAd(AdsManager::MYSTERY_GIFT, std::move(onComplete));
    else
        PromptOverlay::Instance()->Open("Advertisement",
                                        "There are no videos available at the moment. Please try again later");
}

} // namespace

void AdButton::CheckIfCanShowAd() const
{
    Show(AdsManager::Instance()->RewardedAdReady(), false);
}

// Call it after CheckIfCanShowAd, which would otherwise show the button again.
void AdButton::OverrideSlotsAdButton() const
{
    if (Profile::GetGameMode() == GameMode::Slots)
        Show(false, false);
}

void AdButton::WatchAd()
{
    Watch(m_adBtn, Guard([this](bool earned) { earned ? AdSuccess() : AdFail(); }));
}

// The states in use are hidden (false, false), on offer (true, false) and used (true, true), which
// stays visible but cannot be pressed.
void AdButton::Show(bool shown, bool used) const
{
    m_adBtn.SetActive(shown);
    m_adBtn.SetInteractable(shown && !used);
    m_adBtn.Set("used", used);
}

bool AdPrompt::CheckIfCanShowAd() const
{
    const bool isReady = AdsManager::Instance()->RewardedAdReady();
    m_adBtn.SetActive(isReady);
    return isReady;
}

void AdPrompt::WatchAd()
{
    Watch(m_adBtn, Guard([this](bool earned) {
              adSuccess = earned;
              // An unfinished advert can be tried again, an earned one cannot.
              m_adBtn.SetInteractable(!earned);
              if (!earned)
                  PromptOverlay::Instance()->Open("Advertisement", "You failed to finish the ads to claim the reward");
          }));
}

} // namespace game
