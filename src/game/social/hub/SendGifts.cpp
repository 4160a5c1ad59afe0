/*
 * Lists friends with a button each and sends a gift in two steps: an activity posted to the
 * receiver's feed, then a record on the game API that carries the activity's id. Fill joins the
 * friends with the gifts sent in the last 24 hours to settle the rows already served. SendGift
 * hands the work to the loading overlay, not to the row, so it can go on when the list is cleared.
 */
#include "game/social/hub/SendGifts.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/analytics/events/EventManager.h"
#include "game/backend/api/Api.h"
#include "game/backend/login/CasinoServer.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/framework/startup/LoadingIndicatorOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/social/avatars/AvatarManager.h"
#include "game/social/hub/InboxContents.h"
#include "game/social/identity/GetSocialManager.h"

namespace game {

using engine::Strings::PercentEncode;

namespace {

// Fill asks for one page, so this also limits how many friends are listed.
constexpr int FRIENDS_PAGE_SIZE = 100;
constexpr const char* GIFT_ID = "3d9b7c52-8e14-4a6f-b0c3-71f5a2e96d08";

std::string RandomGiftMessage()
{
    const std::string& gender = CasinoServer::Instance()->m_userInfo.gender;
    const char* pronoun = gender == "male" ? "he" : gender == "female" ? "she" : "they";
    const auto messages = std::to_array<std::string>(
        {fmt::format("{0} sent a gift {1} thought you'd like!", PlayerDataManager::Instance()->PlayerName(), pronoun),
         "You've received a coin gift!", "How do you like them coins?", "Lemme gift you a hand!", "Got coin?",
         "A gift that keeps on giving!", "Don't gift up!", "Gift me back!", "Enjoy these free coins!",
         "A gift from me to you!"});
    // There are ten messages, so the index must stay within 0 to 9, and at() would throw for 10.
    return messages.at(engine::Random::Range(0, static_cast<int>(messages.size())));
}

services::ActivityButton GiftButton(const std::string& senderId, const std::string& receiverId)
{
    const std::string now = std::to_string(engine::Time::ToUnixMilliseconds(engine::Time::UtcNow()));
    return {
        "Claim Now!",
        {"custom", {{"action", GIFT_ACTION}, {"receiver_id", receiverId}, {"sender_id", senderId}, {"datetime", now}}}};
}

} // namespace

Routine SendGifts::Fill()
{
    // No rows are made, and LoadRows goes on to RefreshHolder, which opens the "coming soon"
    // prompt.
    if (!m_instance.userFriendsPerm)
        co_return;

    auto& graph = services::Get<services::SocialGraph>();
    const engine::Future<services::SocialReply<std::vector<services::SocialUser>>> friendsRequest;
    graph.GetFriends(graph.CurrentUser().id, FRIENDS_PAGE_SIZE, friendsRequest.Resolver());
    const auto sentRequest = Api::Get<SentGiftsResponseModel>("gifts/list/" + Api::PlayerId(), "type=sent&hours=24");

    const auto friends = co_await friendsRequest;
    if (friends.error)
        ShowSocialError("getting your friends", friends.error->message);
    const auto sent = co_await sentRequest;
    if (!sent)
        ShowSocialError("getting your sent gifts", sent.error.message.message);

    for (const services::SocialUser& user : friends.value) {
        // One record to the friend is enough: two gifts within the 24 hours count 2, which is
        // above 0, so the row shows SENT and its button stays disabled.
        if (GetSocialUtils::IsSignedInPlayer(user))
            AddSendGiftItem(user)->SetSentState(
                std::ranges::count(sent->data, GetSocialUtils::PlayerIdOf(user), &SentGiftDataModel::to) > 0);
    }
}

SendGiftItem* SendGifts::AddSendGiftItem(const services::SocialUser& p_friend) const
{
    return AddRow<SendGiftItem>(p_friend);
}

SendGiftItem::SendGiftItem(const services::SocialUser& p_publicUser) : m_id(GetSocialUtils::PlayerIdOf(p_publicUser))
{
    m_button.OnClick(this, &SendGiftItem::SendGift);
    m_name.SetText(engine::Strings::ToUpper(p_publicUser.displayName));
    AvatarManager::FetchPlayerAvatar(m_image_url, m_id);
}

void SendGiftItem::SendGift()
{
    // The first tap reads false and leaves true behind, so further taps return here until Send
    // clears the flag.
    if (std::exchange(m_isSending, true))
        return;
    AudioManager::Instance()->PlayDefaultTapSound();
    LoadingIndicatorOverlay::Instance()->OpenWithAction(Send(this, m_id, isTestMode));
}

// Takes a row reference and copies of its values, because the row may be destroyed during a wait.
Routine SendGiftItem::Send(engine::Ref<SendGiftItem> row, std::string friendId, bool toSelf)
{
    const std::string playerId = engine::Preferences::GetString("playerId");
    // With player P and friend F, the feed and receiver are F and the sender is P. In test mode
    // the feed and receiver are P and the sender is F.
    const std::string& receiverId = toSelf ? playerId : friendId;
    const engine::Future<services::SocialReply<services::SocialActivity>> post;
    services::Get<services::SocialGraph>().PostActivity(GetSocialUtils::FeedOf(receiverId), RandomGiftMessage(),
                                                        GiftButton(toSelf ? friendId : playerId, receiverId),
                                                        post.Resolver());

    bool sent = false;
    // The record needs the posted activity's id, so the post comes first. The gift counts as sent
    // only when both calls succeed.
    if (const auto activity = co_await post; !activity.error) {
        sent = static_cast<bool>(
            co_await Api::Post(fmt::format("gifts/send/{}/{}/{}/{}", Api::PlayerId(), PercentEncode(friendId), GIFT_ID,
                                           PercentEncode(activity.value.id))));
    }
    if (row) {
        // Cleared on failure too, so that the row, back at SEND GIFT, can be tapped again.
        row->m_isSending = false;
        row->SetSentState(sent);
    }
    if (sent)
        EventManager::Instance()->Record_Player_SendGift(GIFT_ID, playerId, friendId);
    else
        PromptOverlay::Instance()->Open("Send Gift", "Sorry, there was an error sending this gift, please try again.");
}

} // namespace game
