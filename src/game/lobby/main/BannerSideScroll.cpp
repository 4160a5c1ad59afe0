#include "game/lobby/main/BannerSideScroll.h"

#include "game/analytics/links/DeepLinkManager.h"

namespace game {

void BannerSideScroll::Awake()
{
    LoopingPager::Awake();
    Root().OnClick(this, &BannerSideScroll::Redirect);
    Root().Set("dotCount", 0);
}

void BannerSideScroll::SetSideBanners()
{
    m_banners = MainMenuOverlay::Instance()->news;
    m_bannerCount = static_cast<int>(m_banners.size());
    if (m_banners.empty())
        return;
    m_currentViewableBanner = 0;
    ShowPage(0);
    SetButtonProperties(0, 0);
    SetButtonProperties(std::min(1, m_bannerCount - 1), 1);
    SetButtonProperties(m_bannerCount - 1, 2);
    Root().Set("dotCount", m_bannerCount);
    Rest(6s);
}

void BannerSideScroll::SetButtonProperties(int banner, int placeholder)
{
    newsImg.at(placeholder).SetSprite(m_banners.at(banner).image);
    m_redirects.at(placeholder) = m_banners.at(banner).redirection;
    m_arg1.at(placeholder) = m_banners.at(banner).arg1;
}

void BannerSideScroll::OnTurned(int step)
{
    if (m_banners.empty())
        return;
    m_currentViewableBanner = Wrap(m_currentViewableBanner + step, m_bannerCount);
    SetButtonProperties(Wrap(m_currentViewableBanner + step, m_bannerCount), Wrap(CurrentPage() + step, PageCount()));
    Root().Set("dot", m_currentViewableBanner);
    Rest(4s);
}

void BannerSideScroll::Rest(Seconds duration)
{
    m_timer.Stop();
    m_timer = Invoke(duration, [this] { Next(); });
}

void BannerSideScroll::Redirect() const
{
    DeepLinkManager::Instance()->ProcessAction(m_redirects.at(CurrentPage()), m_arg1.at(CurrentPage()), false);
}

} // namespace game
