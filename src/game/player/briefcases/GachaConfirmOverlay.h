#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

enum class GatchaType;

/// Asks whether to buy a briefcase, and shows what the player has to pay with.
class GachaConfirmOverlay final : public BaseGameBundleOverlay<GachaConfirmOverlay> {
public:
    using BaseGameBundleOverlay::Open;

    void Open(GatchaType type, Action callback);
    void OnClickBuy();

private:
    void FadeOut() override { OnClose(); }

    engine::Text gachaRemainingCurrency = Child("gachaRemainingCurrency");
    engine::Button m_btnBuy = Child("m_btnBuy").OnClick(this, &GachaConfirmOverlay::OnClickBuy);
    engine::Button m_btnClose = Child("m_btnClose").OnClick(this, &GachaConfirmOverlay::Close);
    Action m_callback;
};

} // namespace game
