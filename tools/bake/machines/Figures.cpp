/*
 * Turns emoji and words into the artwork that the machines and banners are composed of. Figure
 * enlarges an emoji, sharpens it with Crisp and passes it to Sticker, and DrawFigure places the
 * result turned around its centre. DrawWord fits text into an area and embosses it.
 */
#include "bake/machines/Machine.h"

namespace bake::machines {

namespace {

/// For each byte of the picture, what `pick` leaves of the same channel within `radius` pixels.
template <class Pick>
std::vector<uchar> Extremes(const QImage& picture, int radius, Pick pick)
{
    std::vector<uchar> values(picture.constBits(), picture.constBits() + picture.sizeInBytes());
    // A step of 4 bytes reaches the same channel of the next pixel, and a step of one line the
    // pixel above or below. Doing one after the other covers a square.
    for (const std::size_t stride : {std::size_t{4}, static_cast<std::size_t>(picture.bytesPerLine())}) {
        for (int pass = 0; pass < radius; ++pass) {
            // Reading from a copy makes one pass reach exactly one pixel further, so `radius`
            // passes reach `radius` pixels.
            const std::vector<uchar> before = values;
            for (std::size_t i = stride; i + stride < values.size(); ++i)
                values[i] = pick(before[i], pick(before[i - stride], before[i + stride]));
        }
    }
    return values;
}

/// Steepens the edges that enlarging has smeared. An even gradient lies midway between its extremes, and stays.
QImage Crisp(const QImage& enlarged, qreal magnification)
{
    // A magnification of 2 gives a radius of 2, about the width of the smear.
    const int radius = qRound(magnification * 0.8);
    QImage picture = enlarged.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (magnification < 1.3)
        return picture;
    const auto low = Extremes(picture, radius, [](uchar a, uchar b) { return std::min(a, b); });
    const auto high = Extremes(picture, radius, [](uchar a, uchar b) { return std::max(a, b); });
    uchar* bytes = picture.bits();
    for (std::size_t i = 0; i < low.size(); ++i) {
        const float range = static_cast<float>(high[i] - low[i]);
        if (range > 0) {
            const float t = static_cast<float>(bytes[i] - low[i]) / range;
            // Pushes values away from the middle: between 40 and 240, a byte of 90 has t = 0.25
            // and becomes 71, while 140 stays.
            bytes[i] = static_cast<uchar>(low[i] + std::lrint(range * t * t * (3 - 2 * t)));
        }
    }
    auto* pixels = reinterpret_cast<QRgb*>(bytes);
    for (std::size_t i = 0; i < low.size() / 4; ++i) {
        const int alpha = qAlpha(pixels[i]);
        // The channels were steepened separately, so a colour may now exceed its alpha, which the
        // premultiplied format doesn't allow.
        pixels[i] = qRgba(std::min(qRed(pixels[i]), alpha), std::min(qGreen(pixels[i]), alpha),
                          std::min(qBlue(pixels[i]), alpha), alpha);
    }
    return picture;
}

} // namespace

QImage Figure(const QString& emoji, int size)
{
    constexpr qreal NATIVE_SIZE = 136;
    // The seven is drawn as a word in a font, not taken from the emoji.
    if (emoji == "7")
        return Sticker(Paint({size, size}, [size](QPainter& painter) {
            const qreal margin = size * 0.12;
            DrawWord(painter, "7", TEXT_FONT, QRectF(margin, margin, size - 2 * margin, size - 2 * margin),
                     {"#ff8a7a", "#f01428", "#b00818"}, "#ffc933");
        }));
    const qreal magnification = size / NATIVE_SIZE;
    const QImage picture = Crisp(Emoji(emoji, size), magnification);
    // Large figures are sharpened twice. Above 2.2 the reduced magnification stays over 1.54, so
    // the second call never stops at its limit of 1.3.
    return Sticker(magnification > 2.2 ? Crisp(picture, magnification * 0.7) : picture);
}

void DrawFigure(QPainter& painter, const QString& emoji, QPointF centre, int size, qreal degrees)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(degrees);
    painter.drawImage(QPointF(-size, -size) / 2, Figure(emoji, size));
    painter.restore();
}

void DrawWord(QPainter& painter, const QString& word, const QString& face, const QRectF& area,
              const QList<QColor>& colors, const QColor& edge)
{
    const QPainterPath path = TextPath(word, face, area);
    const QRectF bounds = path.boundingRect();
    // The colours span the letters themselves, not the area. The edge is 11 percent of their
    // height within 3 to 9: a height of 50 gives 5.5, and 150 is held at 9.
    DrawEmbossed(painter, path, Vertical(bounds, colors), edge, std::clamp(bounds.height() * 0.11, 3.0, 9.0));
}

QPainterPath Rounded(const QRectF& area, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(area, radius, radius);
    return path;
}

} // namespace bake::machines
