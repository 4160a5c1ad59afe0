/*
 * Supplies the drawing tools that pictures are made with. Paint opens a transparent canvas and
 * runs a callback on it; the brush, path and Draw helpers work inside such callbacks, while
 * Blurred, Silhouette and Sticker turn finished pictures into new ones. Shadows and halos come
 * from blurring a silhouette. Work that touches fonts shares one lock, which is not recursive, so
 * code that holds it must not call another function that takes it.
 */
#include "bake/core/Paint.h"

#include <QFontMetrics>
#include <QSvgRenderer>

#include <mutex>
#include <numbers>

namespace bake {

namespace {

constexpr qreal TAU = 2 * std::numbers::pi;

/// Qt's font engines are not to be trusted with several threads at once.
std::mutex g_fontLock;

// Spreads the colours evenly from 0 to 1, so five of them lie at 0, 0.25, 0.5, 0.75 and 1. The
// lower bound of 1 keeps a single colour from dividing by zero.
QBrush WithStops(QGradient gradient, const QList<QColor>& colors)
{
    for (qsizetype i = 0; i < colors.size(); ++i)
        gradient.setColorAt(static_cast<qreal>(i) / static_cast<qreal>(std::max<qsizetype>(colors.size() - 1, 1)),
                            colors[i]);
    return gradient;
}

/// Blurs each row with a box, and returns the picture transposed so that a second call does the columns.
QImage BlurRowsAndTranspose(const QImage& source, int radius)
{
    QImage result(source.height(), source.width(), source.format());
    uchar* const out = result.bits();
    const qsizetype stride = result.bytesPerLine();
    const qsizetype width = source.width();
    for (qsizetype y = 0; y < source.height(); ++y) {
        const uchar* row = source.constScanLine(static_cast<int>(y));
        for (qsizetype channel = 0; channel < 4; ++channel) {
            // Past either end the edge pixel repeats, so the window always holds 2 * radius + 1
            // values. The factor 4 relies on four bytes to a pixel, which Blurred ensures by
            // converting first.
            const auto at = [&](qsizetype x) { return row[std::clamp<qsizetype>(x, 0, width - 1) * 4 + channel]; };
            int sum = 0;
            for (int x = -radius; x <= radius; ++x)
                sum += at(x);
            for (qsizetype x = 0; x < width; ++x) {
                // Pixel (x, y) is written to (y, x), which is why the result has its sides
                // swapped.
                out[x * stride + y * 4 + channel] = static_cast<uchar>(sum / (2 * radius + 1));
                // Moving the window adds the value that enters and drops the one that leaves, so
                // the cost per pixel does not grow with the radius. With radius 1 and the values
                // 10, 20, 60 the first sum is 10 + 10 + 20 = 40; then 60 enters and 10 leaves,
                // which gives 90.
                sum += at(x + radius + 1) - at(x - radius);
            }
        }
    }
    return result;
}

} // namespace

QImage Paint(QSize size, const std::function<void(QPainter&)>& paint)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Without a pen, shapes are filled and get no outline unless the callback sets one.
    painter.setPen(Qt::NoPen);
    paint(painter);
    return picture;
}

QBrush Vertical(const QRectF& area, const QList<QColor>& colors)
{
    return WithStops(QLinearGradient(area.topLeft(), area.bottomLeft()), colors);
}

QBrush Radial(QPointF centre, qreal radius, const QList<QColor>& colors)
{
    return WithStops(QRadialGradient(centre, radius), colors);
}

QBrush Gold(const QRectF& area)
{
    return Vertical(area, {"#fffbd6", "#ffe26a", "#ffc22b", "#f08c12", "#ffc94a"});
}

QColor WithAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

QColor Mix(const QColor& from, const QColor& to, qreal amount)
{
    const auto mix = [amount](float a, float b) { return std::lerp(a, b, static_cast<float>(amount)); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

QImage Blurred(const QImage& picture, int radius)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A pass transposes the picture, so four passes blur rows and columns twice each and leave it
    // upright. Two boxes of half the radius add up to the full reach: 36 gives two of 18.
    for (int pass = 0; pass < 4; ++pass)
        result = BlurRowsAndTranspose(result, std::max(radius / 2, 1));
    return result;
}

QImage Silhouette(const QImage& picture, const QColor& color)
{
    return Paint(picture.size(), [&](QPainter& painter) {
        painter.drawImage(0, 0, picture);
        // SourceIn keeps the colour only where the picture has already painted, scaled by its
        // alpha, so soft edges stay soft.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(picture.rect(), color);
    });
}

void DrawFitted(QPainter& painter, const QRectF& area, const QImage& picture)
{
    const QImage scaled = picture.scaled(area.size().toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(area.center() - QRectF(scaled.rect()).center(), scaled);
}

void DrawGlow(QPainter& painter, QPointF centre, qreal radius, const QColor& color)
{
    // The alpha falls faster than a straight line would. It ends at zero of the same colour, and
    // that last stop also fills the square's corners, so no edge shows.
    const auto faded = [&](qreal part) { return WithAlpha(color, color.alphaF() * part); };
    painter.fillRect(QRectF(centre - QPointF(radius, radius), QSizeF(radius, radius) * 2),
                     Radial(centre, radius, {color, faded(0.62), faded(0.27), faded(0.07), faded(0)}));
}

void DrawRays(QPainter& painter, QPointF centre, qreal radius, int count, const QColor& color)
{
    QPainterPath rays;
    for (int i = 0; i < count; ++i) {
        rays.moveTo(centre);
        // A ray spans 170 / count degrees of the 360 / count it has, a little under half. For 22
        // rays that is about 7.7 of 16.4 degrees.
        rays.arcTo({centre - QPointF(radius, radius), QSizeF(radius, radius) * 2}, 360.0 * i / count, 170.0 / count);
    }
    painter.fillPath(rays,
                     Radial(centre, radius, {color, WithAlpha(color, color.alphaF() * 0.45), WithAlpha(color, 0)}));
}

void DrawSparkle(QPainter& painter, QPointF centre, qreal radius, const QColor& color)
{
    DrawGlow(painter, centre, radius * 0.7, WithAlpha(color, color.alphaF() * 0.6));
    painter.fillPath(StarPath(centre, radius, radius * 0.16, 4), color);
}

QPainterPath StarPath(QPointF centre, qreal outerRadius, qreal innerRadius, int points)
{
    QPolygonF corners;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal angle = TAU * i / (2 * points);
        // Even corners are outer and odd ones inner. Angle 0 gives (0, -1), so the first point
        // looks straight up, and the rest follow clockwise because y runs down.
        corners << centre + QPointF(std::sin(angle), -std::cos(angle)) * (i % 2 ? innerRadius : outerRadius);
    }
    QPainterPath star;
    star.addPolygon(corners);
    star.closeSubpath();
    return star;
}

QPainterPath TextPath(const QString& text, const QString& family, const QRectF& area)
{
    QPainterPath path;
    // Letters of a script face can overlap where they join; the default odd-even rule would leave
    // holes there.
    path.setFillRule(Qt::WindingFill);
    {
        const std::scoped_lock lock(g_fontLock);
        QFont font(family, -1, family == TEXT_FONT ? QFont::ExtraBold : QFont::Normal);
        // The size only sets how finely the outlines are made, since the path is scaled to the
        // area afterwards.
        font.setPixelSize(200);
        path.addText(0, 0, font, text);
    }
    const QRectF bounds = path.boundingRect();
    const qreal scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    // The steps apply to the path from last to first: its centre moves to the origin, it is
    // scaled, then it moves to the middle of the area.
    return QTransform::fromTranslate(area.center().x(), area.center().y())
        .scale(scale, scale)
        .translate(-bounds.center().x(), -bounds.center().y())
        .map(path);
}

// The strokes are twice as wide as the edge because the fill drawn last hides their inner half.
// The light line keeps a fifth of the edge's width in the same way, and the darker copy beneath,
// shifted down by 0.8 of it, gives the depth.
void DrawEmbossed(QPainter& painter, const QPainterPath& shape, const QBrush& fill, const QColor& edge, qreal edgeWidth)
{
    const auto pen = [](const QColor& color, qreal width) {
        return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    const QPainterPath lower = shape.translated(0, edgeWidth * 0.8);
    painter.strokePath(lower, pen(edge.darker(170), edgeWidth * 2));
    painter.fillPath(lower, edge.darker(170));
    painter.strokePath(shape, pen(edge, edgeWidth * 2));
    painter.strokePath(shape, pen(QColor(255, 255, 255, 190), edgeWidth * 0.4));
    painter.fillPath(shape, fill);
}

QImage Emoji(const QString& emoji, int size)
{
    // The face holds bitmaps of one size only.
    constexpr int NATIVE_PIXEL_SIZE = 109;
    constexpr QSize NATIVE_BOX(136, 136);

    const QImage native = Paint(NATIVE_BOX, [&](QPainter& painter) {
        const std::scoped_lock lock(g_fontLock);
        QFont font("Noto Color Emoji");
        font.setPixelSize(NATIVE_PIXEL_SIZE);
        // Emptiness is tested first, as an empty list has no first element. Only the first code
        // point is looked up, so a sequence of several passes on that one alone.
        if (emoji.isEmpty() || !QFontMetrics(font).inFontUcs4(emoji.toUcs4().first()))
            throw std::runtime_error("there is no emoji '" + emoji.toStdString() + "'");
        painter.setFont(font);
        // Text is drawn with the pen, and Paint starts without one.
        painter.setPen(Qt::black);
        painter.drawText(QRect({}, NATIVE_BOX), Qt::AlignCenter, emoji);
    });
    return native.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage Sticker(const QImage& picture, const QColor& rim)
{
    constexpr int RIM_STEPS = 16;
    // A hundredth of the shorter side, so that rim, margins and shadow keep their proportions:
    // 2.24 pixels at 224.
    const qreal unit = std::min(picture.width(), picture.height()) / 100.0;
    const QImage inner = Paint(picture.size(), [&](QPainter& painter) {
        // The margins leave room for the rim of 2 units and for the blurred shadow, which falls 3
        // units lower; hence the widest one at the bottom.
        DrawFitted(painter, QRectF(picture.rect()).adjusted(7 * unit, 5 * unit, -7 * unit, -9 * unit), picture);
    });
    const QImage outline = Paint(picture.size(), [&, shape = Silhouette(inner, rim)](QPainter& painter) {
        // Sixteen copies, shifted around a circle of 2 units, merge into an even rim.
        for (int i = 0; i < RIM_STEPS; ++i)
            painter.drawImage(QPointF(std::cos(TAU * i / RIM_STEPS), std::sin(TAU * i / RIM_STEPS)) * 2 * unit, shape);
    });
    return Paint(picture.size(), [&](QPainter& painter) {
        painter.drawImage(QPointF(0, 3 * unit), Blurred(Silhouette(outline, QColor(12, 2, 30, 150)), qRound(3 * unit)));
        painter.drawImage(0, 0, outline);
        painter.drawImage(0, 0, inner);
    });
}

QImage RenderSvg(const QByteArray& svg, QSize size)
{
    // The lock is held through the rendering too, since text in a drawing uses the font engines.
    const std::scoped_lock lock(g_fontLock);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        throw std::runtime_error("an SVG drawing does not parse");
    return Paint(size.isValid() ? size : renderer.defaultSize(), [&](QPainter& painter) { renderer.render(&painter); });
}

} // namespace bake
