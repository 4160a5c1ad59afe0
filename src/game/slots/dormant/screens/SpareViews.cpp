/*
 * Drives a paged info panel and a counter of chapter bonuses. Page changes go through OpenPage,
 * which also sets the arrow buttons; the counter keeps its value in memory and saves it on each
 * increase.
 */
#include "game/slots/dormant/screens/SpareViews.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/framework/audio/AudioManager.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/data/PlayerDataManager.h"

namespace game {

void InfoTable::Open()
{
    OpenPage(1);
    TopBarHUD::Instance()->EnableButtons(false);
    SetActive(true);
}

void InfoTable::Close() const
{
    AudioManager::Instance()->PlayDefaultTapSound();
    SetActive(false);
    TopBarHUD::Instance()->EnableButtons(true);
}

void InfoTable::OpenPage(int p_page)
{
    AudioManager::Instance()->PlayDefaultTapSound();
    if (m_pages.empty())
        return engine::Log::Error("No available pages.");
    // Both checks return before anything changes, so a refused number leaves the current page
    // showing.
    if (p_page < 1 || p_page > std::ssize(m_pages))
        return engine::Log::Error("Page out of index range.");
    m_currentPage = p_page;
    // On page 1 of 3 only the next button shows, on page 3 only the previous one.
    m_previousBtn.SetActive(p_page > 1);
    m_nextBtn.SetActive(p_page < std::ssize(m_pages));
    for (int number = 1; const engine::Node& page : m_pages)
        page.SetActive(number++ == p_page);
}

void SlotsJackpot::Init()
{
    m_chapter = Profile::GetCurrentChapter();
    m_jackpotVal = PlayerDataManager::GetChapterBonus(m_chapter);
    ShowCount();
    Root().Play("JackpotIdle");
}

void SlotsJackpot::AddJackpotCount()
{
    // Init must have run first, or the count is saved under chapter 0. The raised value is the one
    // saved.
    PlayerDataManager::SaveChapterBonus(m_chapter, ++m_jackpotVal);
    ShowCount();
}

void SlotsJackpot::ShowCount() const
{
    m_jackpotLabel.SetText(engine::Strings::Grouped(m_jackpotVal) + ".");
}

} // namespace game
