#pragma once

#include "engine/core/Json.h"

namespace game {

/// The collections.
enum class CollectiblesType { Cards, Chips, Rings, Drinks, Stones, Trophy, Slots, Sculptures, Paintings, Vases };

inline constexpr int COLLECTION_COUNT = static_cast<int>(CollectiblesType::Vases) + 1;
/// The items in each collection.
inline constexpr int COLLECTIBLES_COUNT = 5;

/// The enumerator's name; empty for a value that has none.
std::string ToString(CollectiblesType type);

/// The items owned, by their index. What is missing counts as 0.
using CollectibleCounts = std::map<CollectiblesType, std::map<int, int>>;
/// How often each collection has been completed.
using CompletedCollections = std::map<CollectiblesType, int>;

/// These let `engine::json::Read`, `ReadText` and `Write` take the two types above.
bool ReadJson(const engine::Json& value, CollectibleCounts& counts);
bool ReadJson(const engine::Json& value, CompletedCollections& completed);
engine::Json WriteJson(const CompletedCollections& completed);

} // namespace game
