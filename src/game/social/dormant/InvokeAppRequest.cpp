#include "game/social/dormant/InvokeAppRequest.h"

#include "engine/core/Log.h"
#include "game/backend/tarnel/Tarnel.h"
#include "game/social/dormant/FacebookFriends.h"
#include "game/social/hub/InboxOverlay.h"

namespace game {

namespace {

std::vector<TarnelCallbackReturn> ItemsOf(const TarnelCallbackReturn& ret)
{
    return ret.GetCallbackType() == CallbackType::SUCCESS ? ret.GetItems() : std::vector<TarnelCallbackReturn>();
}

} // namespace

void InvokeAppRequest::Awake()
{
    if (!s_instance)
        s_instance = this;
}

void InvokeAppRequest::QueryAppRequest()
{
    if (!Tarnel::CurrentUser)
        return;
    StopAllRoutines();
    if (FacebookMngr::IsLoggedIn() && Tarnel::CurrentUser->IsLoggedIn())
        StartRoutine(Count());
    else
        m_notifObj.SetActive(false);
}

Routine InvokeAppRequest::Count()
{
    const engine::Future<services::FacebookResult> chips;
    FacebookMngr::Send("/me/apprequests?fields=object,from.fields(id,name)", "GET", chips.Resolver());
    const services::FacebookResult result = co_await chips;
    if (!result.error.empty()) {
        engine::Log::Error(result.error);
        co_return;
    }
    counter = static_cast<int>(FacebookFriends::ReadChipRequests(result).size());
    if (!Tarnel::CurrentUser || !Tarnel::CurrentUser->HasKey("id"))
        co_return;

    const auto id = Tarnel::CurrentUser->GetField<std::string>("id");
    const engine::Future<TarnelCallbackReturn> invited;
    TarnelFriendship::GetAllwithTag(id, "invited", invited.Resolver());
    counter += static_cast<int>(ItemsOf(co_await invited).size());
    const auto user_id = engine::Strings::ToNumber<int>(id);
    if (!user_id)
        co_return;

    const engine::Future<TarnelCallbackReturn> gifts;
    TarnelInbox::CountGifts(*user_id, gifts.Resolver());
    for (const TarnelCallbackReturn& item : ItemsOf(co_await gifts))
        counter += item.Get<std::uint16_t>("count");
    if (const InboxOverlay* hub = InboxOverlay::Exist())
        hub->UpdateGiftsNotif(counter);

    const engine::Future<TarnelCallbackReturn> news;
    TarnelInbox::CountNews(*user_id, news.Resolver());
    for (const TarnelCallbackReturn& item : ItemsOf(co_await news)) {
        counter += item.Get<std::uint16_t>("count");
        if (const InboxOverlay* hub = InboxOverlay::Exist())
            hub->UpdateNewsNotif(item.Get<std::uint16_t>("count"));
    }
    m_notifObj.SetActive(counter > 0);
    m_notifObj.SetText("");
}

} // namespace game
