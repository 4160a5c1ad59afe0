/*
 * Paints emoji tiles for the avatars and for the invite channels, two recipes for the host that
 * share one tile painter. Each counts its entries and turns the count into a hue, so the order in
 * the JSON lists decides the colours.
 */
#include "bake/Recipes.h"
#include "bake/core/Paint.h"

namespace bake {

namespace {

constexpr auto AVATARS = "content/social/avatars.json";
constexpr auto CHANNELS = "content/social/invite-channels.json";

/// An emoji on a glowing tile, whose hue follows from `number`.
QImage Tile(const std::string& emoji, int number)
{
    const QRectF area(0, 0, 256, 256);
    // A step of 67 degrees keeps neighbours apart: 1 gives 67, 2 gives 134 and 6 gives 42, after
    // wrapping at 360. As 67 and 360 share no factor, a hue returns only after 360 numbers.
    const int hue = number * 67 % 360;
    return Paint(area.size().toSize(), [&](QPainter& painter) {
        painter.setBrush(Radial(area.center(), 190, {QColor::fromHsv(hue, 90, 255), QColor::fromHsv(hue, 210, 190)}));
        painter.drawRoundedRect(area, 44, 44);
        DrawFitted(painter, area.adjusted(14, 14, -14, -14), Sticker(Emoji(QString::fromStdString(emoji), 228)));
    });
}

void BakeAvatars(const Output& output)
{
    // Counts on across the groups instead of restarting in each. An avatar inserted early in the
    // list therefore changes the hue of those after it.
    int number = 0;
    for (const Json& group : ReadJsonSource(AVATARS)) {
        for (const Json& avatar : group)
            output.Save(avatar.at("title").get<std::string>() + ".png", Tile(avatar.at("emoji"), ++number));
    }
}

void BakeIcons(const Output& output)
{
    // The first channel gets number 3 and thus the hue 201.
    int number = 2;
    for (const Json& channel : ReadJsonSource(CHANNELS))
        output.Save(channel.at("id").get<std::string>() + ".png", Tile(channel.at("emoji"), ++number));
    // The game's own icon is not in the list and keeps the fixed hue 268.
    output.Save("game.png", Tile("⭐", 4));
}

} // namespace

void AddSocialArt(Recipes& recipes)
{
    const std::string code = "tools/bake/social/SocialArt.cpp";
    recipes.push_back({"avatars", Destination::Host, {code, AVATARS}, BakeAvatars});
    recipes.push_back({"social", Destination::Host, {code, CHANNELS}, BakeIcons});
}

} // namespace bake
