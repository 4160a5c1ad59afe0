/*
 * Lists the invite channels that the social service offers, one row each, and sends an invitation
 * through the channel whose button is tapped. The service is given the channel's id, while the
 * prompts and the analytics event use the upper-case name on the row.
 */
#include "game/social/hub/InviteFriends.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/analytics/events/EventManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/PromptOverlay.h"

namespace game {

using services::InviteOutcome;

Routine InviteFriends::Fill()
{
    const engine::Future<services::SocialReply<std::vector<services::InviteChannel>>> request;
    services::Get<services::SocialGraph>().GetInviteChannels(request.Resolver());
    const auto channels = co_await request;
    if (channels.error)
        ShowSocialError("loading invite channels", channels.error->message);
    for (const services::InviteChannel& channel : channels.value)
        AddInviteChannelItem(channel);
}

void InviteFriends::RemoveInviteChannel(const InviteChannelItem& item) const
{
    // The list is then sized by AdjustHolder, with its invite margin, not by FitHolder as after a
    // load.
    RemoveRow(item);
}

InviteChannelItem* InviteFriends::AddInviteChannelItem(const services::InviteChannel& channel) const
{
    return AddRow<InviteChannelItem>(channel);
}

InviteChannelItem::InviteChannelItem(const services::InviteChannel& channel) : m_id(channel.id)
{
    m_button.OnClick(this, &InviteChannelItem::SendInvite);
    m_name.SetText(engine::Strings::ToUpper(channel.name));
    Tools::FetchPicture(m_image_url, channel.iconImageUrl);
}

void InviteChannelItem::SendInvite() const
{
    AudioManager::Instance()->PlayDefaultTapSound();
    const std::string name = m_name.GetText();
    // The name is copied into the callback, which uses nothing of the row, so the outcome can
    // arrive after the row has gone.
    services::Get<services::SocialGraph>().SendInvite(m_id, [name](InviteOutcome outcome) {
        PromptOverlay* prompt = PromptOverlay::Instance();
        if (outcome == InviteOutcome::Sent)
            prompt->Open("Success", fmt::format("Your invite was successfully sent via {0}.", name));
        else if (outcome == InviteOutcome::Cancelled)
            prompt->Open("Canceled", fmt::format("Your invite via {0} was canceled.", name));
        else
            prompt->Open("Error", fmt::format("There was an error sending your invite via {0}", name));
    });
    // Recorded once the invitation is asked for, whatever its outcome, so cancelled ones count
    // too.
    EventManager::Instance()->Record_Player_SendInvite(engine::Preferences::GetString("playerId"), name);
}

} // namespace game
