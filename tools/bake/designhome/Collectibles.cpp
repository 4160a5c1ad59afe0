/*
 * Paints the picture of one collectible from its collection's name, a colour and a mark.
 * PaintCollectible looks up a painter function by collection, runs it on a transparent square of
 * 240 pixels and turns the result into a sticker. The painters share that square's coordinates and
 * build their object from back to front, so the order of their calls decides what covers what. A
 * collection without a painter shows its mark as a plain emoji.
 */
#include "bake/designhome/Style.h"

namespace bake::designhome {

namespace {

constexpr int SIZE = 240;
const QColor GOLD("#ffc933");

struct Look {
    QColor color;
    QString mark;
};

void DrawMark(QPainter& painter, const Look& look, const QRectF& area)
{
    DrawFitted(painter, area, Emoji(look.mark, 136));
}

void DrawGem(QPainter& painter, QPointF centre, qreal radius, const QColor& color)
{
    constexpr int FACETS = 8;
    const auto corner = [&](int index, qreal part) {
        return centre + QTransform().rotate(22.5 + 360.0 * index / FACETS).map(QPointF(0, -radius * part));
    };
    QList<QPointF> table;
    for (int i = 0; i < FACETS; ++i) {
        // Makes light fall from above: 4 for the top facet, down to 0 for the bottom one. The
        // factors below run from 136 to 72, and lighter() darkens below 100.
        const int light = std::abs((i + 1) % FACETS - FACETS / 2);
        DrawSolid(painter, Polygon({corner(i, 1), corner(i + 1, 1), corner(i + 1, 0.55), corner(i, 0.55)}),
                  color.lighter(72 + light * 16));
        table << corner(i, 0.55);
    }
    DrawSolid(painter, Polygon(table), color.lighter(122));
    DrawSparkle(painter, corner(7, 0.6), radius * 0.45);
}

// The mark's last character is drawn large and whatever stands before it small in the corner:
// "10♥" splits into "10" and "♥". That last character is a single UTF-16 unit, so it cannot be an
// emoji that takes two, and the mark must not be empty. Coordinates are measured from the centre,
// so that the card tilts about its middle.
void DrawCard(QPainter& painter, const Look& look)
{
    painter.translate(120, 120);
    painter.rotate(-8);
    DrawSolid(painter, Box(-76, -106, 152, 212, 16), "#fffdf6");
    painter.fillPath(TextPath(look.mark.chopped(1), TEXT_FONT, {-64, -92, 56, 50}), look.color);
    painter.fillPath(TextPath(look.mark.right(1), "DejaVu Sans", {-48, -22, 106, 106}), look.color);
}

void DrawChip(QPainter& painter, const Look& look)
{
    DrawSolid(painter, Oval(120, 120, 110, 110), look.color);
    // The wide dotted pen makes the blocks along the edge; flat caps keep them square-ended and
    // apart.
    painter.strokePath(Oval(120, 120, 95, 95), QPen(QBrush(Qt::white), 24, Qt::DotLine, Qt::FlatCap));
    DrawSolid(painter, Oval(120, 120, 68, 68), "#fffdf6");
    painter.fillPath(TextPath(look.mark, TEXT_FONT, {72, 90, 96, 60}), look.color);
}

void DrawRing(QPainter& painter, const Look& look)
{
    // The hole is cut out of the path, not painted over, so the middle stays transparent. The gem
    // comes afterwards and covers the top of the band.
    DrawSolid(painter, Oval(120, 152, 80, 80) - Oval(120, 154, 56, 56), GOLD);
    DrawGem(painter, {120, 64}, 60, look.color);
}

void DrawCabinet(QPainter& painter, const Look& look)
{
    DrawSolid(painter, Box(206, 70, 10, 90, 5), "#c9ccd6");
    DrawSolid(painter, Oval(211, 62, 17, 17), "#e03340");
    DrawSolid(painter, Box(20, 14, 184, 206, 40), look.color);
    DrawSolid(painter, StarPath({112, 50}, 26, 12), GOLD);
    DrawSolid(painter, Box(28, 80, 168, 80, 12), GOLD);
    // Three windows, 50 wide and 52 apart, each with the same mark inset by 3 pixels.
    for (const qreal x : {35.0, 87.0, 139.0}) {
        DrawSolid(painter, Box(x, 88, 50, 64, 6), "#fffdf6");
        DrawMark(painter, look, {x + 3, 98, 44, 44});
    }
    DrawSolid(painter, Box(10, 182, 204, 44, 12), look.color.darker(140));
}

void DrawSculpture(QPainter& painter, const Look& look)
{
    // ARGB32 is not premultiplied, so the grey value of a half-transparent pixel is not darkened
    // by its alpha. With 4 bytes per pixel the rows have no padding, and the image can be walked
    // as one span.
    QImage figure = Emoji(look.mark, 176).convertToFormat(QImage::Format_ARGB32);
    // Recolours the emoji like a cast figure: its brightness picks a shade between a dark and a
    // light form of the item's colour, and its alpha is kept, so that the edges stay smooth.
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(figure.bits()), figure.sizeInBytes() / sizeof(QRgb)))
        pixel =
            WithAlpha(Mix(look.color.darker(300), look.color.lighter(130), qGray(pixel) / 255.0), qAlpha(pixel) / 255.0)
                .rgba();
    DrawSolid(painter, Turned(120, 168, 232, {72, 50, 80}), "#5b4a7a");
    painter.drawImage(32, 2, figure);
}

void DrawFramed(QPainter& painter, const Look& look)
{
    DrawSolid(painter, Box(14, 20, 212, 200, 10), GOLD);
    DrawSolid(painter, Box(38, 44, 164, 152, 2), look.color);
    DrawMark(painter, look, {52, 52, 136, 136});
}

void DrawUrn(QPainter& painter, const Look& look)
{
    DrawSolid(painter, Turned(120, 14, 228, {48, 28, 84, 72, 40}), look.color);
    DrawSolid(painter, Box(66, 8, 108, 16, 8), GOLD);
    DrawMark(painter, look, {76, 98, 88, 88});
}

} // namespace

// The collection's name must match a key exactly. Color and mark may be absent, with white and an
// empty text in their place; "Rings" and "Stones" use only the color.
QImage PaintCollectible(const std::string& collection, const Json& item)
{
    static const std::map<std::string, void (*)(QPainter&, const Look&)> painters{
        {"Cards", DrawCard},
        {"Chips", DrawChip},
        {"Rings", DrawRing},
        {"Stones", [](QPainter& painter, const Look& look) { DrawGem(painter, {120, 120}, 114, look.color); }},
        {"Slots", DrawCabinet},
        {"Sculptures", DrawSculpture},
        {"Paintings", DrawFramed},
        {"Vases", DrawUrn},
    };
    const Look look{QColor(item.value("color", "white").c_str()), QString::fromStdString(item.value("mark", ""))};
    if (!painters.contains(collection))
        return Sticker(Emoji(look.mark, SIZE));
    return Sticker(Paint({SIZE, SIZE}, [&](QPainter& painter) { painters.at(collection)(painter, look); }));
}

} // namespace bake::designhome
