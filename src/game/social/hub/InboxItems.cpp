/*
 * Gathers the social feed, the gift records and the prizes into one list of entries, counts the
 * unclaimed ones and hands each entry to a callback. Fill passes a callback that makes a row,
 * while LoadUnreadGiftCount passes an empty one and keeps just the count in
 * InboxOverlay::cachedInboxCount. A row binds itself to the activity or prize inside its entry,
 * and a tap on its button starts the claim. Replies can come after the row has gone, so the
 * callbacks hold it by a reference that they test first.
 */
#include "game/social/hub/InboxItems.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/analytics/events/EventManager.h"
#include "game/backend/api/Api.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/framework/util/Dates.h"
#include "game/player/rewards/PrizeClaim.h"
#include "game/player/rewards/RewardOverlay.h"
#include "game/social/avatars/AvatarManager.h"
#include "game/social/identity/GetSocialManager.h"

namespace game {

void InboxItems::LoadUnreadGiftCount(engine::Behaviour& host)
{
    // The routine belongs to the host, so the count works without a hub. Sources that fail still
    // open their error prompts here.
    host.StartRoutine(Fetch([](const InboxEntry&) {}));
}

Routine InboxItems::Fill()
{
    return Fetch([this](const InboxEntry& entry) { AddInboxItem(entry); });
}

InboxItem* InboxItems::AddInboxItem(const InboxEntry& entry) const
{
    return AddRow<InboxItem>(entry);
}

// The callback is taken by value because the coroutine keeps its parameters across the waits, when
// the caller's lambda may be gone.
Routine InboxItems::Fetch(std::function<void(const InboxEntry&)> onEntry)
{
    const engine::Future<services::SocialReply<std::vector<services::SocialActivity>>> feedRequest;
    GetSocialUtils::GetActivitiesInFeed(GetSocialUtils::FeedOf(engine::Preferences::GetString("playerId")),
                                        feedRequest.Resolver());
    const auto giftRequest =
        Api::Get<ReceivedGiftsResponseModel>("gifts/list/" + Api::PlayerId(), "type=received&days=30");
    const auto prizeRequest = Api::Get<PrizeResponseModel>("prize/list/" + Api::PlayerId(), "days=30");

    // All three requests are issued before this first wait, so no source is held up until another
    // has answered.
    const auto feed = co_await feedRequest;
    if (feed.error)
        ShowSocialError("getting your inbox feed", feed.error->message);
    const auto gifts = co_await giftRequest;
    if (!gifts)
        ShowSocialError("getting your recieved gifts", gifts.error.message.message);
    const auto prizes = co_await prizeRequest;
    if (!prizes)
        ShowSocialError("getting your prizes", prizes.error.message.message);

    const auto entries = InboxContents{feed.value, gifts->data, *prizes}.Merge(engine::Time::UtcNow());
    InboxOverlay::cachedInboxCount = static_cast<int>(std::ranges::count_if(entries, &InboxEntry::IsUnclaimed));
    std::ranges::for_each(entries, onEntry);
}

// m_giftModel is set before the body runs because BindData reads it to choose a gift's caption.
// The visit picks the BindData overload by the type that the entry holds.
InboxItem::InboxItem(const InboxEntry& entry) : m_giftModel(entry.gift)
{
    m_button.OnClick(this, &InboxItem::TakeAction);
    m_sent.SetText(Dates::ShortDateAndTime(entry.date));
    std::visit([this](const auto& item) { BindData(item); }, entry.item);
}

void InboxItem::BindData(const services::SocialActivity& activity)
{
    // The label's own text serves as a prefix and is added to, so binding a row twice would repeat
    // the name.
    m_from.SetText(m_from.GetText() + activity.author.displayName);
    // The notices and gift messages begin with the sender's name.
    m_message.SetText(engine::Strings::LeftToRight(activity.text));
    m_button.SetActive(activity.button.has_value());
    // A gift without a record has nothing to claim by, so it shows CLAIMED with its button
    // disabled.
    if (IsGiftActivity(activity))
        SetClaimedState(!m_giftModel || m_giftModel->IsClaimed());
    else if (activity.button)
        m_button.SetText(engine::Strings::ToUpper(activity.button->title));
    AvatarManager::FetchPlayerAvatar(m_image_url, GetSocialUtils::PlayerIdOf(activity.author));
}

void InboxItem::BindData(const PrizeDataModel& prize)
{
    m_prize = prize;
    m_from.SetText(m_from.GetText() + "Stellon Slots");
    m_message.SetText(fmt::format("You won the prize, {0}!", prize.cur1));
    m_image_url.SetSprite(engine::Sprite::Named("Sprites/contest_trophy"));
    // The request date is tested first: claimRequestDate 5 with claimedDate 0 shows PENDING, while
    // 0 and 0 shows CLAIM NOW!.
    if (prize.claimRequestDate > 0)
        SetPendingState(true);
    else
        SetClaimedState(prize.IsClaimed());
}

void InboxItem::TakeAction()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    if (m_giftModel)
        ClaimGift(*m_giftModel);
    else if (m_prize)
        ClaimPrize(*m_prize);
}

void InboxItem::ClaimGift(const ReceivedGiftDataModel& gift)
{
    const auto endpoint = fmt::format("gifts/claim/{}/{}", Api::PlayerId(), engine::Strings::PercentEncode(gift.id));
    // The coins are the player's once the server has answered, even if this row has gone by then.
    Api::PostBusy<GiftClaimResponseModel>(endpoint, {}, [row = engine::Ref(this), gift](const auto& reply) {
        if (!reply)
            return PromptOverlay::Instance()->Open("Claim Gift",
                                                   "Sorry, there was an error claiming this gift, please try again.");
        RewardOverlay::Instance()->Open("CLAIM", "YOUR REWARD:", reply->giftData.cur3);
        if (row)
            row->SetClaimedState(true);
        // The gift was captured as a copy, so its ids can be recorded after the row has gone.
        EventManager::Instance()->Record_Player_ClaimGift(
            gift.giftId, gift.from, engine::Preferences::GetString("playerId"), reply->giftData.cur3);
    });
}

void InboxItem::ClaimPrize(const PrizeDataModel& prize)
{
    if (prize.prizeId.empty())
        return PromptOverlay::Instance()->Open("Claim Prize",
                                               "There was an error claiming your prize, please try again.");

    const auto onStatus = [row = engine::Ref(this), name = prize.cur1](const std::string& status) {
        if (status != "complete")
            return;
        // The prize has only been requested at this point, so the row turns to PENDING rather than
        // CLAIMED.
        PrizeClaim::AnnouncePending(name, {});
        if (row)
            row->SetPendingState(true);
    };
    PrizeClaim::ShowPage(prize.prizeId, onStatus, {});
}

} // namespace game
