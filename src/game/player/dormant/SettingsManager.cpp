/*
 * Keeps the shop tiers by number and picks a player's tier from their coins. ShopTierCallback has
 * to fill the table first: with an empty one ResolveShopTier changes nothing.
 */
#include "game/player/dormant/SettingsManager.h"

#include "game/framework/dialogs/NoInternetOverlay.h"
#include "game/player/data/PlayerDataManager.h"

namespace game {

void SettingsManager::ShopTierCallback(const TarnelCallbackReturn& reply)
{
    if (reply.HasError())
        return NoInternetOverlay::Instance()->Open();
    for (const TarnelCallbackReturn& row : reply.GetItems()) {
        // A tier already in the table keeps its values when the callback runs again.
        m_shopTierData.try_emplace(row.Get<int>("tier"), ShopTierData{static_cast<float>(row.Get<double>("multiplier")),
                                                                      row.Get<std::uint64_t>("promotion")});
    }
}

std::optional<ShopTierData> SettingsManager::GetShopTierData(int tier) const
{
    const auto data = m_shopTierData.find(tier);
    return data == m_shopTierData.end() ? std::nullopt : std::optional(data->second);
}

void SettingsManager::ResolveShopTier() const
{
    PlayerDataManager* player = PlayerDataManager::Instance();
    const int highest = static_cast<int>(m_shopTierData.size());
    // Tiers are expected to run from 1 without gaps. With promotions of 100, 500 and 900, a tier 1
    // player with 250 coins passes tier 1 and stops at tier 2, as 250 is below 500.
    for (int tier = 1; tier <= highest; ++tier) {
        if (player->ShopTier() >= highest)
            return player->SetShopTier(highest);
        if (const auto data = GetShopTierData(tier);
            data && player->Coins() < data->Promotion && tier >= player->ShopTier())
            return player->SetShopTier(tier);
    }
}

} // namespace game
