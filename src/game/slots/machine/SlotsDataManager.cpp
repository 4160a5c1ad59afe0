/*
 * Keeps the machine catalogue in order and answers lookups in it, and tells from the player's
 * unlock records which machines are open. The lookups find nothing until `Init` has succeeded
 * once. The catalogue names a machine by its theme text while the unlock records use its chapter,
 * so `IsNewSlotUnlocked` goes through `Theme` to join the two. The unlock records live in
 * `PlayerDataManager`, not here, and `UpdateUnlockedMachines` replaces them there.
 */
#include "game/slots/machine/SlotsDataManager.h"

#include "game/backend/api/Api.h"
#include "game/framework/dialogs/NoInternetOverlay.h"
#include "game/lobby/machines/MachineSelectionOverlay.h"
#include "game/lobby/machines/ThemesOverlay.h"
#include "game/player/data/PlayerDataManager.h"

namespace game {

namespace {

// A position outside the list counts as no match, since the lists by category may be short: with
// {1, 10}, position 2 is false for any value.
bool HoldsAt(const std::vector<int>& values, int position, int value)
{
    return position >= 0 && position < std::ssize(values) && values[position] == value;
}

bool AnyUnlockOf(int chapter, const std::function<bool(const std::vector<int>&)>& matches)
{
    // Without a player manager, nothing counts as unlocked.
    PlayerDataManager* player = PlayerDataManager::Instance();
    return player && std::ranges::any_of(player->UnlockedMachines(), [&](const auto& machine) {
               return machine.chapter == chapter && matches(machine.category);
           });
}

} // namespace

// A value that is not a string is parsed by its JSON text, so 1 and "cumulative" both give
// `Cumulative`. On failure `type` keeps the value that it had.
bool ReadJson(const engine::Json& value, ThemeType& type)
{
    const auto parsed = ParseThemeType(value.is_string() ? value.get<std::string>() : engine::json::Dump(value));
    type = parsed.value_or(type);
    return parsed.has_value();
}

Routine SlotsDataManager::Init()
{
    const auto reply = co_await Api::Get<SlotsResponseModel>("settings", "category=slots");
    if (!reply)
        co_return NoInternetOverlay::Instance()->Open("SLOTS INIT FAILURE", "", "", {}, true, true, "Slots Data Init");
    m_slots = reply->data;
    // Being stable, the sort keeps entries of equal index in the server's order, and the lookups
    // return the first of them.
    std::ranges::stable_sort(m_slots, {}, &SlotsDataModel::index);
}

// The result points into `m_slots`, so it must not be kept across an `Init`, which replaces the
// list.
const SlotsDataManager::SlotsDataModel*
SlotsDataManager::Find(const std::function<bool(const SlotsDataModel&)>& matches) const
{
    const auto slot = std::ranges::find_if(m_slots, matches);
    return slot == m_slots.end() ? nullptr : &*slot;
}

const SlotsDataManager::SlotsDataModel* SlotsDataManager::GetSlotFromTheme(Theme theme) const
{
    // An entry without a machine has an empty name, as `None` has, and stands for no machine either.
    if (theme == Theme::None)
        return nullptr;
    return Find([name = theme.Name()](const SlotsDataModel& slot) { return slot.theme == name; });
}

const SlotsDataManager::SlotsDataModel* SlotsDataManager::GetSlotFromIndex(int index) const
{
    return Find([index](const SlotsDataModel& slot) { return slot.index == index; });
}

const SlotsDataManager::SlotsDataModel* SlotsDataManager::GetSlotFromUnlockLevel(int level, int category) const
{
    // The level must be equal, not just reached: with unlock levels {5, 20}, category 1 matches 20
    // but not 21.
    return Find([=](const SlotsDataModel& slot) { return HoldsAt(slot.unlockLevels, category, level); });
}

bool SlotsDataManager::IsNewSlotUnlocked(int level) const
{
    return Find([&](const SlotsDataModel& slot) {
        // Only category 0 decides when a machine is new. The search goes on past machines that the
        // player already has, so a second one that opens at the same level is still found.
        return HoldsAt(slot.unlockLevels, 0, level) && !IsMachineUnlocked(Theme::FromString(slot.theme).Chapter());
    });
}

bool SlotsDataManager::IsMachineUnlocked(int chapter) const
{
    // One open category is enough: the flags {0, 1} count as unlocked, although category 0 is not.
    return AnyUnlockOf(chapter, [](const std::vector<int>& flags) { return std::ranges::count(flags, 1) > 0; });
}

bool SlotsDataManager::IsMachineCategoryUnlocked(int chapter, int category) const
{
    return AnyUnlockOf(chapter, [category](const std::vector<int>& flags) { return HoldsAt(flags, category, 1); });
}

void SlotsDataManager::UpdateUnlockedMachines()
{
    // The lambda captures nothing, so the routine needs neither the lambda object nor this manager
    // when it resumes.
    StartRoutine([]() -> Routine {
        const auto reply =
            co_await Api::Get<UnlockedResponseModel>("player/" + Api::PlayerId(), "category=player-unlocked-machines");
        if (!reply)
            co_return;
        // This comes before the refreshes, so that a screen asking about unlocks gets the new
        // answer. After a failed request, both the old list and the screens stay as they are.
        PlayerDataManager::Instance()->SetUnlockedMachines(reply->playerUnlockedSlotMachines);
        if (ThemesOverlay* lobby = ThemesOverlay::Exist())
            lobby->UpdateInfo();
        if (MachineSelectionOverlay* picker = MachineSelectionOverlay::Exist())
            picker->Init(picker->m_theme);
    });
}

} // namespace game
