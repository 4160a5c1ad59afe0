/*
 * Moves the expiry times of the three boosters, which PlayerDataManager stores. AddHours extends
 * one booster, while GrantAll gives every kind the same length, counted from a given time. Both
 * write through SetExpiry, so the top bar is redrawn after each change. Tap marks a booster in
 * m_startedHere, and GrantAll reads that set to choose between adding time and keeping the later
 * end.
 */
#include "game/player/boosters/BoosterManager.h"

#include "game/analytics/events/EventManager.h"
#include "game/backend/tarnel/TarnelCallbackReturn.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/data/PlayerDataManager.h"

namespace game {

namespace {

// A type other than EXP or DROP, ALL included, falls through to the diamond booster; SetExpiry
// branches the same way.
engine::UtcTime Expiry(BoosterType type)
{
    const PlayerDataManager* player = PlayerDataManager::Instance();
    return type == BoosterType::EXP    ? player->XPBoosterExpirationDate()
           : type == BoosterType::DROP ? player->DropBoosterExpirationDate()
                                       : player->DiamondBoosterExpirationDate();
}

/// Halves go to the even neighbour.
std::chrono::hours WholeHours(double hours)
{
    return std::chrono::hours(std::lrint(hours));
}

} // namespace

std::string BoosterManager::ReportName(BoosterType type)
{
    return fmt::format("2x {} Booster Hours", type == BoosterType::EXP    ? "EXP"
                                              : type == BoosterType::DROP ? "Drop"
                                                                          : "Diamond");
}

void BoosterManager::SetExpiry(BoosterType type, engine::UtcTime expiry)
{
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (type == BoosterType::EXP)
        player->SetXPBoosterExpirationDate(expiry);
    else if (type == BoosterType::DROP)
        player->SetDropBoosterExpirationDate(expiry);
    else
        player->SetDiamondBoosterExpirationDate(expiry);
    UpdateServerTimeCallback();
}

void BoosterManager::UpdateServerTimeCallback()
{
    // Without a top bar there is nothing to redraw, and the expiry stays stored all the same.
    if (TopBarHUD* topBar = TopBarHUD::Exist()) {
        const engine::UtcTime now = engine::Time::UtcNow();
        topBar->UpdateXPBooster(now);
        topBar->UpdateDropBooster(now);
        topBar->UpdateDiamondBooster(now);
        topBar->UpdateText();
    }
}

void BoosterManager::AddHours(BoosterType type, double hours)
{
    const engine::UtcTime now = engine::Time::UtcNow();
    const auto exactly = std::chrono::round<std::chrono::milliseconds>(hours * Seconds(1h));
    // A running booster gains the exact time, while a lapsed one starts from now with whole hours:
    // 1.5 hours adds 90 minutes to the first and gives the second 2 hours.
    SetExpiry(type, Expiry(type) > now ? Expiry(type) + exactly : now + WholeHours(hours));
}

void BoosterManager::GoldVipPurchase(const TarnelCallbackReturn& reply, double hours)
{
    for (const TarnelCallbackReturn& item : reply.GetItems()) {
        // A row whose "now" does not parse grants nothing, and the loop goes on to the next.
        if (const auto now = engine::Time::Parse(item.Get<std::string>("now")))
            GrantAll(hours, *now);
    }
}

void BoosterManager::GrantAll(double hours, engine::UtcTime now)
{
    const std::chrono::hours length = WholeHours(hours);
    for (const BoosterType type : KINDS) {
        // With 24 hours granted and 10 left, an untapped booster ends 24 hours from `now`, and a
        // tapped one 34. Taking the later end means that an untapped booster is never shortened,
        // and that the same grant with the same `now` does not stack.
        SetExpiry(type, m_startedHere.contains(type) ? Expiry(type) + length : std::max(Expiry(type), now + length));
        EventManager::Instance()->Record_Booster_Track(ReportName(type), static_cast<int>(length.count()),
                                                       "VIP Purchase", PlayerDataManager::Instance()->Level());
    }
}

void BoosterManager::Tap(BoosterType type, int days)
{
    // The insertion succeeds for the first tap of a type, which counts from now; later taps add.
    // Two taps of 3 days end 6 days after the first.
    if (m_startedHere.insert(type).second)
        SetExpiry(type, engine::Time::UtcNow() + std::chrono::days(days));
    else
        AddHours(type, days * 24.0);
}

} // namespace game
