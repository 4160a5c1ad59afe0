#pragma once

#include "game/framework/Framework.h"

namespace game {

/// Pages side by side, of which one shows. A drag or an arrow slides to a neighbour, and the last is followed by the
/// first. It goes on a `LoopingPager { Item { } Item { } }` of the template, whose children are the pages.
class LoopingPager : public engine::Behaviour {
public:
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    int CurrentPage() const { return m_current; }
    /// Jumps there, and lights its dot.
    void ShowPage(int page);

    /// Does nothing unless the pager is at rest.
    void Next();
    void Previous();
    /// Slides on in the direction last taken.
    void AnimateScroll();
    /// The scroll value runs from 0 (the previous page shows) over 0.5 (at rest) to 1 (the next page shows).
    void UpdateScroll(double value);
    void EndUpdateScroll();

protected:
    static int Wrap(int index, int count) { return count > 0 ? (index % count + count) % count : 0; }

    void Awake() override;
    /// Whenever the pages move.
    virtual void OnChangeScroll(double /*value*/) {}
    /// After a slide; `step` is 1 for the next page and -1 for the previous.
    virtual void OnTurned(int /*step*/) {}

    std::vector<engine::Node> m_pages = Child("pages").DirectChildren();

private:
    /// Places the pages for the scroll value.
    void ScrollNews() const;
    void OnDragEnded();

    int m_current = 0;
    double m_scroll = 0.5;
    bool m_goingRight = false;
    engine::RoutineHandle m_slide;
};

} // namespace game
