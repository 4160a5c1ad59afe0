/*
 * Registers two recipes for the room design art and paints what goes into them. One paints each
 * furniture piece in each style, with an icon made from the finished sprite; the other paints the
 * bare room and the collectibles. Both draw in room units, except for icons and collectibles, and
 * PaintInUnits scales these to pixels. Styles and collectibles are read from JSON while baking, so
 * adding an entry there needs no change here.
 */
#include "bake/Recipes.h"
#include "bake/designhome/Style.h"

#include <fmt/format.h>

namespace bake {

using namespace designhome;

namespace {

constexpr auto CODE = "tools/bake/designhome";
constexpr auto STYLES = "content/designhome/styles.json";
constexpr auto COLLECTIBLES = "content/designhome/collectibles.json";
// A room 2000 by 800 units large becomes a picture of 1500 by 600 pixels.
constexpr qreal PIXELS_PER_UNIT = 0.75;
constexpr QSize ICON_SIZE(200, 200);

// Shrinks the canvas and the painter alike, so that draw functions can keep to units whatever the
// resolution.
QImage PaintInUnits(QSize size, const std::function<void(QPainter&)>& draw)
{
    return Paint(size * PIXELS_PER_UNIT, [&](QPainter& painter) {
        painter.scale(PIXELS_PER_UNIT, PIXELS_PER_UNIT);
        draw(painter);
    });
}

/// A piece that spans the room is shown as a swatch of its middle.
QImage Icon(const QImage& sprite, bool spansRoom)
{
    return Sticker(Paint(ICON_SIZE, [&](QPainter& painter) {
        // For a sprite of 1500 by 600 pixels the side is 450 and the swatch starts at 525, 45:
        // centred across and a little below the top edge. The clip rounds its corners; other
        // pieces are fitted in whole.
        const int side = sprite.height() * 3 / 4;
        if (spansRoom)
            painter.setClipPath(Box(6, 6, 188, 188, 28));
        DrawFitted(painter, {{}, ICON_SIZE},
                   spansRoom ? sprite.copy((sprite.width() - side) / 2, side / 10, side, side) : sprite);
    }));
}

void BakeFurniture(const Output& output)
{
    output.SaveText("Assets/_Casino/Templates/Canvas/DesignHomeManager.qml", "import QtQuick\n\nItem {}\n");
    for (const Json& data : ReadJsonSource(STYLES)) {
        const Style style(data);
        for (const Piece& piece : PIECES) {
            // Gives, for example, ".../DesignHome/Furnitures/Wallpaper/<style>_Wallpaper.jpg". The
            // piece's name appears both as folder and in the file name.
            const auto path = [&](const char* folder, const char* ending) {
                return fmt::format("Assets/_Casino/Art/Menus/DesignHome/{0}/{1}/{2}_{1}.{3}", folder, piece.name,
                                   style.name, ending);
            };
            const QImage sprite = PaintInUnits(piece.size, [&](QPainter& painter) { piece.draw(painter, style); });
            // JPEG has no transparency, so only the wallpaper is saved that way. Icons are PNG
            // even for it, because of their rounded corners and shadow.
            output.Save(path("Furnitures", piece.name == std::string_view("Wallpaper") ? "jpg" : "png"), sprite);
            output.Save(path("FurnitureIcons", "png"), Icon(sprite, piece.size.width() == 2000));
        }
    }
}

void BakeInApp(const Output& output)
{
    output.Save("Sprites/room/walls.jpg", PaintInUnits({2000, 800}, DrawBareWalls));
    output.Save("Sprites/room/floor.png", PaintInUnits({2000, 340}, DrawBareFloor));
    output.Save("Sprites/room/window.png", PaintInUnits({320, 380}, DrawWindow));
    const Json collections = ReadJsonSource(COLLECTIBLES);
    for (const auto& [collection, items] : collections.items()) {
        // Files are numbered from 0 by their place in the list, so reordering or inserting items
        // changes which picture a number stands for.
        for (std::size_t item = 0; item < items.size(); ++item)
            output.Save(fmt::format("Sprites/collectibles/{}_{}.png", collection, item),
                        PaintCollectible(collection, items[item]));
    }
}

} // namespace

// A data file that a recipe reads has to be among its inputs, or a change to it would not trigger
// a new bake. The lists are kept apart so that editing collectibles leaves the furniture bundle
// alone.
void AddDesignHomeArt(Recipes& recipes)
{
    recipes.push_back({"manager", Destination::BaseBundle, {CODE, STYLES}, BakeFurniture});
    recipes.push_back({"designhome", Destination::App, {CODE, COLLECTIBLES}, BakeInApp});
}

} // namespace bake
