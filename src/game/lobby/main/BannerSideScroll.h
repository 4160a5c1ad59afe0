#pragma once

#include "game/lobby/main/LoopingPager.h"
#include "game/lobby/main/MainMenuOverlay.h"

namespace game {

/// The main lobby's carousel. Its three pages are placeholders, which it refills from any number of banners.
class BannerSideScroll final : public LoopingPager {
public:
    /// Takes the main lobby's banners, whose pictures have all arrived.
    void SetSideBanners();
    void SetButtonProperties(int banner, int placeholder);
    /// Runs the action of the banner in the centre.
    void Redirect() const;

private:
    void Awake() override;
    void OnChangeScroll(double /*value*/) override { m_timer.Stop(); }
    void OnTurned(int step) override;
    void Rest(Seconds duration);

    std::vector<MainMenuOverlay::RedirectionNews> m_banners;
    std::vector<engine::Image> newsImg{m_pages.begin(), m_pages.end()};
    std::array<std::string, 3> m_redirects;
    std::array<std::string, 3> m_arg1;
    int m_currentViewableBanner = 0;
    int m_bannerCount = 0;
    engine::RoutineHandle m_timer;
};

} // namespace game
