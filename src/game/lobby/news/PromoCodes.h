#pragma once

#include "game/backend/api/Api.h"

/// Promo codes, which a post's button and a deep link both claim.
namespace game::PromoCodes {

struct PromoCodeDataModel {
    std::string promoCodeId;
    std::string claimId;
    std::string promoCode;
    std::int64_t claimedDate = 0;
    JSON_FIELDS(promoCodeId, claimId, promoCode, claimedDate)
};

struct PromoCodesResponseModel {
    bool status = false;
    std::vector<PromoCodeDataModel> data;
    JSON_FIELDS(status, data)
};

/// Named prizes, entries, coins and diamonds.
struct PromoCodeClaimDataModel {
    std::int64_t cur1 = 0;
    int cur2 = 0;
    std::int64_t cur3 = 0;
    int cur4 = 0;
    JSON_FIELDS(cur1, cur2, cur3, cur4)
};

struct PromoCodesClaimResponseModel {
    bool status = false;
    std::vector<PromoCodeClaimDataModel> promoData;
    engine::Json playerData;
    JSON_FIELDS(status, promoData, playerData)
};

/// Who asks for a claim.
enum class Source { Post, Link, LinkInTutorial };

/// Sends the claim and shows its reward or its failure. During the tutorial only a failure shows.
void Claim(const std::string& code, Source source, Action onClaimed = {});

/// What the server, or else the network, said of a failed call.
std::string ErrorText(const AWSResponseModels::ErrorResponseModel& error);

} // namespace game::PromoCodes
