#include "game/backend/tarnel/TarnelOperations.h"

#include "game/backend/tarnel/OperationSupport.h"

namespace game::inline TarnelClient {

void TarnelCoupon::GetCoupon(TextArg coupon, TarnelCallback callback)
{
    const Trace trace("TarnelCoupon", __func__);
    GetRequest("coupon/get_goupon", {{"coupon", coupon}}).Send(std::move(callback));
}

void TarnelCoupon::ClaimCouponWithLimitedTime(int id, TarnelCallback callback)
{
    const Trace trace("TarnelCoupon", __func__);
    GetRequest("coupon/claim_with_limited_time", {{"id", id}}).Send(std::move(callback));
}

void TarnelCoupon::ClaimCouponWithLimitedCoupon(int id, TarnelCallback callback)
{
    const Trace trace("TarnelCoupon", __func__);
    GetRequest("coupon/claim_with_limited_coupon", {{"id", id}}).Send(std::move(callback));
}

void TarnelCoupon::ClaimCoupon(int id, TarnelCallback callback)
{
    const Trace trace("TarnelCoupon", __func__);
    GetRequest("coupon/claim_coupon", {{"id", id}}).Send(std::move(callback));
}

void TarnelCoupon::UpdateCoupon(int id, TarnelCallback callback)
{
    const Trace trace("TarnelCoupon", __func__);
    PostRequest("coupon/update_coupon", {{"id", id}}).Send(std::move(callback));
}

void TarnelCoupon::CheckUserCoupon(int user_id, int coupon_id, TarnelCallback callback)
{
    const Trace trace("TarnelCoupon", __func__);
    GetRequest("coupon/check_user_coupon", {{"user_id", user_id}, {"coupon_id", coupon_id}}).Send(std::move(callback));
}

void TarnelCoupon::AddUserCoupon(int user_id, int coupon_id, TarnelCallback callback)
{
    const Trace trace("TarnelCoupon", __func__);
    PostRequest("coupon/add_user_coupon", {{"user_id", user_id}, {"coupon_id", coupon_id}}).Send(std::move(callback));
}

void TarnelFriendship::Load(TarnelCallback callback)
{
    const Trace trace("TarnelFriendship", __func__);
    GetRequest("ban/fetch").Send(std::move(callback));
}

void TarnelFriendship::Load(int id, TarnelCallback callback)
{
    const Trace trace("TarnelFriendship", __func__);
    GetRequest("ban/fetch", {{"id", id}}).Send(std::move(callback));
}

void TarnelFriendship::GetList(TarnelCallback callback)
{
    const Trace trace("TarnelFriendship", __func__);
    GetRequest("friend/list").SendAsUser(std::move(callback));
}

void TarnelFriendship::GetStatus(std::int64_t friend_id, TarnelCallback callback)
{
    const Trace trace("TarnelFriendship", __func__);
    GetRequest("friend/status", {{"friend_id", friend_id}}).SendAsUser(std::move(callback));
}

void TarnelFriendship::Approve(std::int64_t friend_id, TarnelCallback callback)
{
    const Trace trace("TarnelFriendship", __func__);
    PostRequest("friend/approve", {{"friend_id", friend_id}}).SendAsUser(std::move(callback));
}

void TarnelFriendship::Decline(std::int64_t friend_id, TarnelCallback callback)
{
    const Trace trace("TarnelFriendship", __func__);
    PostRequest("friend/decline", {{"friend_id", friend_id}}).SendAsUser(std::move(callback));
}

void TarnelFriendship::Add(std::int64_t friend_id, TarnelCallback callback)
{
    const Trace trace("TarnelFriendship", __func__);
    PostRequest("friend/add", {{"friend_id", friend_id}}).SendAsUser(std::move(callback));
}

void TarnelFriendship::Add(TextArg user_id, TextArg friend_id, TextArg tag, TarnelCallback callback)
{
    const Trace trace("TarnelFriendship", __func__);
    PostRequest("friend/addFriend", {{"user_id", user_id}, {"friend_id", friend_id}, {"tag", tag}})
        .SendAsUser(std::move(callback));
}

void TarnelFriendship::GetFriendId(TextArg fb_id, TarnelCallback callback)
{
    const Trace trace("TarnelFriendship", __func__);
    GetRequest("user/fetch_user_id_with_fb_id", {{"user_FBid", fb_id}}).SendAsUser(std::move(callback));
}

void TarnelFriendship::GetFriendFbID(TextArg user_id, TarnelCallback callback)
{
    const Trace trace("TarnelFriendship", __func__);
    GetRequest("user/fetch_fb_id_with_user_id", {{"user_id", user_id}}).SendAsUser(std::move(callback));
}

void TarnelFriendship::UpdateTagFromId(TextArg id, TextArg tag, TarnelCallback callback)
{
    const Trace trace("TarnelFriendship", __func__);
    PostRequest("friend/update_tag_from_id", {{"id", id}, {"tag", tag}}).SendAsUser(std::move(callback));
}

void TarnelFriendship::CheckTag(TextArg user_id, TextArg friend_id, TarnelCallback callback)
{
    const Trace trace("TarnelFriendship", __func__);
    GetRequest("friend/CheckFriendtag", {{"user_id", user_id}, {"friend_id", friend_id}})
        .SendAsUser(std::move(callback));
}

void TarnelFriendship::GetAllwithTag(TextArg user_id, TextArg tag, TarnelCallback callback)
{
    const Trace trace("TarnelFriendship", __func__);
    GetRequest("friend/fetch_friends_with_tag", {{"user_id", user_id}, {"tag", tag}}).SendAsUser(std::move(callback));
}

void TarnelFriendship::GetAllwithTagNotEqual(TextArg user_id, TextArg tag, TarnelCallback callback)
{
    const Trace trace("TarnelFriendship", __func__);
    GetRequest("friend/fetch_friends_with_tag_not_equal", {{"user_id", user_id}, {"tag", tag}})
        .SendAsUser(std::move(callback));
}

void TarnelFriendship::Delete(std::int64_t friend_id, TarnelCallback callback)
{
    const Trace trace("TarnelFriendship", __func__);
    PostRequest("friend/delete", {{"friend_id", friend_id}}).SendAsUser(std::move(callback));
}

void TarnelFriendship::ChangeFriendTag(TextArg user_id, const std::optional<std::string>& friend_id, TextArg tag,
                                       TarnelCallback callback)
{
    const Trace trace("TarnelFriendship", __func__);
    PostRequest request("friend/ChangeFriendTag", {{"user_id", user_id}});
    if (friend_id)
        request.AddData("friend_id", *friend_id);
    request.AddData("tag", tag);
    request.SendAsUser(std::move(callback));
}

void TarnelGLinks::GetLinkReward(TextArg linkid, TarnelCallback callback)
{
    const Trace trace("TarnelGLinks", __func__);
    GetRequest("glink/fetch_linkReward", {{"prize_id", linkid}}).Send(std::move(callback));
}

void TarnelInbox::GetGifts(int user_id, TarnelCallback callback)
{
    const Trace trace("TarnelInbox", __func__);
    GetRequest("inbox/get_gifts", {{"user_id", user_id}}).SendAsUser(std::move(callback));
}

void TarnelInbox::CountGifts(int user_id, TarnelCallback callback)
{
    const Trace trace("TarnelInbox", __func__);
    GetRequest("inbox/count_gifts", {{"user_id", user_id}}).SendAsUser(std::move(callback));
}

void TarnelInbox::GetNews(int user_id, TarnelCallback callback)
{
    const Trace trace("TarnelInbox", __func__);
    GetRequest("inbox/get_news", {{"user_id", user_id}}).SendAsUser(std::move(callback));
}

void TarnelInbox::CountNews(int user_id, TarnelCallback callback)
{
    const Trace trace("TarnelInbox", __func__);
    GetRequest("inbox/count_news", {{"user_id", user_id}}).SendAsUser(std::move(callback));
}

void TarnelInbox::UpdateStatus(int user_id, int inbox_id, TextArg status, TarnelCallback callback)
{
    const Trace trace("TarnelInbox", __func__);
    PostRequest("inbox/status", {{"user_id", user_id}, {"inbox_id", inbox_id}, {"status", status}})
        .SendAsUser(std::move(callback));
}

void TarnelLeaderboards::LoadByUserSetting(TextArg key, TarnelCallback callback)
{
    const Trace trace("TarnelLeaderboards", __func__);
    GetRequest("leaderboard/top_usersetting", {{"key", key}}).Send(std::move(callback));
}

void TarnelLeaderboards::LoadByTopGame(TextArg key, GameSortBy sortBy, TarnelCallback callback)
{
    const Trace trace("TarnelLeaderboards", __func__);
    constexpr std::array ORDERS{"game_played", "games_won", "game_bet"};
    const auto order = static_cast<std::size_t>(sortBy);
    GetRequest("leaderboard/top_game", {{"key", key}, {"sortby", order < ORDERS.size() ? ORDERS.at(order) : ""}})
        .Send(std::move(callback));
}

} // namespace game::inline TarnelClient
