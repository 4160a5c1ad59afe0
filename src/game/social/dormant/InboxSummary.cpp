/*
 * Fits the message's scrolling and edge marks to its length, and moves the experience bar for
 * about a second.
 */
#include "game/social/dormant/InboxSummary.h"

#include "game/framework/util/Tools.h"
#include "game/player/data/PlayerDataManager.h"

namespace game {

void InboxSummary::LoadAvatar(std::string url) const
{
    Tools::FetchPicture(m_avatar, std::move(url), engine::Sprite::Named("Sprites/cute01"));
}

Routine InboxSummary::EndFrame()
{
    // The scroll range is right only after layout, so it is read a frame later.
    co_await NextFrame();
    m_message.SetScrollPosition(0);
    m_message.Set("interactive", m_message.GetNumber("range") > 0);
    ShowEndAlpha();
}

void InboxSummary::ShowEndAlpha() const
{
    m_alphaTop.SetActive(m_message.ScrollPosition() > 0);
    m_alphaBelow.SetActive(m_message.GetNumber("range") > 0 && m_message.ScrollPosition() < 1);
}

Routine InboxSummary::MoveToAnim()
{
    for (Seconds elapsed{}; elapsed <= 1s; elapsed += engine::Time::Delta()) {
        // Each step starts from the current fill, so the bar slows as it nears the target: at 0.5
        // s a frame closes a quarter of the remaining gap.
        m_experience.SetFill(engine::Lerp<double>(m_experience.Fill(), PlayerDataManager::Instance()->Percentage(),
                                                  elapsed.count() * 0.5));
        co_await NextFrame();
    }
}

} // namespace game
