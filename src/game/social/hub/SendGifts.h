#pragma once

#include "game/social/hub/SocialTab.h"
#include "services/SocialGraph.h"

namespace game {

struct SentGiftDataModel {
    std::string id;
    std::string giftId;
    std::string to;
    std::string activityId;
    std::int64_t dateSent = 0;
    std::string claimStatus;
    JSON_FIELDS(id, giftId, to, activityId, dateSent, claimStatus)
};

struct SentGiftsResponseModel {
    bool status = false;
    std::vector<SentGiftDataModel> data;
    JSON_FIELDS(status, data)
};

class SendGiftItem;

/// The tab that lists the player's friends, to send each a gift of coins.
class SendGifts final : public SocialTab {
public:
    explicit SendGifts(InboxOverlay& hub)
        : SocialTab(hub, InboxEnum::SEND_TAB, "Send Gifts is coming soon! Please check back later.")
    {}

    SendGiftItem* AddSendGiftItem(const services::SocialUser& p_friend) const;

private:
    Routine Fill() override;
};

/// A friend in the send tab. A gift is an activity in the friend's feed, and a record on the game API that names it.
class SendGiftItem final : public SocialRow {
public:
    explicit SendGiftItem(const services::SocialUser& p_publicUser);

    void SendGift();
    void SetSentState(bool sent) { SetState(sent ? "SENT" : "SEND GIFT", sent); }

private:
    /// Runs on when the row has gone, or the friend would be left with an activity that cannot be claimed.
    static Routine Send(engine::Ref<SendGiftItem> row, std::string friendId, bool toSelf);

    engine::Text m_name = Child("m_name");
    std::string m_id;
    /// Posts the activity to the player's own feed, as if the friend had sent it.
    bool isTestMode = Root().GetBool("isTestMode");
    bool m_isSending = false;
};

} // namespace game
