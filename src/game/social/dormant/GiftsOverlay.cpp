/*
 * Shows two tabs, friends and received chip requests, and loads each from the Graph when it is
 * picked. A tab's handler takes true to show and load its list, or false to hide and empty it. The
 * replies arrive later and build the rows. A received row can send chips back to the friend they
 * came from.
 */
#include "game/social/dormant/GiftsOverlay.h"

#include "services/Services.h"

namespace game {

// The row's Id is the request's, so the sender's own id is kept apart in m_fbId, which
// OnTapSendBack addresses.
ReceivedGiftItem::ReceivedGiftItem(const FacebookFriends::AppRequest& request)
    : FacebookRow(request.id, request.from.name), m_url(request.from.PictureUrl()), m_fbId(request.from.id)
{
    Child("m_button").OnClick(this, &ReceivedGiftItem::OnTapSendBack);
    Invoke(1s, [this] { DelayedLoadAvatar(); });
}

void ReceivedGiftItem::OnTapSendBack() const
{
    services::Get<services::FacebookLogin>().AppRequest(
        {GiftsOverlay::SEND_CHIPS_MESSAGE, GiftsOverlay::SEND_CHIPS_TITLE, GiftsOverlay::SEND_CHIPS_ID(), {m_fbId}},
        FacebookFriends::ReportGiftRequest);
}

void GiftsOverlay::OnTabPicked()
{
    // Both handlers run on each change: picking index 1 empties the friends and loads the
    // requests, and going back to 0 queries the friends anew.
    OnTapSendFriends(m_tabs.SelectedIndex() == 0);
    OnTapReceive(m_tabs.SelectedIndex() == 1);
}

void GiftsOverlay::OnTapSendFriends(bool p_isOn)
{
    sendTab.SetActive(p_isOn);
    sendTab.Clear();
    if (p_isOn)
        FacebookMngr::Send(fmt::format("me/friends?fields=id,name,picture.type(square).width({0}).height({0})&limit=30",
                                       PROFILE_PIC_SIZE),
                           "GET", Guard([this](const auto& result) { SendCallback(result); }));
}

void GiftsOverlay::SendCallback(const services::FacebookResult& p_result) const
{
    // Cleared here as well as before the query, so that two replies after quick tab changes do not
    // list the same friends twice.
    sendTab.Clear();
    for (const FacebookFriends::Person& person : FacebookFriends::ReadPeople(p_result))
        engine::Instantiate<InviteFriendItem>(sendTab.Content(), person);
}

void GiftsOverlay::OnTapReceive(bool p_isOn)
{
    receiveTab.SetActive(p_isOn);
    receiveTab.Clear();
    if (p_isOn) {
        FacebookMngr::Send(
            fmt::format(
                "/me/apprequests?fields=created_time,object,data,from.fields(id,name,picture.type(square).width({0})"
                ".height({0})),message",
                PROFILE_PIC_SIZE),
            "GET", Guard([this](const auto& result) { ReceiveListCallback(result); }));
    }
}

void GiftsOverlay::ReceiveListCallback(const services::FacebookResult& p_result) const
{
    receiveTab.Clear();
    for (const FacebookFriends::AppRequest& request : FacebookFriends::ReadChipRequests(p_result))
        engine::Instantiate<ReceivedGiftItem>(receiveTab.Content(), request);
}

void GiftsOverlay::AppRequestCallback(const services::FacebookResult& result)
{
    FacebookFriends::ReportGiftRequest(result);
    // An error leaves the screen open.
    if (result.error.empty())
        Close();
}

} // namespace game
