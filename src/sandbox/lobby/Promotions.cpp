/*
 * Serves the lobby's banners and lets players redeem promo codes. Banners and codes come from
 * content files, while the claims are kept in each player's record. ClaimCode does all its checks
 * before it changes anything, so a refused code leaves the player as before; ListClaims reads back
 * what it recorded.
 */
#include "sandbox/Areas.h"

namespace sandbox {

namespace {

constexpr auto CLAIMS = "promoCodes";

struct Banner {
    std::string url;
    std::string redirection;
    std::string arg1;
    std::string startDate;
    std::string endDate;
    JSON_FIELDS(url, redirection, arg1, startDate, endDate)
};

// Amounts of coins (cur3) and diamonds (cur4). It serves both for a gift and, in the reply to a
// claim, for the player's balances.
struct Reward {
    std::uint64_t cur3 = 0;
    int cur4 = 0;
    JSON_FIELDS(cur3, cur4)
};

struct Promotion {
    std::vector<Reward> rewards;
    bool signedInOnly = false;
    JSON_FIELDS(rewards, signedInOnly)
};

struct Claim {
    std::string promoCodeId;
    std::string claimId;
    std::string promoCode;
    Timestamp claimedDate = 0;
    JSON_FIELDS(promoCodeId, claimId, promoCode, claimedDate)
};

/// These codes never expire, so every claim is listed whatever "days" asks: an older one would look claimable again.
Json ListClaims(Call& call)
{
    if (call.Text("player-id") != call.Me().id)
        throw Forbidden("The caller is not that player");
    return {{"data", engine::json::Write(call.Me().Load<std::vector<Claim>>(CLAIMS))}};
}

Json ClaimCode(Call& call)
{
    const auto& promotions = call.Content<std::map<std::string, Promotion>>("lobby/promo-codes.json");
    const std::string code = call.Body().at("promoCode");
    const auto promotion = promotions.find(code);
    if (promotion == promotions.end())
        throw Rejection(400, "PROMO_UNKNOWN", "There is no such promo code");
    Player& me = call.Me();
    if (promotion->second.signedInOnly && me.providers.empty())
        throw Rejection(400, "PROMO_NOT_ELIGIBLE", "players identityType is invalid");
    auto claims = me.Load<std::vector<Claim>>(CLAIMS);
    // The saved claims are what limits a code to one use per player, so none may be dropped from
    // the list.
    if (std::ranges::count(claims, code, &Claim::promoCode) > 0)
        throw Rejection(400, "PROMO_CLAIMED", "This promo code has been claimed");

    // The code "GIFT" is listed with the promoCodeId "promo-GIFT", while claimId is new for each
    // claim.
    claims.push_back({"promo-" + code, call.NextId("claim"), code, ToTimestamp(call.Now())});
    me.Save(CLAIMS, claims);
    // Rewards add up: one of 500 coins and another of 10 diamonds give the player both.
    for (const Reward& reward : promotion->second.rewards) {
        me.AddCoins(reward.cur3);
        me.AddDiamonds(reward.cur4);
    }
    // Built after the loop, so that playerData shows the balances with the gift already in them.
    return {{"promoData", engine::json::Write(promotion->second.rewards)},
            {"playerData", engine::json::Write(Reward{me.coins, me.diamonds})}};
}

} // namespace

void AddPromotionRoutes(Routes& routes)
{
    routes.Get("settings?category=hero", [](Call& call) -> Json {
        return {{"items", engine::json::Write(call.Content<std::vector<Banner>>("lobby/banners.json"))}};
    });
    routes.Get("promocodes?type=claimed", ListClaims);
    routes.Post("promocodes/{player}", ClaimCode);
}

} // namespace sandbox
