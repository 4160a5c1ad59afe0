/*
 * Turns furniture classes and styles into names and back, and reads and writes the maps built from
 * them as JSON. Both directions use the same two name tables, so a room that is written can be
 * read again.
 */
#include "game/designhome/furniture/Furniture.h"

#include "game/designhome/NamedValues.h"

namespace game {

namespace {

// Indexed by the enum value, so the order must be that of FurnitureClass; TYPE_NAMES follows
// FurnitureType in the same way. The names also go into asset paths and server requests.
constexpr std::array<std::string_view, FURNITURE_CLASS_COUNT> CLASS_NAMES{
    "Painting", "Chandelier", "Fireplace", "Wallpaper", "Clock", "Chair", "Sofa",
    "Curtain",  "Lamp",       "Carpet",    "Tiles",     "Table", "Vase"};

constexpr std::array<std::string_view, FURNITURE_TYPE_COUNT> TYPE_NAMES{
    "Modern",   "English",      "Italian",      "Moroccan", "Designer", "NewYear",     "Valentines",
    "Chinese",  "Spring",       "Patricks",     "Cinco",    "Easter",   "AprilFools",  "Mothers",
    "Fathers",  "Summer",       "Independence", "Labour",   "Autumn",   "Oktoberfest", "Halloween",
    "Veterans", "Thanksgiving", "Winter",       "Christmas"};

std::optional<FurnitureClass> ParseClass(std::string_view text)
{
    return NamedValues::Parse<FurnitureClass>(text, CLASS_NAMES);
}

} // namespace

std::string ToString(FurnitureClass furnitureClass)
{
    return NamedValues::NameOf(furnitureClass, CLASS_NAMES);
}

std::string ToString(FurnitureType type)
{
    return NamedValues::NameOf(type, TYPE_NAMES);
}

std::optional<FurnitureType> ParseFurnitureType(std::string_view text)
{
    return NamedValues::Parse<FurnitureType>(text, TYPE_NAMES);
}

bool ReadJson(const engine::Json& value, FurnitureCounts& counts)
{
    return NamedValues::ReadInto(value, counts, ParseFurnitureType, [](const engine::Json& ofStyle) {
        return NamedValues::ReadMap<FurnitureCounts::mapped_type>(ofStyle, ParseClass, NamedValues::ReadCount);
    });
}

bool ReadJson(const engine::Json& value, Room& room)
{
    return NamedValues::ReadInto(value, room, ParseClass, [](const engine::Json& style) {
        // A style that is no string goes through its JSON text: the number 3 becomes "3", which is
        // read as Moroccan.
        return ParseFurnitureType(style.is_string() ? style.get<std::string>() : style.dump());
    });
}

bool ReadJson(const engine::Json& value, RoomHistory& history)
{
    if (!value.is_array())
        return false;
    // Filled aside and moved in at the end, so one bad room leaves the caller's history untouched.
    RoomHistory rooms(value.size());
    for (std::size_t index = 0; index < rooms.size(); ++index) {
        if (!ReadJson(value[index], rooms[index]))
            return false;
    }
    history = std::move(rooms);
    return true;
}

engine::Json WriteJson(const Room& room)
{
    // Started as an object so that an empty room is written as {} and not as null.
    engine::Json object = engine::Json::object();
    for (const auto& [furnitureClass, type] : room)
        object[ToString(furnitureClass)] = ToString(type);
    return object;
}

} // namespace game
