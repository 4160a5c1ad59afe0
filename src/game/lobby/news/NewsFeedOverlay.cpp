/*
 * Runs the news screen: opening it starts a fresh load of the posts, and closing it updates the
 * top bar's unread indicators.
 */
#include "game/lobby/news/NewsFeedOverlay.h"

#include "game/analytics/events/EventManager.h"
#include "game/lobby/LobbySupport.h"
#include "game/lobby/news/NewsFeedItems.h"
#include "game/lobby/topbar/TopBarHUD.h"

namespace game {

void NewsFeedOverlay::Awake()
{
    m_newsFeedItems = m_list.Add<NewsFeedItems>();
    Child("m_btnClose").OnClick(this, &NewsFeedOverlay::Close);
}

void NewsFeedOverlay::Open()
{
    Overlay::Open();
    // An earlier opening may have left this notice showing, so it is hidden before the new load.
    m_EmptyNewsFeed.SetActive(false);
    m_newsFeedItems->GetNewsFeedItems();
    EventManager::Instance()->Record_Player_OpenNews();
}

void NewsFeedOverlay::Close()
{
    Lobby::PlayTap();
    Overlay::Close();
    TopBarHUD::Instance()->UpdateAllUnreadIndicators(false, std::nullopt);
    EventManager::Instance()->Record_Player_CloseNews();
}

} // namespace game
