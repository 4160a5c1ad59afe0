// The pictures of the store, the briefcases and the daily wheel.

#include "bake/Recipes.h"
#include "bake/app/Money.h"

namespace bake {

namespace {

/// From the highlight down to the edge.
struct Finish {
    // Becomes part of the file names of cases and crowns. Finishes made on the spot for boosters
    // and tags leave it empty, as no file is named after them.
    const char* name;
    QColor light, body, dark, edge;

    // The gradient is laid over the given area, not over the shape that is filled with it. An area
    // larger than the shape therefore shows only a part of the colours.
    QBrush Over(const QRectF& area) const { return Vertical(area, {light, body, dark}); }
};

const Finish BRONZE{"bronze", "#ffd2a1", "#e08a3c", "#a3521a", "#54240a"};
const Finish SILVER{"silver", "#ffffff", "#c4cdea", "#8490bd", "#363d66"};
const Finish GOLD{"gold", "#fff6b8", "#ffc933", "#e08a0c", "#7d3f04"};
// DrawFront and TrimOf recognise this finish by its address, not by its name or colours. Pass it
// by reference: a copy would get a star instead of the question mark, and a leather trim instead
// of gold.
const Finish MYSTERY{"mystery", "#ffa6e4", "#d63fd0", "#7a1fb0", "#35085c"};
const Finish WOOD{"wood", "#c9473f", "#9c2230", "#67122a", "#330816"};

QPainterPath Rounded(const QRectF& area, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(area, radius, radius);
    return path;
}

// A radius of half the side turns a square area into a disc, which is how the medals, pearls and
// locks are made. For example, 340 x 340 with a radius of 170 is a circle.
void DrawPlate(QPainter& painter, const QRectF& area, qreal radius, const Finish& finish, qreal edge = 7)
{
    DrawEmbossed(painter, Rounded(area, radius), finish.Over(area), finish.edge, edge);
}

void DrawText(QPainter& painter, const QString& text, const QRectF& area, const QColor& edge,
              const QBrush& fill = Qt::white)
{
    // The edge grows with the text: an area 112 high gets one 11.2 wide.
    DrawEmbossed(painter, TextPath(text, DISPLAY_FONT, area), fill, edge, area.height() * 0.1);
}

/// A mound of coins, `rows` high, that stands on `foot`.
void DrawHeap(QPainter& painter, QPointF foot, qreal width, int rows, qreal radius)
{
    // The top row is painted first, so that each lower row stands in front of the one above it.
    for (int row = rows - 1; row >= 0; --row) {
        // The bottom row has the full width and the rows narrow evenly upwards. With a width of
        // 340, 3 rows and a radius of 68, the spans are 340, 227 and 113, which hold 3, 2 and 1
        // coins.
        const qreal span = width * (rows - row) / rows;
        // Coins stand 1.35 radii apart or a little more, so neighbours overlap. The minimum of one
        // keeps a narrow top row from vanishing.
        const int count = std::max(1, static_cast<int>(span / (radius * 1.35)));
        for (int i = 0; i < count; ++i) {
            // Paints from both ends towards the middle, so that the middle coin lies on top. Five
            // coins are painted in the order 0, 4, 1, 3, 2.
            const int shuffled = (i % 2 ? count - 1 - i / 2 : i / 2);
            const qreal x = (shuffled + 0.5) / count * span - span / 2;
            // Each row rises by 0.85 of a radius. The remainder lifts a coin by 0 to 4 further
            // steps of 0.08 radii, which looks irregular but comes out the same in every bake, as
            // a random number would not.
            DrawCoin(painter, foot + QPointF(x, -row * radius * 0.85 - (i * 7 + row * 3) % 5 * radius * 0.08), radius);
        }
    }
}

/// The front of a case or a chest, with two straps and a lock.
void DrawFront(QPainter& painter, const QRectF& body, const Finish& finish, const Finish& trim)
{
    // One unit is a hundredth of the width, 6.4 for a body 640 wide. Straps, lock and edges are
    // measured in it, so they keep their proportions on the tall closed case and on the low open
    // one.
    const qreal unit = body.width() / 100;
    DrawPlate(painter, body, unit * 7, finish, unit * 1.3);
    // A gloss on the upper 38 percent of the body. Its gradient still spans the whole body, so the
    // white fades with the body's height and not with that of the gloss.
    painter.fillPath(Rounded(body.adjusted(unit * 3, unit * 2, -unit * 3, -body.height() * 0.62), unit * 5),
                     Vertical(body, {QColor(255, 255, 255, 110), Qt::transparent, Qt::transparent}));
    // Left edges in units. With straps 10 wide, 14 and 76 leave the same 14 units free on either
    // side. The straps also stick out one unit above and below the body.
    for (const qreal x : {14.0, 76.0}) {
        const QRectF strap(body.left() + x * unit, body.top() - unit, unit * 10, body.height() + unit * 2);
        DrawPlate(painter, strap, unit * 2, trim, unit * 0.7);
        painter.setBrush(trim.light);
        for (const qreal y : {0.16, 0.84})
            painter.drawEllipse(QPointF(strap.center().x(), strap.top() + strap.height() * y), unit * 1.7, unit * 1.7);
    }
    const QPointF centre = body.center();
    DrawPlate(painter, QRectF(centre - QPointF(15, 15) * unit, QSizeF(30, 30) * unit), unit * 15, trim, unit);
    // Only the address tells the mystery case apart here, so the finish must be the constant
    // itself.
    const QPainterPath emblem =
        &finish == &MYSTERY
            ? TextPath("?", DISPLAY_FONT, QRectF(centre - QPointF(10, 10) * unit, QSizeF(20, 20) * unit))
            : StarPath(centre, unit * 11.5, unit * 5.6);
    DrawEmbossed(painter, emblem, Vertical(emblem.boundingRect(), {Qt::white, finish.light, finish.body}), trim.edge,
                 unit * 0.6);
}

// The wooden chest and the mystery case get golden fittings, the metal cases leather ones. The
// leather is static because a reference to it is returned and must outlive the call.
const Finish& TrimOf(const Finish& finish)
{
    static const Finish LEATHER{"leather", "#8f62ee", "#5a2bc0", "#3a1590", "#1b0942"};
    return &finish == &MYSTERY || &finish == &WOOD ? GOLD : LEATHER;
}

QImage ClosedCase(const Finish& finish)
{
    return Paint({720, 620}, [&](QPainter& painter) {
        const QRectF handle(240, 40, 240, 170);
        // Cutting a smaller shape out of the handle leaves an arch. The cut reaches down to the
        // handle's bottom, and the plate painted next covers the two ends, which reach y = 210
        // while the plate starts at 132.
        DrawEmbossed(painter, Rounded(handle, 64) - Rounded(handle.adjusted(44, 44, -44, 0), 26),
                     TrimOf(finish).Over(handle), TrimOf(finish).edge, 7);
        DrawPlate(painter, {62, 132, 596, 120}, 40, finish);
        DrawFront(painter, {40, 176, 640, 400}, finish, TrimOf(finish));
        DrawSparkle(painter, {92, 190}, 62);
        DrawSparkle(painter, {640, 500}, 40);
    });
}

/// An open case or chest, brimming with coins, in a 720 x 620 picture.
void DrawOpenCase(QPainter& painter, const Finish& finish)
{
    // Painted from back to front: lid, lining, light, coins and then the front. The lowest coins
    // are centred at about y = 330 with a radius of 44, so the front, whose top is at 336, must
    // come last to hide their lower halves.
    const QRectF lid(76, 24, 568, 330);
    DrawPlate(painter, lid, 50, finish);
    // The lining stays clear of the lid's left, right and top edges, which leaves a rim there. At
    // the bottom the front covers it.
    painter.fillPath(Rounded(lid.adjusted(34, 32, -34, 0), 28), Vertical(lid, {"#3a0a3e", "#b3236e"}));
    DrawRays(painter, {360, 320}, 330, 16, QColor(255, 240, 160, 170));
    DrawGlow(painter, {360, 310}, 290, QColor(255, 236, 150, 240));
    DrawHeap(painter, {360, 330}, 580, 4, 44);
    DrawFront(painter, {40, 336, 640, 240}, finish, TrimOf(finish));
    DrawSparkle(painter, {190, 190}, 54);
    DrawSparkle(painter, {540, 150}, 40);
}

QImage OpenCase(const Finish& finish)
{
    return Paint({720, 620}, [&](QPainter& painter) { DrawOpenCase(painter, finish); });
}

/// The six packs of coins, each richer than the last.
QImage CoinPack(int size)
{
    return Paint({512, 460}, [size](QPainter& painter) {
        // Sizes run from 0 to 5. The first four are loose coins and bags, while 4 and 5 share the
        // last branch and differ in the chest, the height of the heaps and the crown.
        if (size == 0) {
            DrawHeap(painter, {256, 320}, 340, 3, 68);
        } else if (size == 1) {
            DrawFitted(painter, {20, 50, 472, 360}, CoinPile());
        } else if (size == 2) {
            DrawFitted(painter, {76, 10, 360, 380}, Emoji("💰", 384));
            DrawHeap(painter, {112, 392}, 170, 2, 42);
            DrawHeap(painter, {400, 392}, 170, 2, 42);
        } else if (size == 3) {
            DrawFitted(painter, {210, 10, 300, 320}, Emoji("💰", 320));
            DrawFitted(painter, {4, 30, 300, 320}, Emoji("💰", 320));
            DrawFitted(painter, {60, 160, 392, 294}, CoinPile());
        } else {
            // The 720 x 620 picture is scaled by two thirds to 480 x 413, which keeps its shape.
            painter.drawImage(QRectF(16, 0, 480, 413), OpenCase(size == 4 ? WOOD : MYSTERY));
            // Two rows of coins for size 4 and three for size 5.
            DrawHeap(painter, {96, 408}, 180, size - 2, 36);
            DrawHeap(painter, {416, 408}, 180, size - 2, 36);
            if (size == 5)
                DrawFitted(painter, {166, 16, 180, 150}, Emoji("👑", 192));
        }
        DrawSparkle(painter, {420, 110}, 40);
    });
}

QImage Diamonds()
{
    return Paint({400, 400}, [](QPainter& painter) {
        // The large diamond comes last, so that it overlaps the two small ones.
        for (const QRectF& area : {QRectF(0, 50, 180, 180), QRectF(220, 50, 180, 180), QRectF(70, 120, 260, 260)})
            DrawFitted(painter, area, Diamond());
    });
}

QImage Booster(const Finish& finish, const QImage& symbol)
{
    return Paint({384, 384}, [&](QPainter& painter) {
        // The golden disc shows as a ring around the smaller one. The label is painted last,
        // because it covers the lower right corner of the symbol.
        DrawPlate(painter, {22, 14, 340, 340}, 170, GOLD);
        DrawPlate(painter, {48, 38, 288, 288}, 144, finish, 3);
        DrawRays(painter, {192, 182}, 150, 14, QColor(255, 255, 255, 130));
        DrawFitted(painter, {92, 72, 200, 200}, symbol);
        DrawText(painter, "2x", {196, 240, 168, 112}, "#7d0d52");
    });
}

QImage Crown(const Finish& finish)
{
    return Paint({560, 460}, [&](QPainter& painter) {
        // The same points serve as corners of the outline and as centres of the pearls, so moving
        // one moves both.
        const QList<QPointF> tips{{56, 130}, {166, 84}, {280, 44}, {394, 84}, {504, 130}};
        QPainterPath crown;
        crown.addPolygon(QPolygonF({{104, 330},
                                    tips[0],
                                    {146, 210},
                                    tips[1],
                                    {228, 190},
                                    tips[2],
                                    {332, 190},
                                    tips[3],
                                    {414, 210},
                                    tips[4],
                                    {456, 330}}));
        crown.closeSubpath();
        DrawEmbossed(painter, crown, finish.Over(crown.boundingRect()), finish.edge, 8);
        for (const QPointF& tip : tips)
            DrawPlate(painter, QRectF(tip - QPointF(25, 25), QSizeF(50, 50)), 25, finish, 5);
        DrawFitted(painter, {226, 168, 108, 108}, Diamond());
        // The band spans y = 286 to 426 and hides the straight lower edge of the crown at 330, so
        // it has to follow the outline.
        DrawPlate(painter, {76, 286, 408, 140}, 46, finish);
        painter.fillPath(Rounded({96, 302, 368, 106}, 32), TrimOf(finish).Over({96, 302, 368, 106}));
        // The gradient area is 110 high but the text area only 78, so the letters stop short of
        // the darkest colour.
        DrawText(painter, "VIP", {150, 314, 260, 78}, "#1b0942", finish.Over({150, 314, 260, 110}));
        DrawSparkle(painter, {120, 250}, 42);
    });
}

QImage Wheel()
{
    return Paint({1000, 1000}, [](QPainter& painter) {
        const QList<QColor> colors{"#f5a60a", "#e5308f", "#2a8cf0", "#7a35e0", "#22ad48", "#e8384a"};
        // From here on the hub is the origin, which the segments, their gradients and the rotation
        // of the pins rely on.
        painter.translate(500, 500);
        for (int i = 0; i < 12; ++i) {
            // The richest prize, at the top, has the only golden segment.
            const QColor color = i == 0 ? colors[0] : colors[1 + (i - 1) % 5];
            painter.setPen(QPen(GOLD.light, 5));
            painter.setBrush(Radial({}, 500, {color.darker(260), color.darker(115), color, color.lighter(125)}));
            // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock.
            // Segment 0 covers 75 to 105 degrees and is thus centred at the top. Each further one
            // lies 30 degrees clockwise, so segment 1 covers 45 to 75.
            painter.drawPie(QRectF(-496, -496, 992, 992), (75 - i * 30) * 16, 30 * 16);
        }
        painter.setPen(QPen(GOLD.edge, 3));
        for (int i = 0; i < 12; ++i) {
            // The rotations add up: 15, 45, 75 and so on to 345 degrees. The first half step puts
            // the pins on the borders between the segments instead of on their middles.
            painter.rotate(i == 0 ? 15 : 30);
            painter.setBrush(GOLD.Over({-13, -476, 26, 26}));
            painter.drawEllipse(QPointF(0, -463), 13, 13);
        }
    });
}

QImage WheelFrame()
{
    return Paint({1100, 1100}, [](QPainter& painter) {
        // Under the path's default odd-even rule the inner circle becomes a hole. The three rings
        // below share the middle radius 513, on which the bulbs sit.
        const auto ring = [](qreal outer, qreal inner) {
            QPainterPath path;
            path.addEllipse(QPointF(550, 550), outer, outer);
            path.addEllipse(QPointF(550, 550), inner, inner);
            return path;
        };
        painter.fillPath(ring(548, 478), GOLD.edge);
        painter.fillPath(ring(543, 483), GOLD.Over({0, 0, 1100, 1100}));
        painter.fillPath(ring(532, 494), WOOD.Over({0, 0, 1100, 1100}));
        // An even number of bulbs lets the two colours alternate all the way round without two
        // equal neighbours.
        for (int i = 0; i < 36; ++i) {
            const QPointF bulb = QPointF(550, 550) + QLineF::fromPolar(513, i * 10).p2();
            DrawGlow(painter, bulb, 32, QColor(255, 230, 120, 230));
            painter.setBrush(QColor(i % 2 ? "#fff0a0" : "#ffffff"));
            painter.drawEllipse(bulb, 11, 11);
        }
        // A dark glow, slightly lower than the coin, serves as the shadow of the hub and must lie
        // beneath it.
        DrawGlow(painter, {550, 556}, 190, QColor(10, 2, 28, 220));
        DrawCoin(painter, {550, 545}, 118);
    });
}

QImage WheelPointer()
{
    return Paint({160, 210}, [](QPainter& painter) {
        QPainterPath drop({80, 192});
        // The two curves mirror each other about x = 80, from the tip at the bottom to the top and
        // back. Their control points at -40 and 200 lie outside the picture, but the curves stay
        // inside it.
        drop.cubicTo({-40, 50}, {40, 12}, {80, 12});
        drop.cubicTo({120, 12}, {200, 50}, {80, 192});
        DrawEmbossed(painter, drop, GOLD.Over(drop.boundingRect()), GOLD.edge, 6);
        DrawPlate(painter, {54, 38, 52, 52}, 26, WOOD, 3);
    });
}

QImage Orb()
{
    return Paint({128, 128}, [](QPainter& painter) {
        DrawPlate(painter, {8, 6, 112, 112}, 56, GOLD, 3);
        // The light is centred up and to the left of the disc's own centre at (64, 62), which
        // makes the flat disc look like a ball.
        painter.setBrush(Radial({54, 46}, 66, {"#ffd6f2", "#ff4fb0", "#a30f66"}));
        painter.drawEllipse(QPointF(64, 62), 45, 45);
        painter.fillPath(StarPath({64, 64}, 30, 14), Qt::white);
    });
}

void BakeSprites(const Output& output)
{
    // Holds the folder and extension that all the sprites below share, so the names passed to it
    // are bare ones.
    const auto save = [&](const std::string& name, const QImage& picture) {
        output.Save("Sprites/store/" + name + ".png", picture);
    };
    for (const Finish* metal : {&BRONZE, &SILVER, &GOLD}) {
        save(fmt::format("case_{}", metal->name), ClosedCase(*metal));
        save(fmt::format("case_{}_open", metal->name), OpenCase(*metal));
        save(fmt::format("vip_{}", metal->name), Crown(*metal));
    }
    save("case_mystery", ClosedCase(MYSTERY));
    for (int size = 0; size < 6; ++size)
        save(fmt::format("pack{}", size), CoinPack(size));
    save("diamonds", Diamonds());

    save("booster_exp", Booster({"", "#8dff7a", "#2fbf3a", "#137a2c", "#0a4018"}, Emoji("⭐", 256)));
    save("booster_drop", Booster(MYSTERY, Emoji("🎁", 256)));
    save("booster_diamond", Booster({"", "#5a9cff", "#2450d0", "#14237a", "#0a1240"}, Diamond()));
    save("booster_locked", Booster({"", "#8f86ad", "#5d5380", "#3a3355", "#1b1730"}, Emoji("🔒", 256)));

    save("wheel", Wheel());
    save("wheel_frame", WheelFrame());
    save("wheel_pointer", WheelPointer());
    save("orb", Orb());
}

void BakeTags(const Output& output)
{
    const std::array<std::tuple<std::string, QString, QColor>, 7> tags{{{"starter", "STARTER", "#e8384a"},
                                                                        {"handy", "HANDY", "#2a8cf0"},
                                                                        {"popular", "POPULAR", "#e5308f"},
                                                                        {"big", "BIG BONUS", "#12a5a0"},
                                                                        {"hot", "HOT DEAL", "#f0700a"},
                                                                        {"best", "BEST VALUE", "#22ad48"},
                                                                        {"tycoon", "TYCOON", "#7a35e0"}}};
    for (const auto& [name, text, color] : tags) {
        output.Save("tag_" + name + ".png", Paint({324, 96}, [&](QPainter& painter) {
                        // The finish is derived from the tag's one colour: a lighter top, a darker
                        // foot and a white edge. The radius of 37 is half the height of 74, which
                        // rounds the ends fully.
                        DrawPlate(painter, {8, 8, 308, 74}, 37,
                                  {"", color.lighter(140), color, color.darker(130), Qt::white}, 3);
                        painter.fillPath(TextPath(text, TEXT_FONT, {40, 27, 244, 36}), Qt::white);
                    }));
    }
}

} // namespace

void AddEconomyArt(Recipes& recipes)
{
    // Money.cpp is listed beside this source, because the pictures also depend on what
    // bake/app/Money.h provides.
    const std::vector<std::string> code{"tools/bake/player/EconomyArt.cpp", "tools/bake/app/Money.cpp"};
    recipes.push_back({"economy", Destination::App, code, BakeSprites});
    recipes.push_back({"store", Destination::Host, code, BakeTags});
}

} // namespace bake
