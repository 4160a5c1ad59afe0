#pragma once

#include "game/framework/Framework.h"

namespace game {

/// Offers one rewarded advert on a screen's button, "m_adBtn", which then shows that it has been used.
class AdButton final : public engine::Behaviour {
public:
    void CheckIfCanShowAd() const;
    /// Takes the button away inside a slot machine.
    void OverrideSlotsAdButton() const;
    void OpenMultiplier() const { Show(true, true); }
    void WatchAd();
    void AdSuccess() const { Show(true, true); }
    void AdFail() const { CheckIfCanShowAd(); }

private:
    void Show(bool shown, bool used) const;

    engine::Button m_adBtn = Child("m_adBtn").OnClick(this, &AdButton::WatchAd);
};

/// The same offer for a screen that asks afterwards how it went.
class AdPrompt final : public engine::Behaviour {
public:
    bool CheckIfCanShowAd() const;
    void WatchAd();

    bool adSuccess = false;

private:
    engine::Button m_adBtn = Child("m_adBtn").OnClick(this, &AdPrompt::WatchAd);
};

} // namespace game
