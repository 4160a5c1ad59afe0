/*
 * Adds up what waits for the player and shows a dot when the sum is above zero. Four queries run
 * in a chain, each started by the callback of the one before: chip requests from Facebook, then
 * invitations, gifts and news from Tarnel. They share the counter, which the first reply sets and
 * the later ones add to, so the order matters.
 */
#include "game/social/dormant/InvokeAppRequest.h"

#include "engine/core/Log.h"
#include "game/backend/tarnel/Tarnel.h"
#include "game/social/dormant/FacebookFriends.h"
#include "game/social/hub/InboxOverlay.h"

namespace game {

namespace {

std::vector<TarnelCallbackReturn> ItemsOf(const TarnelCallbackReturn& ret)
{
    // A failed reply counts as no items, so the chain goes on with the sum so far.
    return ret.GetCallbackType() == CallbackType::SUCCESS ? ret.GetItems() : std::vector<TarnelCallbackReturn>();
}

/// The current Tarnel user's id, when there is one.
std::optional<std::string> UserId()
{
    if (!Tarnel::CurrentUser || !Tarnel::CurrentUser->HasKey("id"))
        return std::nullopt;
    return Tarnel::CurrentUser->GetField<std::string>("id");
}

/// The inbox counts take the id as a number.
std::optional<int> NumericUserId()
{
    const auto id = UserId();
    // Empty when there is no id or it is not a number; the chain then stops and the dot stays as
    // it was.
    return id ? engine::Strings::ToNumber<int>(*id) : std::nullopt;
}

} // namespace

void InvokeAppRequest::Awake()
{
    if (!s_instance)
        s_instance = this;
}

void InvokeAppRequest::QueryAppRequest()
{
    // Without a current user the dot is left alone; without either login it is hidden.
    if (!Tarnel::CurrentUser)
        return;
    if (!FacebookMngr::IsLoggedIn() || !Tarnel::CurrentUser->IsLoggedIn())
        return m_notifObj.SetActive(false);
    FacebookMngr::Send("/me/apprequests?fields=object,from.fields(id,name)", "GET",
                       Guard([this](const services::FacebookResult& result) { QueryReceiveChipsCallback(result); }));
}

void InvokeAppRequest::QueryReceiveChipsCallback(const services::FacebookResult& result)
{
    if (!result.error.empty())
        return engine::Log::Error(result.error);
    DeserializeChipsSent(result);
    if (const auto id = UserId()) {
        TarnelFriendship::GetAllwithTag(*id, "invited",
                                        Guard([this](const TarnelCallbackReturn& ret) { FriendInvitedCallback(ret); }));
    }
}

void InvokeAppRequest::DeserializeChipsSent(const services::FacebookResult& result)
{
    // Assigned, not added, so that a repeated query starts afresh instead of counting the last one
    // again.
    counter = static_cast<int>(FacebookFriends::ReadChipRequests(result).size());
}

void InvokeAppRequest::FriendInvitedCallback(const TarnelCallbackReturn& ret)
{
    counter += static_cast<int>(ItemsOf(ret).size());
    if (const auto user_id = NumericUserId())
        TarnelInbox::CountGifts(*user_id,
                                Guard([this](const TarnelCallbackReturn& gifts) { CountGiftsCallback(gifts); }));
}

void InvokeAppRequest::CountGiftsCallback(const TarnelCallbackReturn& ret)
{
    for (const TarnelCallbackReturn& item : ItemsOf(ret))
        counter += item.Get<int>("count");
    // The sum already holds chips and invitations: 2 chips, 1 invitation and 3 gifts give the hub
    // 6. With 4 news the dot's sum becomes 10, while the hub's news count gets 4.
    if (const InboxOverlay* hub = InboxOverlay::Exist())
        hub->UpdateGiftsNotif(counter);
    if (const auto user_id = NumericUserId())
        TarnelInbox::CountNews(*user_id, Guard([this](const TarnelCallbackReturn& news) { CountNewsCallback(news); }));
}

void InvokeAppRequest::CountNewsCallback(const TarnelCallbackReturn& ret)
{
    for (const TarnelCallbackReturn& item : ItemsOf(ret)) {
        const int count = item.Get<int>("count");
        counter += count;
        if (const InboxOverlay* hub = InboxOverlay::Exist())
            hub->UpdateNewsNotif(count);
    }
    // A dot, never a number.
    m_notifObj.SetActive(counter > 0);
    m_notifObj.SetText("");
}

} // namespace game
