/*
 * Fills a list with Facebook friends whom the player can invite, and sends the invitations.
 * LoadInviteFriend asks the Graph for up to 30 people and empties the old rows; the reply then
 * sizes the hub and makes a row for each person. A row's own button and the invite-all button both
 * end in SendInvites, whose outcome is shown in a prompt. Inviting all reads the ids back from the
 * rows.
 */
#include "game/social/dormant/FriendsOverlay.h"

#include "game/backend/tarnel/Tarnel.h"
#include "game/framework/audio/AudioManager.h"
#include "game/social/hub/InboxOverlay.h"
#include "services/Configuration.h"
#include "services/Services.h"

namespace game {

InviteFriendItem::InviteFriendItem(const FacebookFriends::Person& person) : FacebookRow(person.id, person.name)
{
    Child("m_button").OnClick(this, &InviteFriendItem::Invite);
    // An inactive row fetches no picture. It is removed through a zero-delay call, not directly,
    // because the constructor is still running here.
    if (IsActive())
        LoadAvatar(person.PictureUrl());
    else
        Invoke(0s, [this] { Root().Destroy(); });
}

void InviteFriendItem::Invite() const
{
    FriendsOverlay::OnTapSendInvite(Id());
}

FriendItem::FriendItem(const FacebookFriends::Person& person)
    : FacebookRow(person.id, person.name), m_url(person.PictureUrl())
{
    Child("m_button").SetActive(false);
    TarnelUser::LoadByFacebook(person.id,
                               Guard([this](const TarnelCallbackReturn& dict) { FacebookUserCallback(dict); }));
    LoadAvatar(m_url);
}

void FriendItem::FacebookUserCallback(const TarnelCallbackReturn& dict) const
{
    // The reply must both succeed and carry no error before its coins are read.
    if (dict.GetCallbackType() == CallbackType::SUCCESS && !dict.HasError())
        chipsText.SetText(Tools::ConvertChips(dict.Get<std::uint64_t>("coins")));
    else
        Root().Destroy();
}

void FriendsOverlay::Awake()
{
    if (instance)
        Root().Destroy();
    else
        instance = this;
}

const std::string& FriendsOverlay::SEND_INVITE_ID()
{
    return services::Config().facebookInviteObjectId;
}

void FriendsOverlay::LoadInviteFriend()
{
    // Both places take the same size, so the query asks for width(128).height(128).
    FacebookMngr::Send(fmt::format("me/invitable_friends?fields=id,name,picture.type(square).width({0}).height({0})"
                                   "&limit=30",
                                   PROFILE_PIC_SIZE),
                       "GET",
                       Guard([this](const services::FacebookResult& result) { InvitableFriendsCallback(result); }));
    InboxOverlay::Instance()->ClearItems();
    inviteContainer.Clear();
}

void FriendsOverlay::InvitableFriendsCallback(const services::FacebookResult& p_result) const
{
    const auto people = FacebookFriends::ReadPeople(p_result);
    // An empty or unreadable reply passes 0 here, makes no rows and still ends the hub's loading
    // state below.
    AdjustContent(static_cast<int>(people.size()));
    for (const FacebookFriends::Person& person : people)
        engine::Instantiate<InviteFriendItem>(inviteContainer.Content(), person);
    InboxOverlay::Instance()->OffLoading();
}

void FriendsOverlay::AdjustContent(int p_count)
{
    InboxOverlay::Instance()->AdjustHolder(p_count);
    InboxOverlay::Instance()->EnableScrollRect(p_count);
}

std::vector<std::string> FriendsOverlay::GetAllIDs() const
{
    std::vector<std::string> ids;
    // Each direct child must hold an InviteFriendItem, since the result is used without a check.
    for (const engine::Node& row : inviteContainer.Content().DirectChildren())
        ids.push_back(row.Get<InviteFriendItem>()->Id());
    return ids;
}

void FriendsOverlay::SendInvites(const std::vector<std::string>& ids)
{
    AudioManager::Instance()->PlayDefaultTapSound();
    // With no ids the tap still sounds, but no request goes out.
    if (!ids.empty())
        services::Get<services::FacebookLogin>().AppRequest(
            {SEND_INVITE_MESSAGE, SEND_INVITE_TITLE, SEND_INVITE_ID(), ids}, AppRequestCallback);
}

void FriendsOverlay::AppRequestCallback(const services::FacebookResult& result)
{
    FacebookFriends::ReportRequest(result, "Invites have been sent to your friends.",
                                   "There's a problem sending your invites");
}

} // namespace game
