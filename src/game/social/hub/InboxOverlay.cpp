/*
 * Switches one scroll list between four tab controllers and keeps the footers, empty views, badges
 * and top bar in step. Awake builds the controllers, so it must run before a tab is opened. A tab
 * change goes from OnTabPicked through Toggle, which has the tab noted in currentEnum and then
 * lets the controller load its rows. The controllers call back into the hub to clear, size and
 * mark the shared list.
 */
#include "game/social/hub/InboxOverlay.h"

#include "engine/core/Strings.h"
#include "game/analytics/SwrveManager.h"
#include "game/analytics/events/EventManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/social/hub/InboxItems.h"
#include "game/social/hub/InviteFriends.h"
#include "game/social/hub/SendGifts.h"
#include "game/social/hub/SuggestedFriends.h"

namespace game {

namespace {

constexpr double ROW_PITCH = 170;
// NameOf indexes these by the enum's value, so the order must be that of InboxEnum.
constexpr std::array TAB_NAMES{"NEWSFEED_TAB", "INBOX_TAB", "SEND_TAB", "SUGGESTED_TAB", "INVITE_TAB"};

std::size_t IndexOf(InboxEnum tab)
{
    return static_cast<std::size_t>(tab);
}

std::string NameOf(InboxEnum tab)
{
    // A negative value becomes a huge size_t, so this one comparison rejects both ends. The value
    // 7, for example, is named "7".
    return IndexOf(tab) < TAB_NAMES.size() ? TAB_NAMES.at(IndexOf(tab)) : std::to_string(static_cast<int>(tab));
}

} // namespace

void InboxOverlay::Awake()
{
    const std::string resource = SwrveManager::ResourceId("facebook_perm_user_friends_{0}{1}");
    // A missing attribute leaves the permission on, since both defaults say so. The text is
    // compared as well, so "false" in any letter case turns it off.
    userFriendsPerm = SwrveManager::Attribute(resource, "enabled", true) &&
                      !engine::Strings::EqualsIgnoringCase(
                          SwrveManager::Attribute<std::string>(resource, "enabled", "true"), "false");
    services::Get<services::SocialGraph>().RegisterInviteChannel(services::SocialGraph::MESSENGER_CHANNEL);

    m_inboxItems = Root().Add<InboxItems>(*this);
    m_sendGifts = Root().Add<SendGifts>(*this);
    m_suggestedFriends = Root().Add<SuggestedFriends>(*this);
    m_inviteFriends = Root().Add<InviteFriends>(*this);
}

void InboxOverlay::Open()
{
    BaseGameBundleOverlay::Open();
    OffLoading();
    Toggle(currentEnum, true);
}

void InboxOverlay::Close()
{
    // Stops a second tap from making the sound and recording the event again while the overlay
    // closes.
    if (IsClosing())
        return;
    AudioManager::Instance()->PlayDefaultTapSound();
    BaseGameBundleOverlay::Close();
    if (TopBarHUD* topBar = TopBarHUD::Exist())
        topBar->UpdateAllUnreadIndicators(std::nullopt, false);
    EventManager::Instance()->Record_Player_CloseSocial(NameOf(currentEnum));
}

void InboxOverlay::PreloadInboxContents()
{
    if (TopBarHUD* topBar = TopBarHUD::Exist())
        InboxItems::LoadUnreadGiftCount(*topBar);
}

void InboxOverlay::NewsFeedToggle(bool /*isOn*/)
{
    AudioManager::Instance()->PlayDefaultTapSound();
}

void InboxOverlay::OnTabPicked()
{
    const auto picked = static_cast<InboxEnum>(m_tabs.SelectedIndex());
    // currentEnum names the tab being left until Toggle changes it, so that tab's load has to be
    // stopped before the call.
    if (SocialTab* left = Controller(currentEnum))
        left->Clear();
    Toggle(picked, true);
}

void InboxOverlay::Toggle(InboxEnum tab, bool isOn)
{
    SocialTab* controller = Controller(tab);
    if (!controller)
        return NewsFeedToggle(isOn);
    AudioManager::Instance()->PlayDefaultTapSound();
    if (!isOn)
        return controller->Clear();
    // Load starts nothing unless currentEnum is already its own tab, so CheckEnum has to come
    // first.
    CheckEnum(tab);
    controller->Load();
}

SocialTab* InboxOverlay::Controller(InboxEnum tab) const
{
    // Indexed by InboxEnum like TAB_NAMES, with null in the news feed's place.
    const std::array<SocialTab*, TAB_NAMES.size()> controllers{nullptr, m_inboxItems, m_sendGifts, m_suggestedFriends,
                                                               m_inviteFriends};
    return IndexOf(tab) < controllers.size() ? controllers.at(IndexOf(tab)) : nullptr;
}

void InboxOverlay::CheckEnum(InboxEnum p_enum)
{
    currentEnum = p_enum;
    if (IndexOf(p_enum) < m_toggles.size()) {
        m_tabs.Select(m_toggles[IndexOf(p_enum)]);
        for (std::size_t tab = 0; tab < m_toggles.size(); ++tab) {
            m_emptyViews[tab].SetActive(false);
            m_footers[tab].SetActive(tab == IndexOf(p_enum));
        }
    }
    EventManager::Instance()->Record_Player_OpenSocial(NameOf(p_enum));
}

void InboxOverlay::ClearItems() const
{
    m_scrollRect.SetLoading(true);
    FooterOff(false);
    for (const engine::Node& view : m_emptyViews)
        view.SetActive(false);
    m_scrollRect.Clear();
    FitHolder(0);
}

void InboxOverlay::FitHolder(std::size_t rows) const
{
    // Five rows give 5 * 170 = 850.
    Holder().SetHeight(static_cast<double>(rows) * ROW_PITCH);
    m_scrollRect.SetScrollPosition(0);
}

void InboxOverlay::AdjustHolder(int p_count) const
{
    constexpr double ROOMY_PITCH = 200;
    // Three rows give 3 * 200 + 130 = 730 in the send tab, 550 in the invite tab and 700
    // elsewhere.
    const double margin = currentEnum == InboxEnum::SEND_TAB ? 130 : currentEnum == InboxEnum::INVITE_TAB ? -50 : 100;
    if (Holder().IsActive())
        Holder().SetHeight(p_count * ROOMY_PITCH + margin);
}

void InboxOverlay::ShowEmpty(InboxEnum tab) const
{
    m_emptyViews.at(IndexOf(tab)).SetActive(true);
    // Only the news feed and send footers are hidden here, so an empty inbox keeps the footer that
    // CheckEnum showed.
    m_footers[IndexOf(tab == InboxEnum::NEWSFEED_TAB ? tab : InboxEnum::SEND_TAB)].SetActive(false);
}

void InboxOverlay::ToggleOff(bool condition) const
{
    for (const engine::Button& toggle : m_toggles)
        toggle.SetInteractable(condition);
}

void InboxOverlay::SetInboxShown(bool shown) const
{
    Holder().SetActive(shown);
    m_footers[IndexOf(InboxEnum::INBOX_TAB)].SetActive(shown);
}

void InboxOverlay::SetTrue()
{
    // The flags are reset while the tabs, which were added to this root, still exist. Awake must
    // have run, since the pointers are not tested.
    for (SocialTab* tab : std::array<SocialTab*, 4>{m_inboxItems, m_sendGifts, m_suggestedFriends, m_inviteFriends})
        tab->SetFalse();
    Root().Destroy();
}

void InboxOverlay::ShowCount(const engine::Text& badge, int count)
{
    badge.SetActive(count > 0);
    badge.SetText(std::to_string(count));
}

} // namespace game
