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
    /// Hands coins that the server has granted for an advert to the screen that asked for them while it lasts. Once
    /// that screen has gone, as when the game started again under the advert, this popup shows them and adds them.
    static std::function<void(std::uint64_t coins)> ToAskerOrHere(const engine::Owner& asker,
                                                                  std::function<void(std::uint64_t coins)> credit);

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
