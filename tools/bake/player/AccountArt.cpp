/*
 * Draws a round portrait for each test account in a JSON list and registers the set twice, for the
 * app and for the host. Both recipes share one function that varies only the file name prefix.
 */
#include "bake/Recipes.h"
#include "bake/core/Paint.h"

namespace bake {

namespace {

constexpr auto TEST_ACCOUNTS = "content/accounts/test-accounts.json";

QImage Portrait(const Json& account)
{
    const QRectF area(0, 0, 256, 256);
    return Paint(area.size().toSize(), [&](QPainter& painter) {
        painter.setBrush(Vertical(area, {"#7fe3ff", "#2a6cf0"}));
        painter.drawEllipse(area);
        DrawFitted(painter, area.adjusted(36, 36, -36, -36), Emoji(QString::fromStdString(account.at("emoji")), 256));
    });
}

} // namespace

void AddAccountArt(Recipes& recipes)
{
    const std::vector<std::string> inputs{"tools/bake/player/AccountArt.cpp", TEST_ACCOUNTS};
    // The prefix is captured by value, because the inner function is stored in a recipe and runs
    // after this call has returned. An account with the id a1 becomes Sprites/account_a1.png in
    // the app and a1.png on the host.
    const auto portraits = [](std::string prefix) {
        return [prefix](const Output& output) {
            for (const Json& account : ReadJsonSource(TEST_ACCOUNTS))
                output.Save(prefix + account.at("id").get<std::string>() + ".png", Portrait(account));
        };
    };
    recipes.push_back({"account-sprites", Destination::App, inputs, portraits("Sprites/account_")});
    recipes.push_back({"accounts", Destination::Host, inputs, portraits("")});
}

} // namespace bake
