#pragma once

#include "game/framework/objects/Managers.h"
#include "game/slots/machine/Theme.h"

namespace game {

bool ReadJson(const engine::Json& value, ThemeType& type);

/// The machine catalogue: what the server decides about each machine, and which of them the player has unlocked.
class SlotsDataManager final : public MonoManager<SlotsDataManager> {
public:
    struct SlotsDataModel {
        std::string theme;
        ThemeType type{};
        int index = 0;
        /// Both by bet category. Either may be short.
        std::vector<int> unlockLevels;
        std::vector<int> unlockDiamonds;
        JSON_FIELDS(theme, type, index, unlockLevels, unlockDiamonds)
    };
    struct SlotsUnlockedDataModel {
        /// 1 for each bet category that is unlocked.
        std::vector<int> category;
        int chapter = 0;
        JSON_FIELDS(category, chapter)
    };
    struct SlotsResponseModel {
        bool status = false;
        std::vector<SlotsDataModel> data;
        JSON_FIELDS(status, data)
    };
    struct UnlockedResponseModel {
        bool status = false;
        std::vector<SlotsUnlockedDataModel> playerUnlockedSlotMachines;
        JSON_FIELDS(status, playerUnlockedSlotMachines)
    };
    /// Answers an unlock for diamonds, with the diamonds that are left.
    struct SlotsUnlockResponseModel : UnlockedResponseModel {
        int cur4 = 0;
        JSON_FIELDS_AFTER(UnlockedResponseModel, cur4)
    };

    /// Loads the catalogue. A failure shows the network error and keeps what there was.
    Routine Init();
    /// By `index`.
    const std::vector<SlotsDataModel>& Slots() const { return m_slots; }

    /// Each is null when nothing matches.
    const SlotsDataModel* GetSlotFromTheme(Theme theme) const;
    const SlotsDataModel* GetSlotFromTheme(int value) const { return GetSlotFromTheme(Theme::FromValue(value)); }
    const SlotsDataModel* GetSlotFromIndex(int index) const;
    const SlotsDataModel* GetSlotFromUnlockLevel(int level, int category) const;

    /// Whether that level opens a machine which the player does not have yet.
    bool IsNewSlotUnlocked(int level) const;
    bool IsMachineUnlocked(int chapter) const;
    bool IsMachineCategoryUnlocked(int chapter, int category) const;
    /// Fetches the player's unlock list, and refreshes the screens that show it.
    void UpdateUnlockedMachines();

private:
    const SlotsDataModel* Find(const std::function<bool(const SlotsDataModel&)>& matches) const;

    std::vector<SlotsDataModel> m_slots;
};

} // namespace game
