#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

class LinkData;
class RewardData;

/// Pays the coins of an app link, and shows how they add up.
class FreeCoinsOverlay final : public BaseGameBundleOverlay<FreeCoinsOverlay> {
public:
    /// The coins are added at once. `onClosed` runs when the screen closes.
    void OpenReward(const RewardData& reward, const LinkData& link, Action onClosed = {});
    void Close() override;

private:
    engine::Text m_baseCoinstxt = Child("m_baseCoinstxt");
    engine::Text m_SpecialMultipliertxt = Child("m_SpecialMultipliertxt");
    engine::Text m_totalCoinstxt = Child("m_totalCoinstxt");
    engine::Button m_btnOkay = Child("m_btnOkay").OnClick(this, &FreeCoinsOverlay::Close);
    Action callback;
};

} // namespace game
