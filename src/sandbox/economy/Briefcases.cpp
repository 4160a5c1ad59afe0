/*
 * Opens briefcases, either bought from the catalogue or received as mystery gifts. Buy and
 * OpenMysteryGift differ in what they take from the player and how they settle the metal; both
 * then hand over to Open, which draws one item for each prize of that metal. Draw credits each
 * item as it is drawn, so the reply only reports what the player already has.
 */
#include "sandbox/designhome/Inventory.h"
#include "sandbox/economy/Economy.h"

namespace sandbox {

namespace {

struct Rules {
    struct Metal {
        /// For each prize, the categories that it is drawn from.
        std::vector<std::vector<std::string>> prizes;
        // The amounts that a coin prize is picked from, each entry equally likely.
        std::vector<std::uint64_t> coins;
        std::vector<int> diamonds;
        JSON_FIELDS(prizes, coins, diamonds)
    };
    // The lowest level that may buy. Mystery gifts are not held to it.
    int level = 0;
    std::map<std::string, Metal> metals;
    JSON_FIELDS(level, metals)
};

const Rules& TheRules(World& world)
{
    return world.Content<Rules>("economy/briefcases.json");
}

// A category that none of the checks knows is paid in coins and reported under its own name.
Drop Draw(World& world, Player& player, const Rules::Metal& metal, const std::string& category)
{
    if (category == "furniture")
        return DropFurniture(world, player);
    if (category == "collection")
        return DropCollectible(world, player);
    if (category == "cur4") {
        const int diamonds = world.Pick(metal.diamonds);
        player.AddDiamonds(diamonds);
        return {.category = category, .value = diamonds};
    }
    const std::uint64_t coins = world.Pick(metal.coins);
    player.AddCoins(coins);
    return {.category = category, .value = static_cast<std::int64_t>(coins)};
}

Json Open(Call& call, const std::string& metalName)
{
    const Rules::Metal& metal = TheRules(call).metals.at(metalName);
    std::vector<Drop> items;
    // Each entry is equally likely, so repeating one raises its odds: from cur3, cur3 and
    // furniture, coins come two times in three.
    for (const std::vector<std::string>& categories : metal.prizes)
        items.push_back(Draw(call, call.Me(), metal, call.Pick(categories)));
    return {{"data", {{"status", true}, {"items", engine::json::Write(items)}}}};
}

Json Buy(Call& call)
{
    const CatalogueRecord& record = FindRecord(call, &CatalogueRecord::id, call.Text("record"));
    if (record.category != "briefcase")
        throw Refusal("UNKNOWN_PRODUCT", "That is not a briefcase");
    if (call.Me().level < TheRules(call).level)
        throw Refusal("LEVEL_TOO_LOW");

    const int price = engine::Strings::ToNumber<int>(record.price).value();
    // Paid before the draw, so the briefcase's own winnings cannot help to pay for it. Any
    // currency but cur3 is charged in diamonds.
    record.currency == "cur3" ? call.Me().PayCoins(price) : call.Me().PayDiamonds(price);
    // The subcategory of a briefcase names its metal.
    return Open(call, record.subcategory);
}

Json OpenMysteryGift(Call& call)
{
    std::vector<int>& gifts = call.Me().mysteryGifts;
    if (gifts.empty())
        throw Refusal("NO_MYSTERY_GIFT");
    gifts.pop_back();

    // The metal of the player's level, which the game's popup names: a gift left unopened comes with a later level.
    const int level = call.Me().level;
    const Json& levels = call.Content("maths/progress.json").at("mysteryGift");
    // Gold is tested first, because a level that reaches it has reached silver too. If silver
    // began at 20 and gold at 50, level 35 would give silver.
    return Open(call, level >= levels.at("goldLevel")     ? "gold"
                      : level >= levels.at("silverLevel") ? "silver"
                                                          : "bronze");
}

} // namespace

void AddBriefcaseRoutes(Routes& routes)
{
    routes.Post("purchase/{player}/{record}", Buy);
    routes.Post("purchase/{player}/mystery-gift", OpenMysteryGift);
}

} // namespace sandbox
