#pragma once

#include "bake/core/Paint.h"
#include "bake/core/Recipe.h"

namespace bake::designhome {

/// What makes thirteen shapes into one set of furniture.
struct Style {
    enum class Shape { Square, Round, Ornate };

    explicit Style(const Json& data);

    /// A repeating tile of its pattern.
    QBrush Pattern(const QColor& ink, int size) const;
    /// How round its corners are, for a part whose fully round radius is `round`.
    qreal Radius(qreal round) const
    {
        return round * (shape == Shape::Square ? 0.22 : shape == Shape::Round ? 1 : 0.6);
    }

    std::string name;
    QColor main, accent, frame, wall, floor;
    std::string pattern;
    QImage ornament;
    Shape shape;
};

/// The room is 2000 x 1000 units; RoomView.qml says where each piece stands in it.
struct Piece {
    const char* name;
    QSize size;
    void (*draw)(QPainter&, const Style&);
};

extern const std::array<Piece, 13> PIECES;

/// The empty room, in the sizes of the wallpaper and the tiles.
void DrawBareWalls(QPainter& painter);
void DrawBareFloor(QPainter& painter);
void DrawWindow(QPainter& painter);

QImage PaintCollectible(const std::string& collection, const Json& item);

/// Fills a shape as a lit, outlined solid, optionally with a pattern on it.
void DrawSolid(QPainter& painter, const QPainterPath& shape, const QColor& color, const QBrush& pattern = {});
QPainterPath Box(qreal x, qreal y, qreal width, qreal height, qreal radius);
QPainterPath Oval(qreal centreX, qreal centreY, qreal radiusX, qreal radiusY);
QPainterPath Polygon(const QList<QPointF>& corners);
/// A vessel around the vertical line at `x`, from its half widths at evenly spaced heights.
QPainterPath Turned(qreal x, qreal top, qreal bottom, const QList<qreal>& radii);

} // namespace bake::designhome
