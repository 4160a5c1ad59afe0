/*
 * Prepares the cells of a reel strip, shows only those within the window as the strip moves, and
 * repeats the strip's head at its end. `WheelAdjuster` places the wheels and runs `Init` on each,
 * which reads the current machine type from the controller.
 */
#include "game/slots/reels/SlotsWheel.h"

#include "game/slots/reels/SlotsCellAnimation.h"
#include "game/slots/reels/SlotsWheelSpin.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

SlotsWheel::SlotsWheel()
{
    for (SlotsCell* cell : std::span(m_cells).first(HEAD_CELLS))
        cell->AddAnimationLayers();
}

void SlotsWheel::Init() const
{
    const bool expands = SlotsGameController::Instance()->CurrentThemeType() == ThemeType::ExpandedWild;
    for (int index = 0; index < HEAD_CELLS; ++index) {
        SlotsCellAnimation* layers = m_cells[index]->CellAnimation();
        // Cells above the window get layers only where wilds expand, because a tall wild that
        // starts there reaches down into view.
        index >= TOP_CELL || expands ? layers->Init() : layers->Reset();
    }
}

SlotsWheelSpin* SlotsWheel::WheelSpin() const
{
    return Root().Get<SlotsWheelSpin>();
}

void SlotsWheel::SetOffset(double offset, bool moving)
{
    Root().Set("offset", offset);
    // The window may start between cells: half a cell of offset puts its top at `TOP_CELL` + 0.5,
    // and four cells of normal height are then partly in view.
    const double windowTop = TOP_CELL + offset / m_gridSize.y;
    for (int index = 0; index < std::ssize(m_cells); ++index) {
        SlotsCell* cell = m_cells[index];
        const auto inView = [&] { return index + cell->Height() > windowTop && index < windowTop + ROW_COUNT; };
        // Cells out of view are let go even during a spin, so they take their new pictures unseen.
        cell->SetHeld(moving && inView());
        // Letting go of its picture may have changed its height.
        if (const bool shows = inView(); shows != cell->Root().IsActiveSelf())
            cell->SetActive(shows);
    }
}

void SlotsWheel::RepeatHead()
{
    // With five head cells on a strip of 30, cells 0 to 4 are copied to 25 to 29.
    for (int index = 0; index < HEAD_CELLS; ++index)
        m_cells[m_cellCount - HEAD_CELLS + index]->CopySprite(*m_cells[index]);
}

void WheelAdjuster::InitWheel() const
{
    m_wheelParent.SetLocalPosition({0, m_modifiers});
    for (const engine::Node& child : m_wheelParent.DirectChildren()) {
        if (auto* wheel = child.Get<SlotsWheel>())
            wheel->Init();
    }
}

} // namespace game
