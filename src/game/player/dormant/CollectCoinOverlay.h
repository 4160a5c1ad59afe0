#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// Tells the player to come back for more coins. It follows the main lobby's countdown, but does not show it.
class CollectCoinOverlay final : public BaseOverlay<CollectCoinOverlay> {
public:
    void Open() override;
    void OnClickOkay() {}

private:
    void ReadCountdown();

    engine::Button m_btnClose = Child("m_btnClose").OnClick(this, &CollectCoinOverlay::Close);
    std::chrono::seconds m_timeLeft{};
};

} // namespace game
