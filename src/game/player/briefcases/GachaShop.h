#pragma once

#include "game/player/store/IAPManager.h"

namespace game {

/// Where a briefcase is named by its "metal", that is this value plus one.
enum class GatchaType { BRONZE, SILVER, GOLD };

/// A briefcase as the catalogue sells it.
struct BriefcaseOffer {
    /// Nothing when the catalogue has no such briefcase, or its price is no number.
    static std::optional<BriefcaseOffer> Find(int metal);

    bool CostsCoins() const { return record.currency == "cur3"; }
    /// As in "250K COINS".
    std::string PriceText() const;

    IAPManager::IAPDataModel record;
    int price = 0;
};

/// The store's briefcase page.
class GachaShop final : public engine::Behaviour {
public:
    void Init() const;
    static void BuyGacha(int index);

private:
    void Awake() override;

    std::vector<engine::Button> m_buyButtons = Children<engine::Button>("buyBriefcase");
};

} // namespace game
