#pragma once

#include "game/player/boosters/BoosterManager.h"

namespace game {

/// The store's booster page: three boosters, each for 3, 7 or 14 days.
class BoosterShop final : public engine::Behaviour {
public:
    /// Any other number of days starts nothing.
    static void BuyXPBooster(int days) { Buy(BoosterType::EXP, days); }
    static void BuyDropBooster(int days) { Buy(BoosterType::DROP, days); }
    static void BuyDiamondBooster(int days) { Buy(BoosterType::DIAMOND, days); }
    void OnPurchaseSucceed() {}
    void OnPurchaseFailed() {}

    void ShowPrices() const;
    void LockDiamondBoosters(bool locked) const;
    void SetInteractable(bool interactable) const { Root().Set("interactable", interactable); }

private:
    void Awake() override;
    static void Buy(BoosterType type, int days);

    /// By booster, then by duration.
    std::array<std::vector<engine::Button>, 3> m_buttons{Children<engine::Button>("expBoosterButtons"),
                                                         Children<engine::Button>("dropBoosterButtons"),
                                                         Children<engine::Button>("diamondBoosterButtons")};
};

} // namespace game
