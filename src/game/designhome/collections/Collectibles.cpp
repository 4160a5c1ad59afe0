/*
 * Converts collectible counts and completed collections between JSON and maps keyed by collection.
 * Reading goes through NamedValues and is all or nothing: one bad key or value leaves the target
 * map unchanged.
 */
#include "game/designhome/collections/Collectibles.h"

#include "game/designhome/NamedValues.h"

namespace game {

namespace {

// Must follow the order of the enumerators, since the position is the value. These names are also
// the JSON keys.
constexpr std::array<std::string_view, COLLECTION_COUNT> NAMES{"Cards",  "Chips", "Rings",      "Drinks",    "Stones",
                                                               "Trophy", "Slots", "Sculptures", "Paintings", "Vases"};

// Takes a name or an index: "Rings" and "2" both give Rings, while "12" gives nothing.
std::optional<CollectiblesType> ParseType(std::string_view text)
{
    return NamedValues::Parse<CollectiblesType>(text, NAMES);
}

} // namespace

std::string ToString(CollectiblesType type)
{
    return NamedValues::NameOf(type, NAMES);
}

bool ReadJson(const engine::Json& value, CollectibleCounts& counts)
{
    // Two levels deep: {"Cards": {"0": 2}} means two of the first card.
    return NamedValues::ReadInto(value, counts, ParseType, [](const engine::Json& items) {
        return NamedValues::ReadMap<std::map<int, int>>(items, engine::Strings::ToNumber<int>, NamedValues::ReadCount);
    });
}

bool ReadJson(const engine::Json& value, CompletedCollections& completed)
{
    return NamedValues::ReadInto(value, completed, ParseType, NamedValues::ReadCount);
}

engine::Json WriteJson(const CompletedCollections& completed)
{
    engine::Json object = engine::Json::object();
    // Keys are written as names, which ParseType reads back.
    for (const auto& [type, times] : completed)
        object[ToString(type)] = times;
    return object;
}

} // namespace game
