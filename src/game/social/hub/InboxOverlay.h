#pragma once

#include "game/framework/behaviours/TabGroup.h"
#include "game/framework/screens/BaseOverlay.h"

namespace game {

class InboxItems;
class InviteFriends;
class SendGifts;
class SocialTab;
class SuggestedFriends;

enum class InboxEnum { NEWSFEED_TAB, INBOX_TAB, SEND_TAB, SUGGESTED_TAB, INVITE_TAB };

/// The social hub: the inbox, sending gifts, suggested friends and invitations, which take turns in one list.
class InboxOverlay final : public BaseGameBundleOverlay<InboxOverlay> {
public:
    /// The unclaimed gifts and prizes that the last load or count found. The top bar shows it.
    static inline int cachedInboxCount = 0;

    void Open() override;
    void Close() override;
    /// Counts on the top bar, so that it works while the hub does not exist.
    static void PreloadInboxContents();

    void InboxToggle(bool isOn) { Toggle(InboxEnum::INBOX_TAB, isOn); }
    void SendGiftToggle(bool isOn) { Toggle(InboxEnum::SEND_TAB, isOn); }
    void SuggestedToggle(bool isOn) { Toggle(InboxEnum::SUGGESTED_TAB, isOn); }
    void InviteFriendsToggle(bool isOn) { Toggle(InboxEnum::INVITE_TAB, isOn); }
    /// News has a screen of its own, so this only makes the tap sound.
    static void NewsFeedToggle(bool isOn);
    void CheckEnum(InboxEnum p_enum);

    // For the tabs

    engine::Node Holder() const { return m_scrollRect.Content(); }
    /// Empties the list and shows the loading marker.
    void ClearItems() const;
    void OffLoading() const { m_scrollRect.SetLoading(false); }
    bool CheckLoading() const { return !m_scrollRect.GetBool("loading"); }
    /// Sizes the list to its rows and scrolls to the top.
    void FitHolder(std::size_t rows) const;
    void AdjustHolder(int p_count) const;
    void ShowEmpty(InboxEnum tab) const;
    void FooterOff(bool on) const { m_footer.SetActive(on); }
    void UpdateGiftsNotif(int p_count) const { ShowCount(m_giftsNotif, p_count); }
    void UpdateNewsNotif(int p_count) const { ShowCount(m_newsNotif, p_count); }

    void ToggleOff(bool condition) const;
    void HideAccept() const { SetInboxShown(false); }
    void ShowAccept() const { SetInboxShown(true); }
    void SetTrue();
    void Initialize() const {}
    void GetNewsFeed() const {}
    void EnableScrollRect(int /*itemCount*/) const {}

    InboxEnum currentEnum = InboxEnum::INBOX_TAB;
    /// Off while the lists of friends are "coming soon".
    bool userFriendsPerm = true;

private:
    void Awake() override;
    void OnTabPicked();
    void Toggle(InboxEnum tab, bool isOn);
    /// Null for the news feed.
    SocialTab* Controller(InboxEnum tab) const;
    void SetInboxShown(bool shown) const;
    static void ShowCount(const engine::Text& badge, int count);

    // One of each for every `InboxEnum`.
    std::vector<engine::Button> m_toggles{Child("m_newsfeedTog"), Child("m_inboxTog"), Child("m_sendTog"),
                                          Child("m_suggestedTog"), Child("m_inviteTog")};
    std::vector<engine::Node> m_emptyViews{Child("m_EmptyNewsFeed"), Child("m_EmptyInbox"), Child("m_EmptySend"),
                                           Child("m_EmptySuggestedFriends"), Child("m_EmptyInviteChannels")};
    std::vector<engine::Node> m_footers{Child("m_newsfeedFooter"), Child("m_inboxFooter"), Child("m_sendFooter"),
                                        Child("m_suggestedFooter"), Child("m_inviteFooter")};
    TabGroup m_tabs{m_toggles, [this] { OnTabPicked(); }};
    engine::ScrollList m_scrollRect = Child("m_scrollRect");
    engine::Node m_footer = Child("m_footer");
    engine::Text m_newsNotif = Child("m_newsNotif");
    engine::Text m_giftsNotif = Child("m_giftsNotif");
    engine::Button m_btnClose = Child("m_btnClose").OnClick(this, &InboxOverlay::Close);
    InboxItems* m_inboxItems = nullptr;
    SendGifts* m_sendGifts = nullptr;
    SuggestedFriends* m_suggestedFriends = nullptr;
    InviteFriends* m_inviteFriends = nullptr;
};

} // namespace game
