#pragma once

#include "game/framework/behaviours/AnimatedCanvas.h"
#include "game/framework/behaviours/CanvasGroupController.h"

namespace game {

struct LoopingScrollViewNullContext {};

/// A cell of a looping view. It is reused for whichever item scrolls into its turn.
template <class TData, class TContext = LoopingScrollViewNullContext>
class LoopingScrollViewCell : public engine::Behaviour {
public:
    virtual void SetContext(const TContext& /*context*/) {}
    virtual void UpdateContent(const TData& /*itemData*/) {}
    /// Its place on the path, from 0 to 1.
    virtual void UpdatePosition(double /*position*/) {}
    virtual void SetVisible(bool visible) { SetActive(visible); }

    int DataIndex = 0;
};

/// Wraps an index into 0 to `length` - 1. With no length it stays as it is.
constexpr int GetLoopIndex(int index, int length)
{
    return length > 0 ? (index % length + length) % length : index;
}

/// Where the items stand on the path at one scroll position.
struct LoopingLayout {
    /// The item at the scroll position stands at `offset`, and its neighbours `interval` from it.
    LoopingLayout(double position, double interval, double offset)
    {
        constexpr double TOLERANCE = 1e-9;
        const double start = position - offset / interval;
        first = static_cast<int>(std::ceil(start - TOLERANCE));
        for (int index = first; (index - start) * interval <= 1 + TOLERANCE; ++index)
            places.push_back((index - start) * interval);
    }

    /// The index of the item in the first place, not yet wrapped.
    int first = 0;
    std::vector<double> places;
};

/// Shows a list on a path, with no more cells than the path has places. Its template has "cellInterval",
/// "cellOffset", "loop" and "starterCellSortOrder", and a child "cells".
template <class TData, class TContext = LoopingScrollViewNullContext>
class LoopingScrollView : public engine::Behaviour {
public:
    using Cell = LoopingScrollViewCell<TData, TContext>;

    void SetVisible(bool visible)
    {
        _isScrollVisible = visible;
        for (Cell* cell : _cells)
            cell->SetVisible(visible);
        _carouselScrollGroup->SetVisible(visible);
    }

    void SetContext(TContext context)
    {
        _context = std::move(context);
        for (Cell* cell : _cells)
            cell->SetContext(_context);
    }

    void UpdateContents() { UpdatePosition(_currentPosition); }

    /// In items: at k, item k stands at the cell offset.
    void UpdatePosition(double position)
    {
        _currentPosition = position;
        m_path = ReadPath();
        const LoopingLayout layout(position, m_path.interval, m_path.offset);
        while (!_cellData.empty() && _cells.size() < layout.places.size()) {
            _cells.push_back(CreateCell(_cellsParent));
            _cells.back()->SetContext(_context);
        }
        for (int i = 0; i < std::ssize(_cells); ++i) {
            Cell& cell = *_cells[GetLoopIndex(layout.first + i, static_cast<int>(_cells.size()))];
            // A spare cell waits at the end of the path.
            cell.UpdatePosition(i < std::ssize(layout.places) ? layout.places[i] : 1);
            UpdateCellForIndex(cell, layout.first + i);
        }
    }

    /// Stacks the cells towards the middle of the path, until their next move gives them their own depth.
    void SetupStarterOrdersInLayer()
    {
        const auto count = static_cast<int>(_cells.size());
        const auto base = static_cast<int>(Root().GetNumber("starterCellSortOrder"));
        for (int i = 0; i < count - 1; ++i) {
            if (auto* canvas = _cells[i]->Root().template Get<AnimatedCanvas>())
                canvas->UpdateSortOrder(i <= count / 2 ? base + i + 1 : base + count / 2 - i);
        }
    }

    void DeleteContents()
    {
        _cellsParent.DestroyChildren();
        _cells.clear();
        _currentPosition = 0;
    }

protected:
    virtual Cell* CreateCell(const engine::Node& parent) = 0;

    std::vector<TData> _cellData;

private:
    struct Path {
        double interval = 0;
        double offset = 0;
        bool loop = false;
        bool operator==(const Path&) const = default;
    };

    Path ReadPath() const
    {
        constexpr double SMALLEST_INTERVAL = 0.01;
        return {std::max(Root().GetNumber("cellInterval"), SMALLEST_INTERVAL), Root().GetNumber("cellOffset"),
                Root().GetBool("loop")};
    }

    void LateUpdate() override
    {
        if (ReadPath() != m_path)
            UpdateContents();
    }

    void UpdateCellForIndex(Cell& cell, int index)
    {
        const auto count = static_cast<int>(_cellData.size());
        cell.DataIndex = m_path.loop ? GetLoopIndex(index, count) : index;
        const bool hasItem = cell.DataIndex >= 0 && cell.DataIndex < count;
        cell.SetVisible(hasItem && _isScrollVisible);
        if (hasItem)
            cell.UpdateContent(_cellData[cell.DataIndex]);
    }

    CanvasGroupController* _carouselScrollGroup = Root().template Add<CanvasGroupController>();
    engine::Node _cellsParent = Child("cells");
    std::vector<Cell*> _cells;
    Path m_path;
    double _currentPosition = 0;
    bool _isScrollVisible = true;
    TContext _context;
};

} // namespace game
