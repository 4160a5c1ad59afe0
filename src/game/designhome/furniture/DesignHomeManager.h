#pragma once

#include "game/designhome/furniture/Furniture.h"
#include "game/framework/objects/Managers.h"

namespace game {

/// A piece that a room has won.
struct WonFurniture {
    std::string category;
    FurnitureType type{};
    FurnitureClass index{};
    std::int64_t value = 0;
    JSON_FIELDS(category, type, index, value)
};

struct FurnitureSubmitDataModel {
    std::string prizeType;
    std::uint64_t prizeValue = 0;
    std::vector<WonFurniture> items;
    FurnitureCounts furnitureCount;
    RoomHistory furnitureHistory;
    JSON_FIELDS(prizeType, prizeValue, items, furnitureCount, furnitureHistory)
};

/// The furniture service: the pieces owned and the rooms submitted, their words and pictures, and their server calls.
///
/// All its state is in the player store, so whatever needs no server is static and works before it is created.
class DesignHomeManager final : public BundledManager<DesignHomeManager> {
public:
    static constexpr std::string_view ASSET_PATH = "Assets/_Casino/Art/Menus/DesignHome/";

    static void AddFurniture(FurnitureType type, FurnitureClass furnitureClass, int count);
    /// Only where there is an entry, and without a lower bound.
    static void DeductFurniture(FurnitureType type, FurnitureClass furnitureClass, int count);
    static int GetFurnitureCount(FurnitureType type, FurnitureClass furnitureClass);

    static const RoomHistory& GetFurnitureHistory();
    /// The last room submitted, or an empty one.
    static Room GetFurnitureCurrent();
    static void AddFurnitureHistory(Room room);

    static std::string GetFurnitureName(FurnitureClass furnitureClass);
    static std::string GetFurnitureFullName(FurnitureType type, FurnitureClass furnitureClass);
    static std::string GetFurnitureDescription(FurnitureType type, FurnitureClass furnitureClass);
    static engine::Sprite GetFurnitureIcon(FurnitureType type, FurnitureClass furnitureClass);
    static engine::Sprite GetFurnitureSprite(FurnitureType type, FurnitureClass furnitureClass);

    static FurnitureType GetRandomFurnitureType();
    static FurnitureClass GetRandomFurnitureClass();
    static FurnitureClass GetRandomFurnitureClassRig();

    /// Each replaces its store with the server's, and ends once the reply has been handled.
    static Routine UpdateFurnitureCountRoutine();
    static Routine UpdateFurnitureHistoryRoutine();

    /// Sends the room that was last added to the history; pays its reward, or takes it out again.
    static void SubmitSetting(const Room& room);
    /// `onComplete` gets nothing after a failure.
    static void SubmitFurnitureHistory(const Room& room,
                                       std::function<void(const std::optional<FurnitureSubmitDataModel>&)> onComplete);
};

} // namespace game
