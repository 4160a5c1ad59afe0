/*
 * Shows a list of banners on three pages: the centre page holds the current banner and the other
 * two its neighbours, so a turn has to refill just one page. A timer calls Next, movement of the
 * pages stops it, and OnTurned starts it again after the slide.
 */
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
    if (m_banners.empty()) {
        // The banners of a player before a sign-in, or whose pictures all failed, leave with their actions.
        m_timer.Stop();
        for (std::size_t placeholder = 0; placeholder < newsImg.size(); ++placeholder) {
            newsImg.at(placeholder).SetSprite(engine::Sprite::Named("Sprites/backdrop"));
            m_redirects.at(placeholder).clear();
            m_arg1.at(placeholder).clear();
        }
        Root().Set("dotCount", 0);
        return;
    }
    m_currentViewableBanner = 0;
    ShowPage(0);
    SetButtonProperties(0, 0);
    // With a single banner both neighbours clamp to index 0, so all three pages show it.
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
    // The base has already moved to the new page, so this fills the one beyond it. With five
    // banners, a first step of 1 makes banner 1 current on page 1 and puts banner 2 on page 2.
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
