#pragma once

#include "game/backend/api/AWSResponseModels.h"
#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// Shows a new level and its prize. It holds the machine's pause flag, and hands it to the popup that follows.
class LevelUpOverlay final : public BaseOverlay<LevelUpOverlay> {
public:
    using BaseOverlay::Open;
    /// Call it before the player store takes the new level.
    void Open(const AWSResponseModels::LevelUpRewardDataModel& rewards,
              std::optional<AWSResponseModels::LevelUpRewardBoosterDataModel> boosters,
              std::optional<AWSResponseModels::MysteryGiftDataModel> mysteryGift);
    /// Leads on to the mystery gift, the free boosters or the new machine.
    void Close() override;
    void OnClickCollect();
    void OnClickDouble();
    void OnClickSpecialOffer() const;
    void EnableButtons(bool enable) const;

private:
    void OnDoubled(std::uint64_t coins);

    engine::Text m_levelText = Child("m_levelText");
    engine::Text m_prizeText = Child("m_prizeText");
    engine::Text m_diamondText = Child("m_diamondText");
    engine::Node m_buttons = Child("m_buttons");
    engine::Button m_collectBtn = Child("m_collectBtn").OnClick(this, &LevelUpOverlay::OnClickCollect);
    engine::Button m_newAdButton = Child("m_newAdButton").OnClick(this, &LevelUpOverlay::OnClickDouble);
    engine::Button m_specialOfferButton =
        Child("m_specialOfferButton").OnClick(this, &LevelUpOverlay::OnClickSpecialOffer);
    AWSResponseModels::LevelUpRewardDataModel levelUpData;
    std::optional<AWSResponseModels::LevelUpRewardBoosterDataModel> levelUpBoosterData;
    std::optional<AWSResponseModels::MysteryGiftDataModel> mysteryGiftData;
    std::uint64_t m_coinPrize = 0;
};

} // namespace game
