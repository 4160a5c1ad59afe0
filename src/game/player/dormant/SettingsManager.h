#pragma once

#include "game/backend/tarnel/TarnelCallbackReturn.h"
#include "game/framework/objects/Managers.h"

namespace game {

struct ShopTierData {
    float Multiplier = 1;
    /// The coins from which a player moves on to the next tier.
    std::uint64_t Promotion = 0;
};

/// The shop tiers, by which offers grow with a player's wealth.
class SettingsManager final : public NonMonoManager<SettingsManager> {
public:
    void LoadShopTier() {}
    void ShopTierCallback(const TarnelCallbackReturn& reply);
    std::optional<ShopTierData> GetShopTierData(int tier) const;
    /// Moves the player up to the tier of their coins, never down.
    void ResolveShopTier() const;

private:
    std::map<int, ShopTierData> m_shopTierData;
};

} // namespace game
