#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// Shows a reward that the server has already granted, and adds it to the balances when the player confirms.
class RewardOverlay final : public BaseOverlay<RewardOverlay> {
public:
    using BaseOverlay::Open;
    /// A reward that is still showing is credited first.
    void Open(std::string_view claim, std::string_view reward, std::uint64_t coins, int diamonds = 0, int entries = 0);
    void OnClickOkay();

private:
    void Credit();

    engine::Button claimBtn = Child("claimBtn").OnClick(this, &RewardOverlay::OnClickOkay);
    engine::Text rewardText = Child("rewardText");
    engine::Node coinRewardGO = Child("coinRewardGO");
    engine::Text coinRewardText = Child("coinRewardText");
    engine::Node diamondRewardGO = Child("diamondRewardGO");
    engine::Text diamondRewardText = Child("diamondRewardText");
    engine::Node entryRewardGO = Child("entryRewardGO");
    engine::Text entryRewardText = Child("entryRewardText");
    std::uint64_t coinReward = 0;
    int diamondReward = 0;
    int entryReward = 0;
};

} // namespace game
