/*
 * Paints the app's own pictures in code, renders the sprites named in JSON lists, and registers
 * both jobs as recipes. A recipe carries a function that receives the Output and saves its
 * pictures under "Sprites/". The pictures are layered from back to front, so the order of the
 * drawing calls decides what covers what.
 */
#include "bake/Recipes.h"
#include "bake/app/Money.h"
#include "bake/core/Paint.h"

#include <random>

namespace bake {

namespace {

constexpr auto SPRITE_LISTS = "content/sprites";

QImage Backdrop()
{
    const QRectF area(0, 0, 1920, 1080);
    return Paint(area.size().toSize(), [&](QPainter& painter) {
        painter.fillRect(area, Vertical(area, {"#150638", "#2e0d6b", "#3d1180", "#1a0742"}));
        DrawRays(painter, {960, 440}, 1300, 22, QColor(200, 130, 255, 46));
        DrawGlow(painter, {960, 460}, 820, QColor(176, 64, 255, 130));
        DrawGlow(painter, {120, 1040}, 700, QColor(255, 48, 160, 96));
        DrawGlow(painter, {1820, 1040}, 700, QColor(40, 130, 255, 96));

        // The fixed seed gives the same sequence of numbers in every run. The lights and sparkles
        // share it, so one more draw in the first loop would move the sparkles too.
        std::mt19937 random(7);
        const auto upTo = [&](int limit) { return static_cast<qreal>(random() % limit); };
        const std::array<QColor, 4> lights{"#ffcf5a", "#ff6ac8", "#7fb8ff", "#c893ff"};
        for (int i = 0; i < 70; ++i) {
            // Braces make x be drawn before y; as arguments in parentheses, their order would be
            // up to the compiler.
            const QPointF centre{upTo(1920), upTo(1080)};
            const qreal radius = 10 + upTo(46);
            // upTo returns a qreal, so this divides without truncating: the alpha runs from 0.04
            // to 0.13.
            const QColor light = WithAlpha(lights.at(i % lights.size()), 0.04 + upTo(10) / 100);
            // Five stops lie a quarter of the radius apart, so a light is even out to three
            // quarters and fades only in the last one.
            painter.setBrush(Radial(centre, radius, {light, light, light, light, WithAlpha(light, 0)}));
            painter.drawEllipse(centre, radius, radius);
        }
        // The alpha climbs with i from 60 to 149, so later sparkles are stronger.
        for (int i = 0; i < 90; ++i)
            DrawSparkle(painter, QPointF{upTo(1920), upTo(1080)}, 3 + upTo(8), QColor(255, 240, 220, 60 + i));
    });
}

QImage Coin()
{
    return Paint({192, 192}, [](QPainter& painter) {
        DrawCoin(painter, {96, 91}, 86);
        DrawSparkle(painter, {48, 40}, 28);
    });
}

QImage Ticket()
{
    return Paint({192, 192}, [](QPainter& painter) {
        // From here on the origin is the ticket's centre and the axes are tilted, so the card can
        // be described as if it lay straight.
        painter.translate(96, 92);
        painter.rotate(-18);
        const QRectF card(-80, -48, 160, 96);
        QPainterPath shape, notches;
        shape.addRoundedRect(card, 14, 14);
        // The circles are centred on the card's left and right edges, so half of each bites 16
        // deep into it.
        notches.addEllipse({-80, 0}, 16, 16);
        notches.addEllipse({80, 0}, 16, 16);
        DrawEmbossed(painter, shape - notches, Vertical(card, {"#ff8ad4", "#e5258f"}), "#7d0d52", 5);
        painter.setPen(QPen(QColor(255, 255, 255, 170), 3, Qt::DashLine));
        // An inset of 24 at the sides keeps the dashed line clear of the notches, which reach 16
        // in.
        painter.drawRoundedRect(card.adjusted(24, 11, -24, -11), 8, 8);
        painter.fillPath(StarPath({0, 2}, 32, 15), Gold(card));
    });
}

void DrawStar(QPainter& painter, QPointF centre, qreal radius)
{
    const QPainterPath star = StarPath(centre, radius, radius * 0.52);
    DrawEmbossed(painter, star, Gold(star.boundingRect()), "#9a4f06", radius * 0.08);
}

// Paints the whole sign on a transparent picture first, because the halo is a blurred silhouette
// of the finished sign and has to lie beneath it.
QImage Logo()
{
    const QSize size(1200, 720);
    const QImage sign = Paint(size, [](QPainter& painter) {
        DrawStar(painter, {440, 140}, 56);
        DrawStar(painter, {760, 140}, 56);
        DrawStar(painter, {600, 124}, 92);

        const QRectF plate(270, 420, 660, 230);
        QPainterPath frame;
        frame.addRoundedRect(plate, 110, 110);
        DrawEmbossed(painter, frame, Gold(plate), "#7a3b04", 9);
        painter.setBrush(Vertical(plate, {"#ff4fae", "#b3126f", "#7d0d52"}));
        painter.drawRoundedRect(plate.adjusted(30, 30, -30, -30), 84, 84);
        QPainterPath track;
        // An inset of 15 is the middle of the 30 wide gold border left around the pink panel, and
        // the bulbs sit there.
        track.addRoundedRect(plate.adjusted(15, 15, -15, -15), 98, 98);
        for (int i = 0; i < 34; ++i) {
            // pointAtPercent does not move evenly along curves, so the wanted length is first
            // turned into its percentage; plain i / 34 would space the bulbs unevenly. As i stops
            // at 33, no bulb lands on the first one again.
            const QPointF bulb = track.pointAtPercent(track.percentAtLength(track.length() * i / 34));
            painter.setBrush(Radial(bulb, 10, {Qt::white, Qt::white, "#ffe9a0", "#c9760b"}));
            painter.drawEllipse(bulb, 10, 10);
        }
        const QRectF slotsArea = plate.adjusted(100, 62, -100, -56);
        DrawEmbossed(painter, TextPath("SLOTS", DISPLAY_FONT, slotsArea), Vertical(slotsArea, {Qt::white, "#ffe3f4"}),
                     "#5c0a3c", 8);

        // The name's area ends at 450 and the plate starts at 420, so the name is drawn after the
        // plate to lie over it.
        const QPainterPath name = TextPath("Stellon", SCRIPT_FONT, {90, 180, 1020, 270});
        DrawEmbossed(painter, name, Gold(name.boundingRect()), "#4a1385", 17);
        DrawSparkle(painter, {250, 210}, 54);
        DrawSparkle(painter, {965, 300}, 40);
    });
    return Paint(size, [&](QPainter& painter) {
        painter.drawImage(0, 0, Blurred(Silhouette(sign, QColor(255, 110, 230, 200)), 36));
        painter.drawImage(0, 0, sign);
    });
}

QImage AppIcon()
{
    return Paint({256, 256}, [](QPainter& painter) {
        // The pen is centred on the edge, so 6 of its 12 pixels fall outside the tile; the margin
        // of 8 keeps them in the picture.
        const QRectF tile(8, 8, 240, 240);
        painter.setPen(QPen(Gold(tile), 12));
        painter.setBrush(Radial(tile.center(), 170, {"#b044ff", "#2e0d6b"}));
        painter.drawRoundedRect(tile, 54, 54);
        DrawStar(painter, {128, 132}, 92);
    });
}

void BakeKitArt(const Output& output)
{
    const auto save = [&](const std::string& name, const QImage& picture) {
        output.Save("Sprites/" + name + ".png", picture);
    };
    // JPEG has no transparency, which costs nothing here as the backdrop first fills its whole
    // area.
    output.Save("Sprites/backdrop.jpg", Backdrop());
    output.SaveUncompressed("Sprites/logo.png", Logo()); // it is the first frame
    save("app_icon", AppIcon());
    save("coin", Coin());
    save("coins", CoinPile());
    save("diamond", Diamond());
    save("ticket", Ticket());
    save("star", Paint({192, 192}, [](QPainter& painter) { DrawStar(painter, {96, 98}, 86); }));
    save("sparkle", Paint({96, 96}, [](QPainter& painter) { DrawSparkle(painter, {48, 48}, 46); }));
    save("rays", Paint({640, 640},
                       [](QPainter& painter) { DrawRays(painter, {320, 320}, 320, 14, QColor(255, 222, 120, 220)); }));
    for (const auto& [name, color] : {std::pair{"gold", "#ffc83d"}, {"violet", "#b05cff"}, {"white", "#ffffff"}})
        save(std::string("glow_") + name,
             Paint({256, 256}, [&](QPainter& painter) { DrawGlow(painter, {128, 128}, 128, color); }));
}

/// A list maps sprite names to an emoji, or to the file name of an SVG drawing beside it.
void BakeListedSprites(const Output& output)
{
    constexpr int EMOJI_SIZE = 224;
    for (const auto& list : ListSources(SPRITE_LISTS)) {
        // The SVG drawings lie beside the lists, so other kinds of file are passed over.
        if (list.extension() != ".json")
            continue;
        const Json sprites = ReadJsonSource(list);
        for (const auto& [name, value] : sprites.items()) {
            // A value ending in ".svg" is looked up in the list's own folder and, given an invalid
            // size, rendered at the drawing's default size. Any other value is taken as an emoji,
            // and Emoji throws if the font lacks its first character.
            const std::string source = value;
            output.Save("Sprites/" + name + ".png",
                        source.ends_with(".svg")
                            ? RenderSvg(QByteArray::fromStdString(ReadSource(list.parent_path() / source)), {})
                            : Sticker(Emoji(QString::fromStdString(source), EMOJI_SIZE)));
        }
    }
}

} // namespace

void AddAppArt(Recipes& recipes)
{
    const std::string code = "tools/bake/app/AppArt.cpp";
    // Money.cpp is named as a source too because the coins and the diamond are painted there.
    recipes.push_back({"kit", Destination::App, {code, "tools/bake/app/Money.cpp"}, BakeKitArt});
    recipes.push_back({"sprites", Destination::App, {code, SPRITE_LISTS}, BakeListedSprites});
}

} // namespace bake
