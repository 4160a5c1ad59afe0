#pragma once

#include "game/social/hub/SocialTab.h"
#include "services/SocialGraph.h"

namespace game {

/// The tab that lists players whom the social graph suggests as friends.
class SuggestedFriends final : public SocialTab {
public:
    explicit SuggestedFriends(InboxOverlay& hub)
        : SocialTab(hub, InboxEnum::SUGGESTED_TAB, "Suggested Friends is coming soon! Please check back later.")
    {}

private:
    Routine Fill() override;
};

class SuggestedFriendItem final : public SocialRow {
public:
    SuggestedFriendItem(SuggestedFriends* tab, const services::SuggestedFriend& suggestion);

    void AddFriend();

private:
    engine::Text m_name = Child("m_name");
    engine::Text m_mutualfriends = Child("m_mutualfriends");
    engine::Ref<SuggestedFriends> m_suggestedFriends;
    /// The player id.
    std::string m_id;
    std::string m_GetSocialUserId;
};

} // namespace game
