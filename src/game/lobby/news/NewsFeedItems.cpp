/*
 * Fills the news feed with a row for each recent announcement, whose button claims a promo code or
 * follows a link. Load fetches the posts and the codes the player has claimed, and BindData stores
 * each post in its row, where PromoCode and TakeAction later read it. Starting a load stops the
 * previous one and clears its rows; RefreshHolder ends it and shows the empty state if no row was
 * made.
 */
#include "game/lobby/news/NewsFeedItems.h"

#include "engine/core/Strings.h"
#include "game/analytics/links/DeepLinkManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/framework/util/Dates.h"
#include "game/framework/util/Extension.h"
#include "game/lobby/LobbySupport.h"
#include "game/lobby/news/NewsFeedOverlay.h"
#include "game/lobby/news/PromoCodes.h"
#include "services/Services.h"

namespace game {

namespace {

constexpr std::chrono::days OLDEST_POST{30};

} // namespace

void NewsFeedItem::BindData(services::SocialActivity post)
{
    // Appends to the text the label already has, as the next line does, so a row can be bound only
    // once: a second call would add another name after the first.
    m_from.SetText(m_from.GetText() + post.author.displayName);
    m_sent.SetText(m_sent.GetText() + Dates::ShortDateAndTime(Extension::ToLocalTime(post.createdAt)));
    m_message.SetText(post.text);
    m_button.SetActive(post.button.has_value());
    if (post.button)
        m_actionText.SetText(engine::Strings::ToUpper(post.button->title));
    Tools::FetchPicture(m_image_url, post.author.avatarUrl);
    if (!post.imageUrls.empty())
        Tools::FetchPicture(m_image_message, post.imageUrls.front(), {},
                            Guard([this](bool arrived) { m_image_messageholder.SetActive(arrived); }));
    // Moved last, because the lines above still read the post.
    m_activityPostItem = std::move(post);
}

std::string NewsFeedItem::ActionData(std::string_view type, const std::string& key) const
{
    const auto& button = m_activityPostItem.button;
    // Gives an empty string when there is no button, its action has another type or the key is
    // absent, so callers need only test for empty.
    return button && button->action.type == type && button->action.data.contains(key) ? button->action.data.at(key)
                                                                                      : "";
}

std::string NewsFeedItem::PromoCode() const
{
    return ActionData("promo_code", "promo_code");
}

void NewsFeedItem::SetButtonState(bool claimed, bool started, bool expired) const
{
    const std::string title = m_activityPostItem.button ? m_activityPostItem.button->title : "";
    m_button.SetInteractable(started && !claimed && !expired);
    // The first match wins: a claimed code reads CLAIMED even if it has also expired, and one that
    // has not started reads CHECK LATER.
    m_actionText.SetText(claimed         ? "CLAIMED"
                         : !started      ? "CHECK LATER"
                         : expired       ? "EXPIRED"
                         : title.empty() ? "CLAIM NOW!"
                                         : engine::Strings::ToUpper(title));
}

void NewsFeedItem::SetInteractable(bool on) const
{
    // The label serves as the record of a claim, so turning the whole list back on does not revive
    // a claimed button. Changing that word in SetButtonState means changing it here.
    m_button.SetInteractable(on && m_actionText.GetText() != "CLAIMED");
}

void NewsFeedItem::TakeAction()
{
    Lobby::PlayTap();
    if (const std::string code = PromoCode(); !code.empty()) {
        PromoCodes::Claim(code, PromoCodes::Source::Post, Guard([this] { SetButtonState(true, true, false); }));
    } else if (const std::string action = ActionData("action", "action"); !action.empty()) {
        // The feed would cover the screen that the action leads to.
        if (!engine::Strings::EqualsIgnoringCase(engine::Strings::Trim(action), "opennews"))
            Lobby::CloseIfOpen<NewsFeedOverlay>();
        DeepLinkManager::Instance()->ProcessAction(action, ActionData("action", "arg1"), true);
    }
}

void NewsFeedItems::GetNewsFeedItems()
{
    // Stopped before the rows are cleared, or the older load could still add its posts to the new
    // list.
    m_loading.Stop();
    ClearNewsFeedItems();
    m_list.SetLoading(true);
    m_loading = StartRoutine(Load());
}

Routine NewsFeedItems::Load()
{
    const engine::Future<services::SocialReply<std::vector<services::SocialActivity>>> announcements;
    // Sent before the claims are awaited, so both requests are under way together; the posts are
    // awaited afterwards.
    services::Get<services::SocialGraph>().GetAnnouncements("global", announcements.Resolver());
    const auto claims = co_await Api::Get<PromoCodes::PromoCodesResponseModel>(
        "promocodes", fmt::format("player-id={}&type=claimed&days=7", Api::PlayerId()));
    const auto posts = co_await announcements;
    if (posts.error)
        PromptOverlay::Instance()->Open("Error", "There was an error getting your news feed: " + posts.error->message);
    else if (!claims)
        PromptOverlay::Instance()->Open("Error", "There was an error getting your claimed promos: " +
                                                     PromoCodes::ErrorText(claims.error));

    // Whole seconds since the epoch, the unit createdAt is compared in. A post made exactly at the
    // limit is kept.
    const std::int64_t oldest =
        floor<std::chrono::seconds>(engine::Time::UtcNow() - OLDEST_POST).time_since_epoch().count();
    for (const services::SocialActivity& post : posts.value) {
        if (post.createdAt < oldest)
            continue;
        const NewsFeedItem* row = AddNewsFeedItem(post);
        // A row without a code keeps the button as BindData left it.
        if (const std::string code = row->PromoCode(); !code.empty())
            row->SetButtonState(std::ranges::count(claims->data, code, &PromoCodes::PromoCodeDataModel::promoCode) > 0,
                                true, false);
    }
    RefreshHolder();
}

void NewsFeedItems::ClearNewsFeedItems()
{
    // Each removal shortens the list, which ends the loop; taking the last row avoids shifting the
    // others.
    while (!m_newsFeedItems.empty())
        RemoveNewsFeedItem(m_newsFeedItems.back());
}

NewsFeedItem* NewsFeedItems::AddNewsFeedItem(const services::SocialActivity& post)
{
    NewsFeedItem* row = m_newsFeedItems.emplace_back(engine::Instantiate<NewsFeedItem>(m_list.Content()));
    row->BindData(post);
    return row;
}

void NewsFeedItems::RemoveNewsFeedItem(NewsFeedItem* row)
{
    // Leaves the list before it is destroyed, so that SetInteractable cannot reach a destroyed
    // row.
    std::erase(m_newsFeedItems, row);
    row->Root().Destroy();
}

void NewsFeedItems::RefreshHolder()
{
    NewsFeedOverlay::Instance()->LoadingOff();
    checkEmpty = m_newsFeedItems.empty();
    if (checkEmpty)
        NewsFeedOverlay::Instance()->ShowEmptyNewsFeed();
}

void NewsFeedItems::SetInteractable(bool on) const
{
    for (const NewsFeedItem* row : m_newsFeedItems)
        row->SetInteractable(on);
}

} // namespace game
