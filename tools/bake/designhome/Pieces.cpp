/*
 * Draws the furniture of a room, and the bare room itself, from layered QPainter shapes. PIECES is
 * the way in: it pairs a name and a size with a drawing function, whose coordinates are the units
 * of that size. A Style supplies the colours, the pattern, the ornament and the shape that picks
 * between outlines. Parts are painted from back to front, so later ones hide the joints and loose
 * ends of earlier ones. Some functions return with a clip or a transform still set, so pieces that
 * share a painter need a save and restore around each call.
 */
#include "bake/designhome/Style.h"

namespace bake::designhome {

namespace {

using Shape = Style::Shape;

const QColor LIGHT(255, 226, 140, 210);

QBrush Fabric(const Style& style)
{
    return style.Pattern(WithAlpha(style.accent, 0.42), 56);
}

void DrawShadow(QPainter& painter, qreal x, qreal y, qreal radiusX, qreal radiusY)
{
    // The gradient is made for a circle of radius 100 and squashed together with it, so it fades
    // evenly to the rim of a flat ellipse. Radii of 200 and 22 give scales of 2 and 0.22.
    painter.save();
    painter.translate(x, y);
    painter.scale(radiusX / 100, radiusY / 100);
    painter.fillPath(Oval(0, 0, 100, 100),
                     Radial({}, 100, {QColor(0, 0, 0, 110), QColor(0, 0, 0, 80), QColor(0, 0, 0, 0)}));
    painter.restore();
}

void DrawOrnament(QPainter& painter, const Style& style, qreal x, qreal y, qreal size)
{
    DrawFitted(painter, {x - size / 2, y - size / 2, size, size}, style.ornament);
}

void DrawLeg(QPainter& painter, const Style& style, qreal x, qreal top, qreal bottom)
{
    // Half widths from top to bottom. Two equal values make a straight post 16 wide, while 13 and
    // 6 taper it from 26 to 12.
    const QList<qreal> radii = style.shape == Shape::Square  ? QList<qreal>{8, 8}
                               : style.shape == Shape::Round ? QList<qreal>{13, 6}
                                                             : QList<qreal>{10, 16, 6, 11};
    DrawSolid(painter, Turned(x, top, bottom, radii), style.frame);
}

/// Two side walls, the back wall and the ceiling, papered with `paper`.
void DrawWalls(QPainter& painter, const QColor& color, const QBrush& paper, const QColor& panel, const QColor& trim)
{
    // Paints a wall as seen head on, 600 high. The rails come last because the one from 444 to 460
    // covers the seam between paper and panel at 450.
    const auto drawFlat = [&](qreal width) {
        painter.fillRect(QRectF(0, 0, width, 600), color);
        painter.fillRect(QRectF(0, 0, width, 450), paper);
        painter.fillRect(QRectF(0, 450, width, 150), panel);
        // A frame of 124 with 16 on both sides makes a step of 156, so widths should be multiples
        // of that: 312 holds two frames and 1560 holds ten.
        for (int x = 16; x < width; x += 156)
            painter.strokePath(Box(x, 482, 124, 72, 4), QPen(panel.darker(122), 4));
        for (const QRectF& rail : {QRectF(0, 0, width, 22), QRectF(0, 444, width, 16), QRectF(0, 574, width, 26)})
            painter.fillRect(rail, Vertical(rail, {trim.lighter(125), trim, trim.darker(125)}));
    };
    const auto drawWall = [&](qreal width, const QPolygonF& corners, int shade) {
        QTransform toRoom;
        // Both lists of corners run clockwise from the top left. They must keep the same order, or
        // the wall comes out twisted or mirrored.
        QTransform::quadToQuad(QPolygonF({QPointF(0, 0), {width, 0}, {width, 600}, {0, 600}}), corners, toRoom);
        painter.save();
        // Combines with the transform already on the painter, so a scale set by the caller still
        // holds.
        painter.setTransform(toRoom, true);
        painter.setClipRect(QRectF(0, 0, width, 600));
        drawFlat(width);
        // Darkens the top most and the middle least. A shade of 50 gives alphas of 86, 50 and 64.
        painter.fillRect(QRectF(0, 0, width, 600),
                         Vertical({0, 0, width, 600}, {QColor(20, 0, 30, shade + 36), QColor(20, 0, 30, shade),
                                                       QColor(20, 0, 30, shade + 14)}));
        painter.restore();
    };
    // The walls go over this fill, so what shows of it is the ceiling above them and the area
    // below the back wall.
    painter.fillRect(0, 0, 2000, 800, Mix(color, "#b9b2c0", 0.6));
    // The side walls reach one unit past the edges of the back wall, 221 against 220, so the
    // ceiling colour can't show through the corner. The back wall is painted last and covers the
    // overlap.
    drawWall(312, QPolygonF({QPointF(0, -20), {221, 60}, {221, 660}, {0, 800}}), 50);
    drawWall(312, QPolygonF({QPointF(1779, 60), {2000, -20}, {2000, 800}, {1779, 660}}), 38);
    drawWall(1560, QPolygonF({QPointF(220, 60), {1780, 60}, {1780, 660}, {220, 660}}), 0);
}

/// Paints a flat floor of 1560 x 640 in perspective.
void DrawFloor(QPainter& painter, const std::function<void()>& drawFlat)
{
    QTransform toRoom;
    // The back edge spans 220 to 1780 like the back wall. The front edge is wider than the room,
    // and the slanted side passes x = 0 at about y = 140, the same drop as the foot of the side
    // wall from 660 to 800. Change these corners and those in DrawWalls together.
    QTransform::quadToQuad(QPolygonF({QPointF(0, 0), {1560, 0}, {1560, 640}, {0, 640}}),
                           QPolygonF({QPointF(220, 0), {1780, 0}, {2314, 340}, {-314, 340}}), toRoom);
    // The perspective stays on the painter after the return, and the shading below relies on it
    // too.
    painter.setTransform(toRoom, true);
    drawFlat();
    painter.fillRect(0, 0, 1560, 640,
                     Vertical({0, 0, 1560, 640}, {QColor(20, 0, 30, 96), QColor(20, 0, 30, 14), QColor(20, 0, 30, 0)}));
}

void DrawBoards(QPainter& painter, const QColor& color)
{
    for (int board = 0; board < 20; ++board) {
        // Shifts the joints from board to board. Board 3 starts at -(390 % 320) = -70, so its
        // joints fall at 250 and 570. Starting at or above 0 leaves no gap at the back edge.
        for (int y = -(board * 130 % 320); y < 640; y += 320) {
            // Cut to the floor, so that planks that start above it or run past its end are
            // outlined along its edge.
            const QRect plank = QRect(board * 78, y, 78, 320) & QRect(0, 0, 1560, 640);
            painter.setPen(QPen(color.darker(135), 2));
            // Varies the planks in five steps from 96 to 112, where 100 leaves the colour as it is
            // and less lightens it. As y is above -320, adding 320 keeps the remainder from going
            // negative.
            painter.setBrush(color.darker(96 + (board * 7 + y + 320) % 5 * 4));
            painter.drawRect(plank);
        }
    }
}

void DrawWallpaper(QPainter& painter, const Style& style)
{
    // On a dark wall the accent is the ink unless it is dark as well. In the other cases the main
    // colour is. Lightness runs from 0 to 255.
    const QColor ink =
        style.wall.lightness() < 110 ? style.accent.lightness() < 110 ? style.main : style.accent : style.main;
    DrawWalls(painter, style.wall, style.Pattern(WithAlpha(ink, 0.24), 110), Mix(style.main, style.wall, 0.4),
              style.frame);
}

void DrawTiles(QPainter& painter, const Style& style)
{
    DrawFloor(painter, [&] {
        // Leaves only the lambda, so DrawFloor still lays its shading over the boards.
        if (style.shape == Shape::Square)
            return DrawBoards(painter, style.floor);
        painter.setPen(QPen(style.floor.darker(130), 2));
        // Twelve columns of 130 and five rows of 128 fill the 1560 x 640 floor exactly.
        for (int tile = 0; tile < 12 * 5; ++tile) {
            const QRect square(tile % 12 * 130, tile / 12 * 128, 130, 128);
            // Column plus row, odd for dark: tile 17 is column 5 in row 1, and the sum of 6 makes
            // it light.
            const bool isDark = (tile % 12 + tile / 12) % 2;
            painter.setBrush(isDark ? Mix(style.floor, style.frame, 0.35) : style.floor);
            painter.drawRect(square);
            if (style.shape == Shape::Ornate && !isDark)
                painter.fillPath(StarPath(square.center(), 50, 24, 8), WithAlpha(style.main, 0.5));
        }
    });
}

void DrawCarpet(QPainter& painter, const Style& style)
{
    // Gives the rug's outline drawn in by `inset`, more sideways than in depth because the rug
    // lies flat. An inset of 10 moves the back corners 16 in and 7 down, and the front ones 36 in
    // and 10 up.
    const auto outline = [&](qreal inset) {
        if (style.shape == Shape::Round)
            return Oval(520, 108, 515 - inset * 2.4, 103 - inset);
        return Polygon({{140 + inset * 1.6, 5 + inset * 0.7},
                        {900 - inset * 1.6, 5 + inset * 0.7},
                        {1034 - inset * 3.6, 212 - inset},
                        {6 + inset * 3.6, 212 - inset}});
    };
    QBrush weave = style.Pattern(WithAlpha(style.accent, 0.55), 90);
    // Flattens the pattern to 42 percent of its height, to match the slant of the rug.
    weave.setTransform(QTransform::fromScale(1, 0.42));
    // Three nested outlines, the largest first: a dark rim, an accent band that stays visible
    // between insets 10 and 19, and the woven middle.
    DrawSolid(painter, outline(0), style.main.darker(130));
    painter.fillPath(outline(10), style.accent);
    DrawSolid(painter, outline(19), Mix(style.main, style.wall, 0.25), weave);
}

/// A sofa of three seats, or a chair of one.
void DrawSeat(QPainter& painter, const Style& style, qreal width, qreal height, int seats)
{
    // The seat, arms and legs are measured from the bottom, so extra height goes into the back. It
    // is 202 for the chair and 182 for the sofa.
    const qreal seatTop = height - 128;
    DrawShadow(painter, width / 2, height - 20, width / 2, 20);
    for (const qreal x : {44.0, width - 44})
        DrawLeg(painter, style, x, height - 60, height - 14);

    // Ends at height - 70, behind the base painted below, which hides the lower edge.
    QPainterPath back = Box(36, 40, width - 72, height - 110, style.Radius(80));
    if (style.shape == Shape::Ornate)
        back = back.united(Oval(width / 2, 74, width * 0.27, 62));
    // Stroked before the fill, which covers the inner half, so 10 of the 20 units show around an
    // Ornate back. A pen of width 0 is a one pixel line in Qt.
    painter.strokePath(back, QPen(style.frame, style.shape == Shape::Ornate ? 20 : 0));
    DrawSolid(painter, back, style.main.darker(108), Fabric(style));
    DrawSolid(painter, Box(30, height - 92, width - 60, 44, style.Radius(18)), style.main.darker(125));

    // Leaves 64 on both sides for the arms: (620 - 128) / 3 = 164 for a sofa seat, and 172 for the
    // chair.
    const qreal seatWidth = (width - 128) / seats;
    for (int seat = 0; seat < seats; ++seat)
        DrawSolid(painter, Box(64 + seat * seatWidth, seatTop, seatWidth, 50, style.Radius(24)),
                  style.main.lighter(112), Fabric(style));
    // The arm boxes run from 10 to 64 and mirrored on the right, so they meet the cushions. Their
    // foot, seatTop + 80, is level with that of the base.
    for (const qreal x : {6.0, width - 68}) {
        const QPainterPath arm = Box(x + 4, seatTop - 44, 54, 124, style.Radius(26));
        DrawSolid(painter, style.shape == Shape::Square ? arm : arm.united(Oval(x + 31, seatTop - 26, 33, 30)),
                  style.main);
    }
    // One pillow in the middle for a single seat, and two near the arms for any other count.
    for (const qreal x : seats == 1 ? QList<qreal>{width / 2} : QList<qreal>{132, width - 132}) {
        DrawSolid(painter, Box(x - 48, seatTop - 82, 96, 90, 22), style.accent);
        DrawOrnament(painter, style, x, seatTop - 37, 62);
    }
}

void DrawTable(QPainter& painter, const Style& style)
{
    DrawShadow(painter, 200, 138, 200, 22);
    // The far legs come first. They stand closer together and end higher than the near pair, which
    // gives the table its depth.
    for (const qreal x : {96.0, 304.0})
        DrawLeg(painter, style, x, 50, 124);
    for (const qreal x : {52.0, 348.0})
        DrawLeg(painter, style, x, 60, 148);
    const QPainterPath top =
        style.shape == Shape::Square ? Polygon({{52, 8}, {348, 8}, {392, 66}, {8, 66}}) : Oval(200, 40, 192, 34);
    // The same outline 16 lower, painted first, shows below the top as its thickness.
    DrawSolid(painter, top.translated(0, 16), style.frame.darker(115));
    DrawSolid(painter, top, style.frame.lighter(128));
    // A cloth whose tip at y = 112 hangs over the front edge of either top.
    DrawSolid(painter, Polygon({{150, 8}, {250, 8}, {266, 72}, {200, 112}, {134, 72}}), style.main,
              style.Pattern(WithAlpha(style.accent, 0.6), 34));
}

void DrawVase(QPainter& painter, const Style& style)
{
    // The stems start at y = 100, below the vase's rim at 88, so the vase must be painted after
    // them. The highest bloom comes last and overlaps the other two.
    for (const QPointF bloom : {QPointF(30, 50), QPointF(110, 50), QPointF(70, 28)}) {
        painter.setPen(QPen(QColor("#3d8a45"), 5));
        painter.drawLine({70, 100}, bloom);
        DrawOrnament(painter, style, bloom.x(), bloom.y(), 54);
    }
    const QList<qreal> radii = style.shape == Shape::Square  ? QList<qreal>{26, 20}
                               : style.shape == Shape::Round ? QList<qreal>{15, 34, 20}
                                                             : QList<qreal>{22, 12, 34, 14, 22};
    DrawSolid(painter, Turned(70, 88, 166, radii), style.accent, style.Pattern(WithAlpha(style.main, 0.7), 26));
}

void DrawLamp(QPainter& painter, const Style& style)
{
    DrawShadow(painter, 110, 444, 80, 16);
    // Painted before the stand and the shade, which would otherwise be washed out by the light.
    DrawGlow(painter, {110, 116}, 110, LIGHT);
    // The stand begins inside the shade and ends inside the foot. Both are painted over it and
    // hide its ends.
    DrawSolid(
        painter,
        Turned(110, 130, 430, style.shape == Shape::Ornate ? QList<qreal>{5, 13, 5, 5, 15, 5, 12} : QList<qreal>{6, 6}),
        style.frame);
    DrawSolid(painter, Turned(110, 416, 446, {10, 52}), style.frame);
    const QList<qreal> radii = style.shape == Shape::Square  ? QList<qreal>{66, 66}
                               : style.shape == Shape::Round ? QList<qreal>{26, 70, 80}
                                                             : QList<qreal>{34, 44, 86};
    DrawSolid(painter, Turned(110, 24, 140, radii), style.main.lighter(128),
              style.Pattern(WithAlpha(style.accent, 0.6), 40));
    // Follows the lowest half width of the shade with 2 to spare: 80 gives a band from 28 to 192.
    // It covers the shade's lower edge at 140.
    DrawSolid(painter, Box(110 - radii.last() - 2, 134, 2 * radii.last() + 4, 12, 6), style.accent);
}

void DrawCurtain(QPainter& painter, const Style& style)
{
    // The second transform maps x to 460 - x, so one drape drawn on the left also serves as its
    // mirror image on the right.
    for (const QTransform& side : {QTransform(), QTransform(-1, 0, 0, 1, 460, 0)}) {
        QPainterPath drape({24, 24});
        // A Square drape hangs almost straight, from 124 to 120. The others narrow from 190 to 76
        // at y = 316, where the tie is.
        drape.lineTo(style.shape == Shape::Square ? 124 : 190, 24);
        drape.quadTo(style.shape == Shape::Square ? QPointF(122, 200) : QPointF(176, 230),
                     {style.shape == Shape::Square ? 120.0 : 76.0, 316});
        drape.quadTo(116, 400, 122, 510);
        drape.lineTo(20, 510);
        drape.closeSubpath();
        painter.save();
        painter.setTransform(side, true);
        DrawSolid(painter, drape, style.main, Fabric(style));
        // Keeps the fold stripes, which are plain rectangles, inside the curved drape.
        painter.setClipPath(drape);
        for (int x = 40; x < 190; x += 34)
            painter.fillRect(x, 24, 10, 490, QColor(20, 0, 30, 36));
        // The tie reaches past both edges of the drape, so the clip has to go first.
        painter.setClipping(false);
        if (style.shape != Shape::Square)
            DrawSolid(painter, Box(16, 304, 70, 22, 11), style.accent);
        painter.restore();
    }
    // The shape is part of the loop's condition, so other shapes get no swags. Centres 138 apart
    // with half widths of 72 overlap by 6, and the box cuts them off flat at the rod.
    for (int swag = 0; style.shape == Shape::Ornate && swag < 3; ++swag)
        DrawSolid(painter, Oval(92 + swag * 138, 24, 72, 58) & Box(0, 24, 460, 100, 0), style.accent);
    DrawSolid(painter, Box(12, 14, 436, 14, 7).united(Oval(14, 21, 12, 12)).united(Oval(446, 21, 12, 12)), style.frame);
}

void DrawFireplace(QPainter& painter, const Style& style)
{
    const QColor stone = Mix(style.wall, "#f2ece2", 0.55);
    DrawSolid(painter, Box(30, 76, 340, 250, 4), stone, style.Pattern(WithAlpha(style.main, 0.3), 50));
    // The rounded box runs on to 406 and is cut at 326, which leaves an arch with a flat floor.
    const QPainterPath hearth = Box(96, 146, 208, 260, style.Radius(100)) & Box(0, 0, 400, 326, 0);
    // The fill that follows covers the inner half of this stroke, so 10 units of surround remain.
    painter.strokePath(hearth, QPen(style.frame, 20));
    painter.fillPath(hearth, Radial({200, 310}, 170, {"#c4480f", "#3a1410", "#170a10"}));
    DrawFitted(painter, {134, 180, 132, 132}, Emoji("🔥", 136));
    DrawSolid(painter, Box(130, 298, 140, 22, 11), "#5a3018");
    for (const qreal x : {28.0, 330.0})
        DrawSolid(painter, Box(x, 84, 42, 242, style.Radius(16)), style.main);
    // The mantel covers the tops of the columns, and the slab after it covers their feet.
    DrawSolid(painter, Box(6, 62, 388, 30, style.Radius(14)), style.frame);
    DrawSolid(painter, Polygon({{22, 322}, {378, 322}, {396, 354}, {4, 354}}), stone.darker(118));
    for (const qreal x : {62.0, 338.0})
        DrawOrnament(painter, style, x, 34, 62);
}

void DrawClock(QPainter& painter, const Style& style)
{
    const QPointF centre(90, 90);
    DrawSolid(painter,
              style.shape == Shape::Square  ? Box(14, 14, 152, 152, 14)
              : style.shape == Shape::Round ? Oval(90, 90, 82, 82)
                                            : StarPath(centre, 88, 68, 14),
              style.main);
    DrawSolid(painter, Oval(90, 90, 66, 66), style.frame);
    painter.fillPath(Oval(90, 90, 57, 57), QColor("#fffaf0"));
    DrawOrnament(painter, style, 90, 118, 34);
    // Marks and hands are drawn around the origin. The painter stays moved afterwards, so anything
    // in the piece's own units belongs above this line.
    painter.translate(centre);
    // Twelve turns of 30 degrees end upright again, so the hands below need no turn back. The
    // marks at 12, 3, 6 and 9 are longer.
    for (int hour = 0; hour < 12; ++hour, painter.rotate(30))
        painter.fillPath(Oval(0, -49, 3, hour % 3 ? 3 : 5), QColor("#3a3040"));
    painter.setPen(QPen(QColor("#2a2030"), 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPolyline(QPolygonF({QPointF(-24, -16), {0, 0}, {32, -26}}));
}

void DrawPainting(QPainter& painter, const Style& style)
{
    const QRectF canvas(32, 28, 296, 154);
    painter.fillPath(Box(12, 14, 344, 194, style.Radius(30)), QColor(0, 0, 0, 60));
    DrawSolid(painter, Box(8, 4, 344, 200, style.Radius(30)), style.frame);
    // The hills are ovals larger than the canvas and rely on this clip. It stays on to the end, so
    // the final stroke shows only its inner 4 units.
    painter.setClipRect(canvas);
    painter.fillRect(canvas, Vertical(canvas, {Mix(style.main, Qt::white, 0.45), Mix(style.accent, Qt::white, 0.55)}));
    DrawRays(painter, canvas.center(), 200, 12, QColor(255, 255, 255, 150));
    painter.fillPath(Oval(90, 210, 150, 66), style.main);
    painter.fillPath(Oval(280, 216, 150, 62), style.main.darker(125));
    DrawOrnament(painter, style, 180, 100, 116);
    painter.strokePath(Box(32, 28, 296, 154, 0), QPen(style.accent, 8));
}

void DrawChandelier(QPainter& painter, const Style& style)
{
    DrawSolid(painter, Turned(170, 22, 40, {36, 8}).united(Box(166, 30, 8, 90, 0)), style.frame);
    for (const qreal x : {50.0, 290.0, 110.0, 230.0}) {
        // The outer lights are 120 from the middle and sit at 104, the inner ones are 60 away and
        // sit at 122.
        const qreal y = std::abs(x - 170) > 100 ? 104 : 122;
        QPainterPath arm({170, 112});
        // The polygon starts a subpath of its own at (170, 70), so a Square arm leaves the rod
        // there and turns down at a right angle.
        if (style.shape == Shape::Square)
            arm.addPolygon(QPolygonF({QPointF(170, 70), {x, 70}, {x, y}}));
        else
            arm.cubicTo(170, 170, x, y + 64, x, y + 12);
        painter.strokePath(arm, QPen(style.frame, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        DrawGlow(painter, {x, y}, 50, LIGHT);
        DrawSolid(
            painter,
            Turned(x, y - 24, y + 14, style.shape == Shape::Ornate ? QList<qreal>{3, 16, 8, 20} : QList<qreal>{13, 25}),
            style.main.lighter(135));
    }
    // Hides the start of the curved arms at (170, 112) and the end of the rod at 120.
    DrawSolid(painter, Oval(170, 116, 18, 18), style.accent);
    DrawOrnament(painter, style, 170, 164, 52);
}

} // namespace

// A size has to change together with the coordinates in its function; Chair and Sofa repeat theirs
// in the call. The lambdas capture nothing, which lets them serve as plain function pointers. The
// array's length is fixed, so a new piece also changes the count here and in the header.
const std::array<Piece, 13> PIECES{{
    {"Painting", {360, 210}, DrawPainting},
    {"Chandelier", {340, 200}, DrawChandelier},
    {"Fireplace", {400, 360}, DrawFireplace},
    {"Wallpaper", {2000, 800}, DrawWallpaper},
    {"Clock", {180, 180}, DrawClock},
    {"Chair", {300, 330}, [](QPainter& painter, const Style& style) { DrawSeat(painter, style, 300, 330, 1); }},
    {"Sofa", {620, 310}, [](QPainter& painter, const Style& style) { DrawSeat(painter, style, 620, 310, 3); }},
    {"Curtain", {460, 520}, DrawCurtain},
    {"Lamp", {220, 460}, DrawLamp},
    {"Carpet", {1040, 220}, DrawCarpet},
    {"Tiles", {2000, 340}, DrawTiles},
    {"Table", {400, 160}, DrawTable},
    {"Vase", {140, 170}, DrawVase},
}};

void DrawBareWalls(QPainter& painter)
{
    // An empty brush paints nothing, so the plain wall colour shows where the paper would be.
    DrawWalls(painter, "#ddd3c6", Qt::NoBrush, "#d0c5b6", "#efe9df");
}

void DrawBareFloor(QPainter& painter)
{
    DrawFloor(painter, [&] { DrawBoards(painter, "#b5a794"); });
}

void DrawWindow(QPainter& painter)
{
    const QRectF glass(20, 20, 280, 340);
    DrawSolid(painter, Box(2, 2, 316, 376, 6), "#f7f3ea");
    // The hills and the glow reach beyond the glass, down to y = 480, and are cut here.
    painter.setClipRect(glass);
    painter.fillRect(glass, Vertical(glass, {"#56b4f5", "#bfe6ff", "#fff1cf"}));
    DrawGlow(painter, {220, 100}, 110, QColor(255, 250, 200));
    painter.fillPath(Oval(110, 120, 54, 18).united(Oval(120, 104, 28, 20)), Qt::white);
    painter.fillPath(Oval(240, 370, 170, 90), QColor("#7cc576"));
    painter.fillPath(Oval(60, 390, 170, 90), QColor("#56a95c"));
    painter.setClipping(false);
    painter.fillRect(154, 20, 12, 340, QColor("#f7f3ea"));
    painter.fillRect(20, 170, 280, 12, QColor("#f7f3ea"));
}

} // namespace bake::designhome
