#pragma once

#include "game/framework/objects/Managers.h"

namespace game {

enum class VIPType { BRONZE, SILVER, GOLD };

std::string ToString(VIPType type);
/// The text in the tier's colour, as markup.
std::string InTierColor(VIPType type, std::string_view text);

/// The seven-day VIP pass. It is kept on the device; the server only grants its coins and boosters.
class PlayerVipManager final : public MonoManager<PlayerVipManager> {
public:
    static constexpr int PASS_DAYS = 7;

    /// The store's id of a tier's pass, and the other way round.
    static std::string ProductOf(VIPType type);
    static std::optional<VIPType> TierOfProduct(std::string_view productId);

    void ActivateVIP(VIPType p_vipType, int p_days);
    /// Reads the pass that the device remembers, and shows it in the top bar.
    void CheckForVIP();
    void DailyVIPReward();
    void OpenBriefcaseReward() {}

    /// What is left of the pass; not above 0 without one.
    Seconds vipTime() const { return vipExpiry - engine::Time::UtcNow(); }
    /// The coins that a tier's pass brings, as the catalogue sells it; `dailyCoinReward` when it does not say.
    std::uint64_t TierCoins(VIPType type) const;
    /// The pass's coins with the multiplier.
    std::uint64_t DailyCoins(VIPType type) const { return TierCoins(type) * std::max(multiplier, 0); }

    const std::uint64_t dailyCoinReward = 5'000'000;
    int multiplier = 1;
    VIPType vipType = VIPType::BRONZE;
    bool isVIP = false;
    bool hasVIPReward = false;
    /// Whether the check has just found the pass ended.
    bool isShowExpire = false;

private:
    engine::UtcTime vipExpiry;
};

} // namespace game
