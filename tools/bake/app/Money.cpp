/*
 * Paints the coin, the pile and the diamond out of plain shapes, laid from back to front. The coin
 * scales with its radius, while the other two use fixed coordinates within their own picture size.
 */
#include "bake/app/Money.h"

namespace bake {

void DrawCoin(QPainter& painter, QPointF centre, qreal radius)
{
    const QRectF face(centre - QPointF(radius, radius), QSizeF(radius, radius) * 2);
    painter.setBrush(QColor("#9a4f06"));
    // The dark edge hangs a tenth of the radius lower, so a coin of radius 60 reaches 66 below its
    // centre.
    painter.drawEllipse(face.translated(0, radius * 0.1));
    painter.setBrush(Vertical(face, {"#fff6b8", "#ffcf33", "#ee9410"}));
    painter.drawEllipse(face);
    // This gradient runs from dark to light, against that of the face, which makes the middle look
    // sunken.
    painter.setBrush(Vertical(face, {"#d98208", "#ffb81f", "#ffdf66"}));
    painter.drawEllipse(centre, radius * 0.78, radius * 0.78);
    const QPainterPath star = StarPath(centre, radius * 0.6, radius * 0.29);
    painter.fillPath(star.translated(0, radius * 0.07), QColor("#b86506"));
    painter.fillPath(star, Vertical(face, {"#ffffff", "#fff3a8", "#ffcf33"}));
}

QImage CoinPile()
{
    return Paint({512, 384}, [](QPainter& painter) {
        const auto stack = [&](qreal x, qreal bottom, int count) {
            for (int i = 0; i < count; ++i) {
                // A coin lies 24 above the one before it and is nudged sideways by 0, 4, 8, 2 and
                // 6 in turn, so that the stack looks uneven but comes out the same every time.
                const QRectF top(x - 66 + (i * 7 % 5) * 2, bottom - 52 - i * 24, 132, 46);
                painter.setBrush(QColor(i % 2 ? "#c9760b" : "#b56308"));
                // The side reaches 20 below the top face. Going upwards, a coin covers the one
                // beneath except for its rim.
                painter.drawRoundedRect(top.adjusted(0, 0, 0, 20), 66, 23);
                painter.setBrush(Vertical(top, {"#fff3a8", "#ffc629"}));
                painter.drawEllipse(top);
                painter.setBrush(Vertical(top, {"#eda012", "#ffdc5c"}));
                painter.drawEllipse(top.adjusted(18, 8, -18, -8));
            }
        };
        stack(256, 300, 10);
        stack(140, 316, 7);
        stack(374, 316, 6);
        stack(82, 356, 3);
        stack(428, 356, 2);
        DrawCoin(painter, {322, 304}, 60);
        DrawCoin(painter, {214, 298}, 72);
        DrawSparkle(painter, {312, 52}, 40);
        DrawSparkle(painter, {92, 128}, 28);
    });
}

QImage Diamond()
{
    return Paint({192, 192}, [](QPainter& painter) {
        const QPointF a(52, 30), b(96, 30), c(140, 30), d(10, 78), e(66, 78), f(126, 78), g(182, 78), tip(96, 176);
        painter.setPen(QPen(QColor("#0b4f9e"), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The outline leaves out b, which lies on the line from a to c. The facets then cover the
        // inner half of the 10 wide stroke, and 5 remain outside.
        painter.drawPolygon(QPolygonF({a, c, g, tip, d}));
        painter.setPen(QPen(QColor(255, 255, 255, 110), 1.5));
        const std::vector<std::pair<QPolygonF, QColor>> facets{
            {QPolygonF({d, a, e}), "#7fe3ff"},   {QPolygonF({a, b, e}), "#e6fbff"},
            {QPolygonF({e, b, f}), "#a5eeff"},   {QPolygonF({b, c, f}), "#c9f5ff"},
            {QPolygonF({c, g, f}), "#4cc8ff"},   {QPolygonF({d, e, tip}), "#31b2fa"},
            {QPolygonF({e, f, tip}), "#6fdcff"}, {QPolygonF({f, g, tip}), "#1a86e0"}};
        for (const auto& [facet, color] : facets) {
            painter.setBrush(color);
            painter.drawPolygon(facet);
        }
        DrawSparkle(painter, {56, 44}, 30);
    });
}

} // namespace bake
