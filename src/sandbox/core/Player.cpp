/*
 * Changes a player's balances and booster times within their limits. Additions stop at a bound
 * instead of overflowing, and a payment is checked before anything is taken, so a refused one
 * leaves the balance as it was.
 */
#include "sandbox/core/Player.h"

#include <algorithm>

namespace sandbox {

void Player::AddCoins(std::uint64_t amount)
{
    // Capping the balance first keeps the subtraction below from wrapping round. With room for 10
    // more coins, adding 25 adds 10.
    const std::uint64_t held = std::min(coins, MOST_COINS);
    coins = held + std::min(amount, MOST_COINS - held);
}

void Player::AddDiamonds(int amount)
{
    diamonds = static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{diamonds} + amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Player::PayCoins(std::uint64_t price, const std::string& errorCode)
{
    if (coins < price)
        throw Refusal(errorCode, "Not enough coins");
    coins -= price;
}

void Player::PayDiamonds(int price, const std::string& errorCode)
{
    if (diamonds < price)
        throw Refusal(errorCode, "Not enough diamonds");
    diamonds -= price;
}

int Player::BoostFactor(const std::string& booster, UtcTime now) const
{
    const auto expiry = boosters.find(booster);
    return expiry != boosters.end() && ToTime(expiry->second) > now ? 2 : 1;
}

void Player::ExtendBooster(const std::string& booster, std::chrono::hours duration, UtcTime now)
{
    Timestamp& expiry = boosters[booster];
    // A booster not held before starts at 0, in 1970, so it runs from now. With 2 hours left, 3
    // more end 5 hours from now.
    expiry = ToTimestamp(std::max(ToTime(expiry), now) + duration);
}

} // namespace sandbox
