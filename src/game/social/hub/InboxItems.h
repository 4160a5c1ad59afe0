#pragma once

#include "game/social/hub/InboxContents.h"
#include "game/social/hub/SocialTab.h"

namespace game {

class InboxItem;

/// The inbox tab: gifts and notices from friends, and the prizes that the player has won.
class InboxItems final : public SocialTab {
public:
    explicit InboxItems(InboxOverlay& hub) : SocialTab(hub, InboxEnum::INBOX_TAB) {}

    /// Renews `InboxOverlay::cachedInboxCount` without making rows.
    static void LoadUnreadGiftCount(engine::Behaviour& host);
    /// A row for an activity or a prize.
    InboxItem* AddInboxItem(const InboxEntry& entry) const;

private:
    Routine Fill() override;
    /// Also renews the count. A source that fails gives its prompt and is left out.
    static Routine Fetch(std::function<void(const InboxEntry&)> onEntry);
};

struct GiftClaimDataModel {
    int cur1 = 0;
    int cur2 = 0;
    std::uint64_t cur3 = 0;
    int cur4 = 0;
    JSON_FIELDS(cur1, cur2, cur3, cur4)
};

struct GiftClaimResponseModel {
    bool status = false;
    GiftClaimDataModel giftData;
    GiftClaimDataModel playerData;
    JSON_FIELDS(status, giftData, playerData)
};

/// An activity or a prize in the inbox.
class InboxItem final : public SocialRow {
public:
    explicit InboxItem(const InboxEntry& entry);

    void TakeAction();
    void SetClaimedState(bool claimed) { SetState(claimed ? "CLAIMED" : "CLAIM NOW!", claimed); }
    void SetPendingState(bool claimed) { SetState(claimed ? "PENDING" : "CLAIM NOW!", claimed); }

private:
    void BindData(const services::SocialActivity& activity);
    void BindData(const PrizeDataModel& prize);
    void ClaimGift(const ReceivedGiftDataModel& gift);
    void ClaimPrize(const PrizeDataModel& prize);

    engine::Text m_from = Child("m_from");
    engine::Text m_sent = Child("m_sent");
    engine::Text m_message = Child("m_message");
    std::optional<ReceivedGiftDataModel> m_giftModel;
    std::optional<PrizeDataModel> m_prize;
};

} // namespace game
