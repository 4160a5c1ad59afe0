#pragma once

#include "game/framework/objects/Managers.h"

namespace game {

inline namespace TarnelClient {
class TarnelCallbackReturn;
}

enum class BoosterType { EXP, DROP, DIAMOND, ALL };

/// Grants booster time on this device, in step with what the server has granted. Each booster is an expiry time in
/// the player's store.
class BoosterManager final : public NonMonoManager<BoosterManager> {
public:
    static constexpr std::array KINDS{BoosterType::EXP, BoosterType::DROP, BoosterType::DIAMOND};

    /// As in "2x EXP Booster Hours".
    static std::string ReportName(BoosterType type);
    /// Also refreshes the top bar.
    static void SetExpiry(BoosterType type, engine::UtcTime expiry);
    static void UpdateServerTimeCallback();

    /// Adds to what is left of a booster.
    static void AddHours(BoosterType type, double hours);
    static void AddExpBoosterHours(double hours) { AddHours(BoosterType::EXP, hours); }
    static void AddDropBoosterHours(double hours) { AddHours(BoosterType::DROP, hours); }
    static void AddDiamondBoosterHours(double hours) { AddHours(BoosterType::DIAMOND, hours); }

    /// Has all three run for that long from now, or for as long as they would have anyway.
    void GoldVipPurchase(double hours) { GrantAll(hours, engine::Time::UtcNow()); }
    /// The same for each row of the reply, from the row's "now".
    void GoldVipPurchase(const TarnelCallbackReturn& reply, double hours);

    void TapExp(int days) { Tap(BoosterType::EXP, days); }
    void TapDrop(int days) { Tap(BoosterType::DROP, days); }
    void TapDiamond(int days) { Tap(BoosterType::DIAMOND, days); }

private:
    void GrantAll(double hours, engine::UtcTime now);
    void Tap(BoosterType type, int days);

    /// The boosters that a tap has started. Later grants add to those.
    std::set<BoosterType> m_startedHere;
};

} // namespace game
