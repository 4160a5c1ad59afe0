#pragma once

#include "game/social/hub/SocialTab.h"
#include "services/SocialGraph.h"

namespace game {

class InviteChannelItem;

/// The tab that lists the channels through which an invitation can be sent.
class InviteFriends final : public SocialTab {
public:
    explicit InviteFriends(InboxOverlay& hub) : SocialTab(hub, InboxEnum::INVITE_TAB) {}

    InviteChannelItem* AddInviteChannelItem(const services::InviteChannel& channel) const;
    void RemoveInviteChannel(const InviteChannelItem& item) const;

private:
    Routine Fill() override;
};

class InviteChannelItem final : public SocialRow {
public:
    explicit InviteChannelItem(const services::InviteChannel& channel);

    void SendInvite() const;

private:
    engine::Text m_name = Child("m_name");
    std::string m_id;
};

} // namespace game
