#pragma once

#include "sandbox/core/Routes.h"

namespace sandbox {

void AddPurchaseRoutes(Routes& routes);
void AddBriefcaseRoutes(Routes& routes);
void AddBonusRoutes(Routes& routes);

/// A record of the catalogue, which is served as it is written. These are the fields that the rules read.
struct CatalogueRecord {
    struct Data {
        std::uint64_t chips = 0;
        int days = 0;
        std::vector<std::string> boosters;
        JSON_FIELDS(chips, days, boosters)
    };
    struct Content {
        Data data;
        JSON_FIELDS(data)
    };

    std::string id;
    std::string product_id;
    std::string sortKey;
    std::string category;
    std::string subcategory;
    std::string title;
    /// Of what is sold for coins or diamonds.
    std::string price;
    std::string currency;
    /// Of what the store sells.
    int cents = 0;
    Content content;
    JSON_FIELDS(id, product_id, sortKey, category, subcategory, title, price, currency, cents, content)
};

/// Refuses the request when no record has that value in that field.
const CatalogueRecord& FindRecord(World& world, std::string CatalogueRecord::* field, const std::string& value);

/// Free coins grow with the level, as the bets do.
std::uint64_t ForLevel(World& world, std::uint64_t coinsAtFirstLevel, const Player& player);

} // namespace sandbox
