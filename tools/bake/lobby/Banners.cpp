/*
 * Paints a 1680 x 580 picture for the entries of two JSON lists that have a `picture`, and saves
 * it under the file name in their `url`. AddBanners registers the recipe, and BakeBanners then
 * reads the lists and calls PaintBanner, which layers rays, sparkles, coins, figures and words.
 */
#include "bake/Recipes.h"
#include "bake/machines/Machine.h"

namespace bake {

namespace {

constexpr auto BANNERS = "content/lobby/banners.json";
constexpr auto ANNOUNCEMENTS = "content/lobby/announcements.json";

/// A narrow screen shows only the middle 1150 pixels, so the words and the figures stay within those.
QImage PaintBanner(const Json& picture)
{
    const auto text = [](const Json& value) { return QString::fromStdString(value); };
    const QRectF area(0, 0, 1680, 580);
    const Json& colors = picture.at("colors");
    const QColor dark(text(colors.at(0))), middle(text(colors.at(1))), light(text(colors.at(2)));
    return Paint(area.size().toSize(), [&](QPainter& painter) {
        const QPointF focus(1180, 290);
        painter.fillRect(area, Radial(focus, 1150, {light, middle, Mix(middle, dark, 0.6), dark}));
        DrawRays(painter, focus, 1300, 18, QColor(255, 255, 255, 90));
        // Remainders scatter the sparkles the same way on every run: number 4 lands at (188, 352)
        // with size 18.
        for (int i = 0; i < 36; ++i)
            DrawSparkle(painter, QPointF(i * 467 % 1680, i * 233 % 580), 6 + i * 7 % 16, QColor(255, 250, 220, 190));
        // Three coins on either side, outside the middle 1150 pixels, which run from 265 to 1415.
        // Coin 4 is centred at (1510, 290).
        for (int i = 0; i < 6; ++i)
            machines::DrawFigure(painter, "🪙", QPointF((i < 3 ? 60 : 1510) + i % 2 * 110, 100 + i % 3 * 190), 140,
                                 i * 25);
        machines::DrawFigure(painter, text(picture.at("figures").at(0)), focus + QPointF(10, -25), 400, 6);
        machines::DrawFigure(painter, text(picture.at("figures").at(1)), {1300, 440}, 210, 12);

        const QColor ink = dark.darker(160);
        machines::DrawWord(painter, text(picture.at("lead")), TEXT_FONT, {370, 100, 600, 66}, {Qt::white, Qt::white},
                           ink);
        machines::DrawWord(painter, text(picture.at("headline")), DISPLAY_FONT, {335, 200, 670, 150},
                           {"#fffbd6", "#ffe26a", "#ffa01a"}, ink);
        machines::DrawWord(painter, text(picture.at("line")), TEXT_FONT, {350, 400, 640, 46}, {Qt::white, light}, ink);
    });
}

void BakeBanners(const Output& output)
{
    for (const char* list : {BANNERS, ANNOUNCEMENTS}) {
        for (const Json& entry : ReadJsonSource(list)) {
            // Entries without a picture are skipped.
            if (entry.contains("picture"))
                output.Save(std::filesystem::path(entry.at("url")).filename(), PaintBanner(entry["picture"]));
        }
    }
}

} // namespace

void AddBanners(Recipes& recipes)
{
    // Figures.cpp is listed because PaintBanner draws with its DrawFigure and DrawWord.
    recipes.push_back({"banners",
                       Destination::Host,
                       {"tools/bake/lobby", "tools/bake/machines/Figures.cpp", BANNERS, ANNOUNCEMENTS},
                       BakeBanners});
}

} // namespace bake
