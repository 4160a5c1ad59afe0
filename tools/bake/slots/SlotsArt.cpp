/*
 * Paints the headlines, the star and the pay line stroke of the slot machines and registers them
 * as one recipe for the app. A headline is built in two passes: first the sign itself, then its
 * glow, which is made from the finished sign.
 */
#include "bake/Recipes.h"
#include "bake/core/Paint.h"

namespace bake {

namespace {

constexpr int HEADLINE_WIDTH = 1200;
constexpr int MARGIN = 50;

/// Gold letters in a double outline and a glow, one line of text under the other.
QImage Headline(const QStringList& lines, int lineHeight, const QColor& outline)
{
    // The margin surrounds the whole block of lines and leaves the glow room to fade. One line of
    // 280 gives a height of 380, two give 660.
    const QSize size(HEADLINE_WIDTH, static_cast<int>(lines.size()) * lineHeight + 2 * MARGIN);
    const QImage sign = Paint(size, [&](QPainter& painter) {
        for (int line = 0; line < lines.size(); ++line) {
            const QRectF area(MARGIN, MARGIN + line * lineHeight, HEADLINE_WIDTH - 2 * MARGIN, lineHeight);
            const QPainterPath letters = TextPath(lines[line], DISPLAY_FONT, area.adjusted(30, 24, -30, -34));
            // The wide coloured outline has to come first. The second pass covers the white
            // letters with gold and adds a thin brown edge, and the part of the wide outline
            // beyond that edge stays visible.
            DrawEmbossed(painter, letters, Qt::white, outline, 26);
            DrawEmbossed(painter, letters, Gold(letters.boundingRect()), "#7a3b04", 9);
        }
    });
    return Paint(size, [&](QPainter& painter) {
        // The glow is a blurred silhouette of the sign in a lighter shade of its outline. It goes
        // beneath the sign, which would otherwise be veiled.
        painter.drawImage(0, 0, Blurred(Silhouette(sign, outline.lighter(160)), 28));
        painter.drawImage(0, 0, sign);
    });
}

/// Plump enough to carry a number.
QImage BigStar()
{
    return Paint({512, 512}, [](QPainter& painter) {
        const QPainterPath star = StarPath({256, 268}, 240, 146);
        DrawEmbossed(painter, star, Gold(star.boundingRect()), "#9a4f06", 14);
        // The inner star has about 82 percent of both radii, so the golden rim keeps its shape at
        // the tips and in the notches.
        painter.fillPath(StarPath({256, 268}, 196, 119), Vertical(star.boundingRect(), {"#fffbe0", "#ffd84d"}));
    });
}

/// A white stroke with soft edges and round ends, to be stretched along a pay line.
QImage Stroke()
{
    return Blurred(Paint({256, 24},
                         [](QPainter& painter) {
                             painter.setBrush(Qt::white);
                             // The bar keeps 2 pixels free at the ends and 4 above and below for
                             // the blur. The vertical radius of 8 is half of its height, so the
                             // ends are fully round.
                             painter.drawRoundedRect(QRectF(2, 4, 252, 16), 6, 8);
                         }),
                   2);
}

} // namespace

void AddSlotsArt(Recipes& recipes)
{
    recipes.push_back({"slots", Destination::App, {"tools/bake/slots"}, [](const Output& output) {
                           output.Save("Sprites/headline_big_win.png", Headline({"BIG WIN"}, 280, "#c2187a"));
                           output.Save("Sprites/headline_free_spins.png", Headline({"FREE SPINS"}, 210, "#1668c9"));
                           output.Save("Sprites/headline_bonus_game.png", Headline({"BONUS", "GAME"}, 280, "#6a25d6"));
                           output.Save("Sprites/headline_wild_storm.png", Headline({"WILD STORM"}, 200, "#c2187a"));
                           output.Save("Sprites/line_stroke.png", Stroke());
                           output.Save("Sprites/big_star.png", BigStar());
                       }});
}

} // namespace bake
