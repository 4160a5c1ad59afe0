#pragma once

#include "game/backend/api/AWSResponseModels.h"
#include "game/framework/screens/BaseOverlay.h"
#include "game/player/boosters/BoosterManager.h"

namespace game {

/// Offers a booster: for free after a level-up, or else for diamonds.
class SpecialOfferOverlay final : public BaseOverlay<SpecialOfferOverlay> {
public:
    /// The free form, with the first booster that the level-up holds. Without one, nothing opens.
    void OpenTutorial(const AWSResponseModels::LevelUpRewardBoosterDataModel& levelUpBoosterData);
    /// The paid form, with any of the three.
    void Open() override;
    void Close() override;

    void SpecialBoosterConfirmation();
    void OnClickPurchase();
    void OnClickAds() { OnClickPurchase(); }
    void setActiceObjs() const { tutorial.SetActive(isOnTutorial); }

private:
    void Offer(BoosterType type, int hours, bool isFree);

    engine::Node tutorial = Child("tutorial");
    engine::Button freeBtn = Child("freeBtn").OnClick(this, &SpecialOfferOverlay::SpecialBoosterConfirmation);
    engine::Button buyBtn = Child("buyBtn").OnClick(this, &SpecialOfferOverlay::SpecialBoosterConfirmation);
    engine::Button closeBtn = Child("closeBtn").OnClick(this, &SpecialOfferOverlay::Close);
    BoosterType randomOffer = BoosterType::EXP;
    int m_hours = 0;
    bool isOnTutorial = false;
};

} // namespace game
