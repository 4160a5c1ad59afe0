#pragma once

#include "sandbox/core/Call.h"

/// The furniture and the collectibles that a player owns.
namespace sandbox {

/// A piece or a collectible, as replies name it.
struct Drop {
    /// "furniture" or "collection".
    std::string category;
    /// The style, or the collection.
    int type = 0;
    /// The class, or the item.
    int index = 0;
    std::int64_t value = 1;
    JSON_FIELDS(category, type, index, value)
};

/// Each draws one at random and adds it to the player's.
Drop DropFurniture(World& world, Player& player);
Drop DropCollectible(World& world, Player& player);

/// Scores and keeps a room, given as styles by class, and gives the reply.
Json SubmitRoom(Call& call, const Json& room);

} // namespace sandbox
