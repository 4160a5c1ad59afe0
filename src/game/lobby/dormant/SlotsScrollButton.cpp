/*
 * Turns the pages of a carousel on a timer and follows a fixed link when it is clicked. Each turn
 * starts the wait for the next, and a scroll stops that wait through OnChangeScroll.
 */
#include "game/lobby/dormant/SlotsScrollButton.h"

#include "engine/platform/Device.h"
#include "game/backend/settings/RemoteSettingsManager.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/player/store/ShopOverlay.h"
#include "services/Configuration.h"

namespace game {

void SlotsScrollButton::Awake()
{
    LoopingPager::Awake();
    Root().On("clicked", this, [this] { Link(CurrentPage()); });
}

void SlotsScrollButton::OnTurned(int /*step*/)
{
    // Stopping the old timer first keeps a single one running, so the new page gets its full 3
    // seconds.
    m_timer.Stop();
    m_timer = Invoke(3s, [this] { Next(); });
}

void SlotsScrollButton::ImportImage() const
{
    const auto& news = MainMenuOverlay::Instance()->news;
    // The shorter list sets the end: five banners and three pages fill three pages.
    for (std::size_t i = 0; i < std::min(news.size(), m_pages.size()); ++i)
        engine::Image(m_pages[i]).SetSprite(news[i].image);
}

void SlotsScrollButton::DisableOtherNews()
{
    isAllNewsOn = false;
    for (int page = 0; page < PageCount(); ++page)
        m_pages[page].SetAlpha(page == CurrentPage() ? 1 : 0);
}

void SlotsScrollButton::EnableAllNews()
{
    isAllNewsOn = true;
    for (const engine::Node& page : m_pages)
        page.SetAlpha(1);
}

void SlotsScrollButton::Link(int index)
{
    // A side link other than "default" turns these fixed links off.
    if (RemoteSettingsManager::SideLink() != "default")
        return;
    if (index == 0 || index == 1)
        MainMenuOverlay::Instance()->OnClickSlots();
    else if (index == 2)
        ShopOverlay::Instance()->Open("Slots Scroll");
    else if (index == 3)
        engine::Device::OpenUrl(services::Config().playStoreUrl);
}

} // namespace game
