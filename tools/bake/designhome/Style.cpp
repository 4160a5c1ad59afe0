/*
 * Reads a furniture style from JSON and supplies the shapes and fills that the pieces are made of.
 * Box, Oval, Polygon and Turned return closed paths that callers can join, cut or shift before
 * DrawSolid paints them. Style::Pattern turns the style's pattern name into a tile that DrawSolid
 * can lay over the base colour.
 */
#include "bake/designhome/Style.h"

namespace bake::designhome {

Style::Style(const Json& data) : name(data.at("name")), pattern(data.at("pattern"))
{
    const auto text = [&data](const char* key) { return QString::fromStdString(data.at(key)); };
    main = QColor(text("main"));
    accent = QColor(text("accent"));
    frame = QColor(text("frame"));
    wall = QColor(text("wall"));
    floor = QColor(text("floor"));
    ornament = Emoji(text("ornament"), 136);
    // Any text other than "square" or "round" gives Ornate, a misspelt one included.
    shape = text("shape") == "square" ? Shape::Square : text("shape") == "round" ? Shape::Round : Shape::Ornate;
}

QBrush Style::Pattern(const QColor& ink, int size) const
{
    return Paint({size, size}, [&](QPainter& painter) {
        // The motifs are drawn in a tile of 100 units, whatever its size in pixels; a size of 56
        // scales them by 0.56.
        painter.scale(size / 100.0, size / 100.0);
        painter.setBrush(ink);
        if (pattern == "stripes") {
            painter.drawRect(0, 0, 34, 100);
        } else if (pattern == "plaid") {
            // The bands are thinner than the ink so that their crossings stand out: an alpha of
            // 0.42 becomes about 0.25, and two layers of it add up to about 0.44.
            for (const QRect& band :
                 {QRect(0, 0, 26, 100), QRect(0, 0, 100, 26), QRect(60, 0, 5, 100), QRect(0, 60, 100, 5)})
                painter.fillRect(band, WithAlpha(ink, ink.alphaF() * 0.6));
        } else if (pattern == "checks") {
            painter.drawRects(QList<QRect>{{0, 0, 50, 50}, {50, 50, 50, 50}});
        } else if (pattern == "diamonds") {
            painter.drawPath(Polygon({{50, 0}, {100, 50}, {50, 100}, {0, 50}}) -
                             Polygon({{50, 20}, {80, 50}, {50, 80}, {20, 50}}));
        } else if (pattern == "zigzag") {
            // The band spans 20 to 42 at both the left and the right edge, so it runs on unbroken
            // into the next tile.
            painter.drawPath(Polygon({{0, 20}, {50, 60}, {100, 20}, {100, 42}, {50, 82}, {0, 42}}));
        }
        // Two spots on the diagonal make staggered rows once the tile repeats. A name that matches
        // no pattern leaves the tile plain.
        for (const QPointF spot : {QPointF(25, 25), QPointF(75, 75)}) {
            if (pattern == "dots") {
                painter.drawEllipse(spot, 13, 13);
            } else if (pattern == "stars") {
                painter.drawPath(StarPath(spot, 20, 8));
            } else if (pattern == "motif") {
                painter.drawImage(
                    QRectF(spot - QPointF(21, 21), QSizeF(42, 42)),
                    Silhouette(ornament.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation), ink));
            }
        }
    });
}

void DrawSolid(QPainter& painter, const QPainterPath& shape, const QColor& color, const QBrush& pattern)
{
    painter.fillPath(shape, color);
    // The default brush is empty and paints nothing. The light and shade come after the pattern so
    // that they fall on both.
    painter.fillPath(shape, pattern);
    painter.fillPath(shape, Vertical(shape.boundingRect(),
                                     {QColor(255, 255, 255, 64), QColor(255, 255, 255, 0), QColor(20, 0, 30, 64)}));
    painter.strokePath(shape, QPen(Mix(color, "#1a0c20", 0.55), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QPainterPath Box(qreal x, qreal y, qreal width, qreal height, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(x, y, width, height, radius, radius);
    return path;
}

QPainterPath Oval(qreal centreX, qreal centreY, qreal radiusX, qreal radiusY)
{
    QPainterPath path;
    path.addEllipse({centreX, centreY}, radiusX, radiusY);
    return path;
}

QPainterPath Polygon(const QList<QPointF>& corners)
{
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

QPainterPath Turned(qreal x, qreal top, qreal bottom, const QList<qreal>& radii)
{
    // Needs at least two radii, as one would divide by zero. Three radii from 24 to 140 give a
    // step of 58 and heights of 24, 82 and 140.
    const qreal step = (bottom - top) / static_cast<qreal>(radii.size() - 1);
    QPainterPath side({radii.first(), top});
    qreal y = top;
    // Both control points lie at half the step, so the curve is vertical at each given height and
    // the sections join without a kink.
    for (qsizetype i = 1; i < radii.size(); ++i, y += step)
        side.cubicTo(radii[i - 1], y + step / 2, radii[i], y + step / 2, radii[i], y + step);
    // The profile is built around x = 0 so that a scale of -1 mirrors it. Reversed, the copy runs
    // from the bottom up, and the join becomes the flat base.
    side.connectPath(QTransform::fromScale(-1, 1).map(side).toReversed());
    side.closeSubpath();
    return side.translated(x, 0);
}

} // namespace bake::designhome
