// The catalogue, the platform store that sells from it, and the checking of that store's receipts.

#include "sandbox/economy/Economy.h"

namespace sandbox {

namespace {

constexpr const char* CATALOGUE = "economy/catalogue.json";
// The section holds a bare number, not a record.
constexpr const char* SECTION = "purchaseCount";

struct Catalogue {
    std::vector<CatalogueRecord> items;
    JSON_FIELDS(items)
};

// What a receipt says, sealed by CheckOut and read back by Validate.
struct Transaction {
    std::string id;
    std::string productId;
    JSON_FIELDS(id, productId)
};

Response ListProducts(Call& call)
{
    Json products = Json::array();
    // Records without a product name are not sold by the store and are left out.
    for (const CatalogueRecord& record : call.Content<Catalogue>(CATALOGUE).items) {
        if (record.product_id.empty())
            continue;
        // Prices are kept in whole cents: 505 becomes 5.05 and the text $5.05, where the padding
        // keeps the zero.
        products.push_back({{"id", record.product_id},
                            {"title", record.title},
                            {"localizedPrice", record.cents / 100.0},
                            {"localizedPriceString", fmt::format("${}.{:02}", record.cents / 100, record.cents % 100)},
                            {"isoCurrencyCode", "USD"}});
    }
    return Response::FromJson(products);
}

// Nothing is delivered or written down for the player here. The sealed payload carries the order
// to Validate, which delivers the goods.
Response CheckOut(Call& call)
{
    // The fresh id is what lets Validate tell a repeated receipt from a second purchase of the
    // same product.
    const Transaction transaction{call.NextId("order"),
                                  FindRecord(call, &CatalogueRecord::product_id, call.Text("product")).product_id};
    return Response::FromJson(
        {{"Store", "LocalStore"},
         {"TransactionID", transaction.id},
         {"Payload", call.Seal("receipt", engine::json::Dump(engine::json::Write(transaction)))}});
}

// Delivers the goods and builds the answer. It does not check for repeats, so Validate must call
// it once for each receipt.
Json Fulfil(World& world, Player& player, const CatalogueRecord& record)
{
    const CatalogueRecord::Data& goods = record.content.data;
    const std::chrono::days length(goods.days);
    player.AddCoins(goods.chips);
    for (const std::string& booster : goods.boosters) {
        // The game runs a gold pass's boosters from the day of the purchase, and the two must agree.
        if (record.subcategory == "gold")
            player.boosters[booster] = std::max(player.boosters[booster], ToTimestamp(world.Now() + length));
        else
            player.ExtendBooster(booster, length, world.Now());
    }
    player.Save(SECTION, player.Load<int>(SECTION) + 1);

    // Built after the coins are added, since it reports the new balance.
    Json reply{{"fulfillmentData", {{"cur3", goods.chips}}}, {"valuesAfterPurchase", {{"cur3", player.coins}}}};
    if (record.category == "booster")
        reply["fulfillmentData"].update(
            {{"boostFactor", 2}, {"boostType", goods.boosters.at(0)}, {"boostDays", goods.days}});
    // All three boosters are reported, whichever was bought.
    for (const char* booster : {Player::EXP, Player::DROP, Player::DIAMOND})
        reply["valuesAfterPurchase"][booster] = {{"factor", player.BoostFactor(booster, world.Now())},
                                                 {"expires", player.boosters[booster]}};
    return reply;
}

Json Validate(Call& call)
{
    const CatalogueRecord& record = FindRecord(call, &CatalogueRecord::id, call.Text("record"));
    const std::string payload = call.Body().value("Payload", "");
    // A missing, forged or unreadable payload ends here as no transaction, and gets the same
    // refusal as a receipt for another product.
    const auto transaction = engine::json::ReadText<Transaction>(call.Unseal("receipt", payload).value_or(""));
    if (!transaction || transaction->productId != record.product_id)
        throw Refusal("IAP_INVALID_RECEIPT", "The store did not write this receipt for this product");

    // A reference into the transaction's documents, so assigning to it below is what records the
    // receipt as redeemed.
    Json& redeemed = call.Document("receipt", transaction->id);
    // Only the first request delivers. When the game repeats it, say after a lost reply, the
    // player gets the stored answer, with the balance as it was then, and no second helping.
    if (redeemed.is_null())
        redeemed = {{"player", call.Me().id}, {"answer", Fulfil(call, call.Me(), record)}};
    // Always passes for the request that has just redeemed the receipt.
    if (redeemed.at("player") != call.Me().id)
        throw Refusal("IAP_INVALID_RECEIPT", "Another player has redeemed this receipt");
    return redeemed.at("answer");
}

} // namespace

// The field is a pointer to a member, so one search serves both ids and product names. The first
// match wins, and the result refers into the cached catalogue.
const CatalogueRecord& FindRecord(World& world, std::string CatalogueRecord::* field, const std::string& value)
{
    const std::vector<CatalogueRecord>& records = world.Content<Catalogue>(CATALOGUE).items;
    const auto record = std::ranges::find(records, value, field);
    if (record == records.end())
        throw Refusal("UNKNOWN_PRODUCT", "The catalogue has no such record");
    return *record;
}

void AddPurchaseRoutes(Routes& routes)
{
    routes.Plain("GET", "store/products", ListProducts);
    routes.Plain("POST", "store/checkout/{product}", CheckOut);

    // Read as plain JSON instead of as Catalogue, so the game also gets the fields that the rules
    // do not read.
    routes.Get("purchase", [](Call& call) { return call.Content(CATALOGUE); });
    routes.Post("iap/{player}/{record}", Validate);
    routes.OnDownload(
        [](World&, Player& player, Json& record) { record["purchaseCount"] = player.Load<int>(SECTION); });
}

} // namespace sandbox
