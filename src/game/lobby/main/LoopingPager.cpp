/*
 * Keeps one scroll value and places the pages from it. A drag sets the value directly, while an
 * arrow or the end of a drag picks a direction and starts a tween; both pass through UpdateScroll,
 * which informs the subclass. When the tween ends, the neighbour becomes current, the value
 * returns to rest, and only then does OnTurned run.
 */
#include "game/lobby/main/LoopingPager.h"

namespace game {

namespace {

constexpr double REST = 0.5;
/// Scroll units a second.
constexpr double SPEED = 2;

} // namespace

void LoopingPager::Awake()
{
    Child("previous").OnClick(this, &LoopingPager::Previous);
    Child("next").OnClick(this, &LoopingPager::Next);
    Root().On("dragged", this, [this] {
        m_slide.Stop();
        UpdateScroll(std::clamp(REST - Root().GetNumber("dragDistance") / 2, 0.0, 1.0));
    });
    Root().On("dragEnded", this, [this] { OnDragEnded(); });
    Root().Set("dotCount", PageCount());
    ShowPage(0);
}

void LoopingPager::ShowPage(int page)
{
    m_slide.Stop();
    m_current = Wrap(page, PageCount());
    m_scroll = REST;
    Root().Set("dot", m_current);
    ScrollNews();
}

void LoopingPager::Next()
{
    if (m_scroll < 0.48 || m_scroll > 0.51)
        return;
    m_goingRight = false;
    AnimateScroll();
}

void LoopingPager::Previous()
{
    m_goingRight = true;
    AnimateScroll();
}

void LoopingPager::OnDragEnded()
{
    if (m_scroll != REST)
        m_goingRight = m_scroll < REST;
    AnimateScroll();
}

void LoopingPager::AnimateScroll()
{
    const double end = m_goingRight ? 0 : 1;
    m_slide.Stop();
    // The time follows the distance left: 0.25 s from rest, but 0.1 s when a drag has already
    // brought the value to 0.2.
    m_slide = TweenValue(m_scroll, end,
                         {.duration = Seconds(std::abs(end - m_scroll) / SPEED),
                          .ease = Ease::InOutCubic,
                          .onComplete = [this] { EndUpdateScroll(); }},
                         [this](double value) { UpdateScroll(value); });
}

void LoopingPager::UpdateScroll(double value)
{
    m_scroll = value;
    OnChangeScroll(value);
    ScrollNews();
}

void LoopingPager::EndUpdateScroll()
{
    if (m_scroll <= 0.499 || m_scroll >= 0.501)
        m_goingRight = m_scroll < REST;
    const int step = m_goingRight ? -1 : 1;
    ShowPage(m_current + step);
    OnTurned(step);
}

void LoopingPager::ScrollNews() const
{
    // At 0.75 the shift is -0.5 and the side 1: the current page sits half a width to the left and
    // the next one half a width to the right.
    const double shift = (REST - m_scroll) * 2;
    const int side = shift > 0 ? -1 : 1;
    const int neighbour = Wrap(m_current + side, PageCount());
    for (int page = 0; page < PageCount(); ++page) {
        m_pages[page].SetActive(page == m_current || (page == neighbour && shift != 0));
        m_pages[page].Set("x", (page == m_current ? shift : shift + side) * Root().Size().x);
    }
}

} // namespace game
