#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// Counts a big win up in a shower of coins, and offers to double it for an advert.
class BigWinOverlay final : public BaseOverlay<BigWinOverlay> {
public:
    using BaseOverlay::Open;
    void Open(std::uint64_t p_targetValue, std::uint64_t p_interval, bool p_showDouble);
    void Close() override;
    Routine CountTo(std::uint64_t p_target, std::uint64_t p_interval);
    void OnClickDoubleRewards();

private:
    void FadeIn() override { ShowAtOnce(); }
    /// Counts, and then closes unless the player is busy with the offer.
    Routine Celebrate();
    void OnDoubled(std::uint64_t coins);
    void ShowAmount(std::uint64_t amount) const;
    void EnableButtons(bool enable) const;

    engine::Node m_coinParticles = Child("m_coinParticles");
    engine::Text TargetText = Child("TargetText");
    engine::Button m_doubleReward = Child("m_doubleReward").OnClick(this, &BigWinOverlay::OnClickDoubleRewards);
    engine::Button m_collect = Child("m_collect").OnClick(this, &BigWinOverlay::Close);
    engine::Node m_x2 = Child("m_x2");
    std::uint64_t m_targetValue = 0;
    std::uint64_t m_interval = 0;
};

} // namespace game
