#pragma once

#include "game/social/hub/SocialTab.h"
#include "services/SocialGraph.h"

namespace game {

class SuggestedFriendItem;

/// The tab that lists players whom the social graph suggests as friends.
class SuggestedFriends final : public SocialTab {
public:
    explicit SuggestedFriends(InboxOverlay& hub)
        : SocialTab(hub, InboxEnum::SUGGESTED_TAB, "Suggested Friends is coming soon! Please check back later.")
    {}

    /// Lists those who play the game and have signed in with a provider.
    void ProcessSuggestedFriends(const std::vector<services::SuggestedFriend>& friends);
    SuggestedFriendItem* AddSuggestedFriendItem(const services::SuggestedFriend& suggestion);
    void RemoveSuggestedFriend(const SuggestedFriendItem& item) const;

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
