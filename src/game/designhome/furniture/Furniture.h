#pragma once

#include "engine/core/Json.h"

namespace game {

/// The place in the room that a piece fills.
enum class FurnitureClass {
    Painting,
    Chandelier,
    Fireplace,
    Wallpaper,
    Clock,
    Chair,
    Sofa,
    Curtain,
    Lamp,
    Carpet,
    Tiles,
    Table,
    Vase
};

/// The style of a piece: five standing styles, then the seasonal ones.
enum class FurnitureType {
    Modern,
    English,
    Italian,
    Moroccan,
    Designer,
    NewYear,
    Valentines,
    Chinese,
    Spring,
    Patricks,
    Cinco,
    Easter,
    AprilFools,
    Mothers,
    Fathers,
    Summer,
    Independence,
    Labour,
    Autumn,
    Oktoberfest,
    Halloween,
    Veterans,
    Thanksgiving,
    Winter,
    Christmas
};

inline constexpr int FURNITURE_CLASS_COUNT = static_cast<int>(FurnitureClass::Vase) + 1;
inline constexpr int FURNITURE_TYPE_COUNT = static_cast<int>(FurnitureType::Christmas) + 1;

/// The enumerator's name; empty for a value that has none.
std::string ToString(FurnitureClass furnitureClass);
std::string ToString(FurnitureType type);
/// By its name, or by its number as text.
std::optional<FurnitureType> ParseFurnitureType(std::string_view text);

/// The pieces owned. What is missing counts as 0.
using FurnitureCounts = std::map<FurnitureType, std::map<FurnitureClass, int>>;
/// A class that is missing is empty in the room.
using Room = std::map<FurnitureClass, FurnitureType>;
/// Oldest first.
using RoomHistory = std::vector<Room>;

/// These let `engine::json::Read` and `ReadText` take the three types above.
bool ReadJson(const engine::Json& value, FurnitureCounts& counts);
bool ReadJson(const engine::Json& value, Room& room);
/// Every room must be an object: `null` in the list is no empty room.
bool ReadJson(const engine::Json& value, RoomHistory& history);
engine::Json WriteJson(const Room& room);

} // namespace game
