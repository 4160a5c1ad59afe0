#pragma once

#include "engine/core/Types.h"
#include "services/SocialGraph.h"

#include <variant>

namespace game {

struct ReceivedGiftDataModel {
    /// The record, which a claim names.
    std::string id;
    /// The kind of gift.
    std::string giftId;
    std::string from;
    std::string activityId;
    std::int64_t dateReceived = 0;
    std::string claimStatus;
    std::int64_t dateClaimed = 0;
    JSON_FIELDS(id, giftId, from, activityId, dateReceived, claimStatus, dateClaimed)

    bool IsClaimed() const { return claimStatus == "claimed"; }
};

struct ReceivedGiftsResponseModel {
    bool status = false;
    std::vector<ReceivedGiftDataModel> data;
    JSON_FIELDS(status, data)
};

/// A prize that the player has won. Dates are Unix milliseconds, and 0 for what has not happened.
struct PrizeDataModel {
    std::int64_t prizeDate = 0;
    std::string prizeId;
    std::int64_t claimedDate = 0;
    /// The prize's name.
    std::string cur1;
    std::string gameId;
    std::int64_t claimRequestDate = 0;
    JSON_FIELDS(prizeDate, prizeId, claimedDate, cur1, gameId, claimRequestDate)

    bool IsClaimed() const { return claimedDate > 0; }
};

struct PrizeResponseModel {
    bool status = false;
    std::vector<PrizeDataModel> unclaimedPrizeList;
    std::vector<PrizeDataModel> claimedPrizeList;
    std::vector<PrizeDataModel> claimRequestedPrizeList;
    JSON_FIELDS(status, unclaimedPrizeList, claimedPrizeList, claimRequestedPrizeList)
};

/// The "action" in the button's data by which an activity is a gift of coins.
inline constexpr const char* GIFT_ACTION = "send_gift";

bool IsGiftActivity(const services::SocialActivity& activity);

/// One row of the inbox.
struct InboxEntry {
    engine::UtcTime date;
    std::variant<services::SocialActivity, PrizeDataModel> item;
    /// The game API's record of a gift activity, when it has one.
    std::optional<ReceivedGiftDataModel> gift;

    bool IsUnclaimed() const;
};

/// The three sources of the inbox.
struct InboxContents {
    std::vector<services::SocialActivity> activities;
    std::vector<ReceivedGiftDataModel> gifts;
    PrizeResponseModel prizes;

    /// The activities of the last 30 days and all prizes, newest first.
    std::vector<InboxEntry> Merge(engine::UtcTime now) const;
};

} // namespace game
