#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

/// The brushes that all pictures are painted with.
namespace bake {

/// Chunky and rounded, for names and numbers.
inline const QString DISPLAY_FONT = "Cherry Bomb";
inline const QString TEXT_FONT = "League Spartan";
inline const QString SCRIPT_FONT = "Leckerli One";

/// A transparent picture, painted with antialiasing and no pen.
QImage Paint(QSize size, const std::function<void(QPainter&)>& paint);

/// Evenly spaced colours from the top of `area` to its bottom.
QBrush Vertical(const QRectF& area, const QList<QColor>& colors);
/// Evenly spaced colours from the centre outwards.
QBrush Radial(QPointF centre, qreal radius, const QList<QColor>& colors);
QBrush Gold(const QRectF& area);
QColor WithAlpha(QColor color, qreal alpha);
QColor Mix(const QColor& from, const QColor& to, qreal amount);

QImage Blurred(const QImage& picture, int radius);
/// The picture's shape in one colour.
QImage Silhouette(const QImage& picture, const QColor& color);
/// Draws the picture as large as fits, centred.
void DrawFitted(QPainter& painter, const QRectF& area, const QImage& picture);
void DrawGlow(QPainter& painter, QPointF centre, qreal radius, const QColor& color);
void DrawRays(QPainter& painter, QPointF centre, qreal radius, int count, const QColor& color);
void DrawSparkle(QPainter& painter, QPointF centre, qreal radius, const QColor& color = Qt::white);

QPainterPath StarPath(QPointF centre, qreal outerRadius, qreal innerRadius, int points = 5);
/// The outline of a line of text, as large as fits, centred.
QPainterPath TextPath(const QString& text, const QString& family, const QRectF& area);
/// Fills a shape and gives it an outline and a lower edge, so that it stands out like a sign.
void DrawEmbossed(QPainter& painter, const QPainterPath& shape, const QBrush& fill, const QColor& edge,
                  qreal edgeWidth);

/// One emoji, filling a square of `size`. Throws when the font has none for the text.
QImage Emoji(const QString& emoji, int size);
/// The picture, a little smaller, with a rim and a soft shadow.
QImage Sticker(const QImage& picture, const QColor& rim = Qt::white);
QImage RenderSvg(const QByteArray& svg, QSize size);

} // namespace bake
