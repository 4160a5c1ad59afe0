/*
 * Paints the pictures of a slot machine from its Machine description: the frame, the reels, a
 * plate, a round portrait and a tile. The frame and the reels share one layout in reference units,
 * in which the frame's window is the 1600 x 900 of the reels. The others are laid out directly in
 * pixels. Scenes and figures are clipped to their outline first, and gold rims are stroked
 * afterwards to cover the cut edges.
 */
#include "bake/machines/Machine.h"

namespace bake::machines {

namespace {

/// The cabinet is laid out in reference units, and painted at this many pixels each.
constexpr qreal DENSITY = 0.75;
const QList<QColor> WHITE_TO_GOLD{"#ffffff", "#ffe26a", "#ffb01f"};

void DrawBulbs(QPainter& painter, const QPainterPath& track, int count, qreal radius, const QColor& color)
{
    for (int i = 0; i < count; ++i) {
        // Percent doesn't advance evenly along curves, so the distance is converted first to space
        // the bulbs evenly. As i / count stays below 1, a closed track gets no second bulb at its
        // start.
        const QPointF bulb = track.pointAtPercent(track.percentAtLength(track.length() * i / count));
        DrawGlow(painter, bulb, radius * 2.4, WithAlpha(color, 0.8));
        painter.setBrush(Radial(bulb, radius, {Qt::white, Qt::white, color, color.darker(150)}));
        painter.drawEllipse(bulb, radius, radius);
    }
}

QString InFace(const Machine& machine, const QString& text)
{
    // Only the script face keeps the case of the text. Titles pass through here both on the crest
    // and on the tile.
    return machine.face == SCRIPT_FONT ? text : text.toUpper();
}

void DrawCrest(QPainter& painter, const Machine& machine, bool freeSpins)
{
    const QRectF plate(560, 8, 680, 92);
    DrawEmbossed(painter, Rounded(plate, 46), Gold(plate), "#7a3b04", 4);
    // Inset by 8 with the corner radius reduced by 8 as well, from 46 to 38, which keeps the gold
    // rim equally wide all round.
    painter.fillPath(Rounded(plate.adjusted(8, 8, -8, -8), 38), Vertical(plate, {machine.frame[1], machine.Ink()}));
    DrawWord(painter, freeSpins ? "FREE SPINS" : InFace(machine, machine.title.join(' ')),
             freeSpins ? DISPLAY_FONT : machine.face, plate.adjusted(50, 18, -50, -20),
             freeSpins ? WHITE_TO_GOLD : machine.logo, machine.Ink().darker(150));
}

} // namespace

QImage PaintFrame(const Machine& machine, bool freeSpins)
{
    const QRectF window(100, 100, 1600, 900);
    // Outlines parallel to the window: growing by 34 also takes the corner radius from 24 to 58.
    // They are only stroked, never filled, so the window stays open for the reels.
    const auto around = [&](qreal by) { return Rounded(window.adjusted(-by, -by, by, by), 24 + by); };
    const QList<QColor> body = freeSpins ? QList<QColor>{"#ff5ac0", "#8c14a8"} : machine.frame;
    return Paint(QSize(1800, 1100) * DENSITY, [&](QPainter& painter) {
        painter.scale(DENSITY, DENSITY);
        painter.strokePath(around(36).translated(0, 12), QPen(QColor(10, 2, 28, 120), 76));
        // A pen of 64 centred at 34 covers 2 to 66, and the gold lines below run along exactly
        // those two edges. Change the three numbers together.
        painter.strokePath(around(34), QPen(Vertical(window, {body[0], Mix(body[0], body[1], 0.55), body[1]}), 64));
        painter.strokePath(around(54), QPen(QColor(255, 255, 255, 46), 12));
        for (const qreal by : {2, 66}) {
            // The ink is 18 wide under 11 of gold, so 3.5 units of it show on both sides.
            painter.strokePath(around(by), QPen(machine.Ink(), 18));
            painter.strokePath(around(by), QPen(Gold(window), 11));
        }
        DrawBulbs(painter, around(34), freeSpins ? 84 : 56, 11, freeSpins ? QColor("#ffe26a") : machine.accent);
        // The corners mirror each other, as 1722 is 1800 - 78. They come after the bulbs and cover
        // those underneath.
        for (const auto& [x, tilt] : {std::pair{78, -12}, {1722, 12}}) {
            DrawFigure(painter, machine.scatter, QPointF(x, 78), 150, tilt);
            DrawFigure(painter, machine.bonus, QPointF(x, 1018), 150, tilt);
        }
        // Every other kind has its feature's message or bar on this edge.
        if (machine.kind == "Normal" || machine.kind == "ProgressiveJackpot")
            DrawCrest(painter, machine, freeSpins);
    });
}

QImage PaintReels(const Machine& machine)
{
    const QRectF window(0, 0, 1600, 900);
    return Paint((window.size() * DENSITY).toSize(), [&](QPainter& painter) {
        painter.scale(DENSITY, DENSITY);
        const QColor light = machine.reels[0];
        painter.fillRect(window, Vertical(window, {machine.reels[1], light, light, light, machine.reels[1]}));
        for (int reel = 0; reel < 5; ++reel) {
            // Darkens both sides of a reel so that it looks rounded. The shade fades out over 14
            // percent, about 45 units, and keeps its own hue down to alpha 0.
            QLinearGradient drum(reel * 320, 0, reel * 320 + 320, 0);
            const QColor shade = WithAlpha(machine.reels[1].darker(150), 0.55);
            drum.setStops({{0, shade}, {0.14, WithAlpha(shade, 0)}, {0.86, WithAlpha(shade, 0)}, {1, shade}});
            painter.fillRect(QRectF(reel * 320, 0, 320, 900), drum);
        }
        // Starts at 1 because the lines go between the reels: four of them, centred on the joints,
        // the first from 317 to 323.
        for (int reel = 1; reel < 5; ++reel)
            painter.fillRect(QRectF(reel * 320 - 3, 0, 6, 900), Gold(window));
    });
}

QImage PaintPlate(const QSize& size, const QList<QColor>& fill)
{
    return Paint(size, [&](QPainter& painter) {
        // The outline is 7 wide and reaches 3.5 beyond the shape, so the inset of 4 keeps it
        // inside the picture.
        const QRectF area = QRectF({}, size).adjusted(4, 4, -4, -4);
        const QPainterPath shape = Rounded(area, area.height() / 2);
        painter.fillPath(shape, Vertical(area, fill));
        painter.strokePath(shape, QPen(Gold(area), 7));
    });
}

QImage PaintPortrait(const Machine& machine)
{
    return Paint({448, 448}, [&](QPainter& painter) {
        const QRectF disc(22, 22, 404, 404);
        const QPainterPath ring = Rounded(disc, 202);
        painter.strokePath(ring.translated(0, 5), QPen(QColor("#7a3b04"), 28));
        // A radius of 202 on a square of 404 makes a circle. The host is 440 high, centred at 284,
        // and is cut off by it at the bottom.
        painter.setClipPath(ring);
        painter.drawImage(disc, PaintScene(machine.scene, disc.size().toSize(), false));
        DrawGlow(painter, disc.center(), 230, QColor(255, 255, 255, 150));
        DrawFigure(painter, machine.host, {224, 284}, 440);
        // The symbol overlaps the ring, so the clip must be off before both are painted.
        painter.setClipping(false);
        painter.strokePath(ring, QPen(Gold(disc), 22));
        DrawFigure(painter, machine.symbols[0], {368, 366}, 150, 10);
    });
}

QImage PaintTile(const Machine& machine)
{
    return Paint({560, 490}, [&](QPainter& painter) {
        const QRectF card(14, 12, 532, 456);
        const QPainterPath shape = Rounded(card, 48);
        painter.strokePath(shape.translated(0, 7), QPen(QColor(10, 2, 28, 170), 24));
        painter.setClipPath(shape);
        painter.drawImage(card, PaintScene(machine.scene, card.size().toSize(), false));
        DrawGlow(painter, {280, 180}, 230, WithAlpha(machine.accent.lighter(130), 0.8));
        // The tile needs at least two symbols and two title words. The host comes after the
        // symbols and stands in front of them.
        DrawFigure(painter, machine.symbols[0], {108, 215}, 180, -14);
        DrawFigure(painter, machine.symbols[1], {452, 215}, 180, 14);
        DrawFigure(painter, machine.host, {280, 180}, 320);
        const QRectF foot(0, 250, 560, 220);
        // Darkens the scene towards the bottom so that the title stands out. It is painted while
        // the clip is on, which rounds its lower corners.
        painter.fillRect(foot, Vertical(foot, {WithAlpha(machine.Ink(), 0), WithAlpha(machine.Ink(), 0.7)}));
        painter.setClipping(false);
        painter.strokePath(shape, QPen(machine.Ink(), 20));
        painter.strokePath(shape, QPen(Gold(card), 13));

        DrawWord(painter, InFace(machine, machine.title[0]), machine.face, {80, 272, 400, 76},
                 {Qt::white, machine.logo[0]}, machine.Ink());
        DrawWord(painter, InFace(machine, machine.title[1]), machine.face, {52, 350, 456, 92}, machine.logo,
                 machine.Ink());
        DrawSparkle(painter, {62, 52}, 34);
    });
}

} // namespace bake::machines
