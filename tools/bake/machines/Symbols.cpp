/*
 * Paints the pictures that land on the reels, along with tokens, prizes, blurred copies and the
 * tall wild. PaintSymbol picks a painter by the symbol's name: pictures for the high symbols,
 * letters for the cards, and a shape with a figure and a word for the special ones. Most of them
 * share DrawSetting for the gold-rimmed shape and build up in layers, so later strokes hide the
 * edges of earlier ones.
 */
#include "bake/machines/Machine.h"

namespace bake::machines {

namespace {

constexpr QSize SIZE(256, 256);
constexpr QPointF CENTRE(128, 126);
const QColor GOLD_EDGE("#7a3b04");
const QList<QColor> GOLD_LETTERS{"#ffffff", "#ffe26a", "#ffb01f"};

/// A shape in a gold rim, filled with a lit colour.
void DrawSetting(QPainter& painter, const QPainterPath& shape, const QColor& color)
{
    const QRectF bounds = shape.boundingRect();
    // This dark stroke reaches 8 outside the shape and is moved down by 4, while the gold rim
    // reaches 5.5. What remains visible is 6.5 below and nothing above, which reads as thickness.
    painter.strokePath(shape.translated(0, 4), QPen(GOLD_EDGE, 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(shape,
                     Radial(bounds.center(), bounds.height() * 0.62, {color.lighter(165), color, color.darker(190)}));
    // The clip holds the rays inside the shape and has to be lifted before the rim, or the rim's
    // outer half would be cut off.
    painter.save();
    painter.setClipPath(shape);
    DrawRays(painter, bounds.center(), bounds.height() * 0.7, 12, QColor(255, 255, 255, 110));
    painter.restore();
    painter.strokePath(shape, QPen(Gold(bounds), 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A square whose corner radius is half its side is a circle. Disc(108) fills the same bounds as
// the rounded square of the top symbol.
QPainterPath Disc(qreal radius)
{
    return Rounded({CENTRE - QPointF(radius, radius), QSizeF(radius, radius) * 2}, radius);
}

// The rank runs from 0, the highest paying, to 4. The top two get a setting, a square and a disc;
// the others have only a glow and a larger figure to fill the space.
QImage PaintPicture(const Machine& machine, int rank)
{
    return Paint(SIZE, [&](QPainter& painter) {
        if (rank == 0)
            DrawSetting(painter, Rounded({20, 18, 216, 216}, 40), machine.scene.sky[1]);
        else if (rank == 1)
            DrawSetting(painter, Disc(108), machine.frame[1].lighter(140));
        else
            DrawGlow(painter, CENTRE, 126, WithAlpha(machine.accent, 0.55));
        DrawFigure(painter, machine.symbols[rank], CENTRE + QPointF(0, 4), rank < 2 ? 228 : 256);
    });
}

// The rank runs from 0 for the ace to 4 for the ten, and at() throws for anything else. The letter
// is stroked twice before it is filled, first in ink and then in gold, each stroke narrower than
// the last.
QImage PaintCard(const Machine& machine, int rank)
{
    const std::array<QString, 5> letters{"A", "K", "Q", "J", "10"};
    const std::array<QColor, 5> colors{"#f5333f", "#ff9d14", "#c44dff", "#2a9bff", "#35c947"};
    const QColor color = colors.at(rank);
    const QPainterPath letter = TextPath(letters.at(rank), machine.face, {44, 54, 168, 142});
    const QRectF bounds = letter.boundingRect();
    return Paint(SIZE, [&](QPainter& painter) {
        // The gold gradient is stretched by 14 above and below because the rim reaches 12 beyond
        // the letter.
        const QPen rim(Gold(bounds.adjusted(0, -14, 0, 14)), 24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.strokePath(letter.translated(0, 6),
                           QPen(machine.Ink(), 28, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.strokePath(letter, rim);
        DrawEmbossed(painter, letter, Vertical(bounds, {color.lighter(160), color, color.darker(125)}),
                     color.darker(260), 5);
        DrawSparkle(painter, bounds.topLeft() + QPointF(bounds.width() * 0.3, 4), 20);
    });
}

QImage PaintSpecial(const QPainterPath& shape, const QColor& color, const QString& emoji, const QString& word)
{
    return Paint(SIZE, [&](QPainter& painter) {
        DrawSetting(painter, shape, color);
        DrawFigure(painter, emoji, CENTRE - QPointF(0, 20), 188);
        // Drawn last since it lies across the lower part of the figure. It uses the display font
        // and not the machine's own face.
        DrawWord(painter, word, DISPLAY_FONT, {14, 172, 228, 62}, GOLD_LETTERS, color.darker(260));
    });
}

} // namespace

QImage PaintToken(const Machine& machine, const QString& emoji)
{
    return Paint(SIZE, [&](QPainter& painter) {
        DrawSetting(painter, StarPath(CENTRE, 114, 100, 16), machine.frame[0]);
        DrawFigure(painter, emoji, CENTRE + QPointF(0, 3), 184);
    });
}

QImage PaintPrize(const QString& emoji, const QString& word, const QColor& color)
{
    return PaintSpecial(StarPath(CENTRE, 116, 88, 8), color, emoji, word);
}

QImage PaintSymbol(const Machine& machine, std::string_view symbol)
{
    constexpr std::array<std::string_view, 10> PAYING{"diamond", "seven", "star", "lemon", "apple",
                                                      "a",       "k",     "q",    "j",     "ten"};
    // A cumulative machine collects its kings.
    if (symbol == "cumulative" || (symbol == "k" && machine.kind == "Cumulative"))
        return PaintToken(machine, machine.token);
    // The position in the list is the rank, and a name that isn't found gives 10 and falls
    // through. "lemon" is 3 and becomes a picture; "q" is 7 and becomes card 2, the Q.
    if (const int rank = static_cast<int>(std::ranges::find(PAYING, symbol) - PAYING.begin()); rank < 10)
        return rank < 5 ? PaintPicture(machine, rank) : PaintCard(machine, rank - 5);
    if (symbol == "wild")
        return PaintSpecial(Rounded({16, 14, 224, 224}, 30), "#e5258f", machine.host, "WILD");
    if (symbol == "bonus")
        return PaintSpecial(StarPath(CENTRE, 116, 102, 14), "#22a83a", machine.bonus, "BONUS");
    if (symbol == "scatter")
        return PaintSpecial(Disc(110), "#1f74e8", machine.scatter, "SCATTER");
    // The jackpot names end up here, with the name itself in capitals as the word on the picture.
    const QColor color(symbol == "mega" ? "#e8283a" : symbol == "major" ? "#9a3ae8" : "#14a8b8");
    return PaintPrize("🏆", QString::fromUtf8(symbol).toUpper(), color);
}

// Averages nine copies of the half-size symbol, shifted from 8 pixels up to 8 pixels down in steps
// of 2.
QImage PaintMotionBlur(const QImage& symbol)
{
    constexpr int COPIES = 9;
    const QImage small = symbol.scaled(SIZE / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return Paint(small.size(), [&](QPainter& painter) {
        // Adding the copies brings a solid area back to about full opacity. Painted normally, nine
        // layers at one ninth would reach only about 65 percent.
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        painter.setOpacity(1.0 / COPIES);
        for (int copy = 0; copy < COPIES; ++copy)
            painter.drawImage(0, (copy - COPIES / 2) * 2, small);
    });
}

QImage PaintTallWild(const Machine& machine)
{
    // A reel whose wild lies in its top or bottom row shows only one third of this, with the rest beyond the window:
    // each third has to read as a wild on its own, so the word stands at both ends and the host in the middle.
    constexpr qreal THIRD = 240;
    return Paint({256, 720}, [&](QPainter& painter) {
        DrawSetting(painter, Rounded({12, 12, 232, 692}, 30), "#e5258f");
        DrawFigure(painter, machine.host, {128, THIRD * 1.5}, 230);
        // The middles of the top and bottom thirds are 120 and 600; the host is centred at 360.
        for (const qreal middle : {THIRD * 0.5, THIRD * 2.5}) {
            DrawWord(painter, "WILD", DISPLAY_FONT, QRectF(14, middle - 40, 228, 80), GOLD_LETTERS, "#5c0a3c");
            DrawSparkle(painter, {54, middle - 58}, 16);
            DrawSparkle(painter, {206, middle + 52}, 12);
        }
    });
}

} // namespace bake::machines
