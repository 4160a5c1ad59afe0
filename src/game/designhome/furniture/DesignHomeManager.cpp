/*
 * Describes furniture and keeps the player's pieces and rooms in step with the server. Both stores
 * live in PlayerDataManager and are read and changed there. A submission runs from SubmitSetting
 * to SubmitFurnitureHistory, which posts the room and stores the counts and history of the reply
 * before its callback pays the reward or undoes the room. The room must already be the last in the
 * history by then, since a failure removes the last entry.
 */
#include "game/designhome/furniture/DesignHomeManager.h"

#include "engine/core/Random.h"
#include "game/analytics/events/EventManager.h"
#include "game/backend/api/Api.h"
#include "game/backend/settings/RemoteSettingsManager.h"
#include "game/designhome/NamedValues.h"
#include "game/designhome/room/DesignHomeOverlay.h"
#include "game/designhome/room/DesignHomeTutorialOverlay.h"
#include "game/framework/assets/AssetBundleMngr.h"
#include "game/framework/dialogs/NoInternetOverlay.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/machine/SlotsConstants.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

namespace {

// The store comes as JSON text inside a string, here and in the history model, so the update
// routines parse it in a second step.
struct FurnitureCountResponseModel {
    std::string furnitureCount;
    JSON_FIELDS(furnitureCount)
};

struct FurnitureHistoryResponseModel {
    std::string furnitureHistory;
    JSON_FIELDS(furnitureHistory)
};

struct FurnitureSubmitResponseModel {
    std::optional<FurnitureSubmitDataModel> data;
    JSON_FIELDS(data)
};

struct StandingStyle {
    std::string_view prefix;
    std::string_view description;
};

// In the order of the first five FurnitureType values, which index it. Each prefix ends in its own
// space, and each description has one place for the piece's name.
constexpr std::array<StandingStyle, 5> STANDING_STYLES{{
    {"Minimalistic ", "A {} that emphasizes practicality."},
    {"Classy ", "A stylish {}."},
    {"Bourgeois ", "A {} that gives off a elegant feel."},
    {"Intricate ", "A {} with an elaborate design."},
    {"Posh ", "A luxurious {}."},
}};

const StandingStyle* Standing(FurnitureType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < STANDING_STYLES.size() ? &STANDING_STYLES.at(index) : nullptr;
}

// Only for types that Standing has no entry for: NewYear is 5 and takes name 0, Christmas is 24
// and takes name 19. A standing type would wrap around, as the subtraction is unsigned.
// HOLIDAY_NAME has to follow the order of the seasonal types.
std::string HolidayName(FurnitureType type)
{
    return NamedValues::NameOf(static_cast<std::size_t>(type) - STANDING_STYLES.size(), SlotsConstants::HOLIDAY_NAME);
}

// The class is both the folder and the end of the file name: a Modern Sofa in Furnitures is
// ASSET_PATH followed by Furnitures/Sofa/Modern_Sofa.
engine::Sprite Artwork(std::string_view folder, FurnitureType type, FurnitureClass furnitureClass)
{
    return AssetBundleMngr::Instance()->GetSprite("manager",
                                                  fmt::format("{0}{1}/{2}/{3}_{2}", DesignHomeManager::ASSET_PATH,
                                                              folder, ToString(furnitureClass), ToString(type)));
}

void ShowFetchError(const std::string& placement)
{
    NoInternetOverlay::Instance()->Open("VOZIDA REDA ERROR", "", "", {}, true, true, placement);
}

/// The style with the most pieces, and their number. Ties go to the lower style.
std::pair<FurnitureType, int> DominantStyle(const Room& room)
{
    // The entry for Modern gives max_element something to find in an empty room, whose result is
    // Modern with 0; without it the end iterator would be dereferenced.
    std::map<FurnitureType, int> counts{{FurnitureType::Modern, 0}};
    for (const auto& [furnitureClass, type] : room)
        ++counts[type];
    return *std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
}

// Takes off the last room, which is the submitted one as long as no other has been added since. An
// open editor goes back to lounge mode before the message shows.
void RollBackSubmission()
{
    if (RoomHistory& history = PlayerDataManager::Instance()->HistoryFurnitures(); !history.empty())
        history.pop_back();
    if (auto* editor = DesignHomeOverlay::IfOpen())
        editor->OpenLoungeMode();
    PromptOverlay::Instance()->Open("Room Submission", "Failed to submit your room, please try again.");
}

} // namespace

void DesignHomeManager::AddFurniture(FurnitureType type, FurnitureClass furnitureClass, int count)
{
    PlayerDataManager::Instance()->FurnitureCount()[type][furnitureClass] += count;
    // A briefcase bought from the store over the room brings pieces that can be placed at once.
    if (const DesignHomeOverlay* editor = DesignHomeOverlay::IfOpen())
        editor->UpdateOwnedCounts();
}

void DesignHomeManager::DeductFurniture(FurnitureType type, FurnitureClass furnitureClass, int count)
{
    FurnitureCounts& owned = PlayerDataManager::Instance()->FurnitureCount();
    // Checked first because indexing would create the missing entry and leave a negative count in
    // it.
    if (owned.contains(type) && owned[type].contains(furnitureClass))
        owned[type][furnitureClass] -= count;
}

int DesignHomeManager::GetFurnitureCount(FurnitureType type, FurnitureClass furnitureClass)
{
    return NamedValues::CountOf(PlayerDataManager::Instance()->FurnitureCount(), type, furnitureClass);
}

const RoomHistory& DesignHomeManager::GetFurnitureHistory()
{
    return PlayerDataManager::Instance()->HistoryFurnitures();
}

Room DesignHomeManager::GetFurnitureCurrent()
{
    return GetFurnitureHistory().empty() ? Room() : GetFurnitureHistory().back();
}

void DesignHomeManager::AddFurnitureHistory(Room room)
{
    PlayerDataManager::Instance()->HistoryFurnitures().push_back(std::move(room));
}

std::string DesignHomeManager::GetFurnitureName(FurnitureClass furnitureClass)
{
    return engine::Strings::ToLower(ToString(furnitureClass));
}

std::string DesignHomeManager::GetFurnitureFullName(FurnitureType type, FurnitureClass furnitureClass)
{
    const StandingStyle* standing = Standing(type);
    // A standing prefix brings its own space, while a holiday name gets one here: English and Sofa
    // give "Classy sofa".
    return (standing ? std::string(standing->prefix) : HolidayName(type) + ' ') + GetFurnitureName(furnitureClass);
}

std::string DesignHomeManager::GetFurnitureDescription(FurnitureType type, FurnitureClass furnitureClass)
{
    const std::string name = GetFurnitureName(furnitureClass);
    if (const StandingStyle* standing = Standing(type))
        return fmt::format(fmt::runtime(standing->description), name);
    return fmt::format("A limited edition {} from the {} collection.", name, HolidayName(type));
}

engine::Sprite DesignHomeManager::GetFurnitureIcon(FurnitureType type, FurnitureClass furnitureClass)
{
    return Artwork("FurnitureIcons", type, furnitureClass);
}

engine::Sprite DesignHomeManager::GetFurnitureSprite(FurnitureType type, FurnitureClass furnitureClass)
{
    return Artwork("Furnitures", type, furnitureClass);
}

FurnitureType DesignHomeManager::GetRandomFurnitureType()
{
    constexpr int STANDING = STANDING_STYLES.size();
    const auto seasonal = ParseFurnitureType(RemoteSettingsManager::FurnitureTheme());
    // The upper bound is not drawn. With a theme the draw is 0 to 5, and 5 stands for the themed
    // type; without one it is 0 to 4. A theme that does not parse leaves only the standing styles.
    const int drawn = engine::Random::Range(0, seasonal ? STANDING + 1 : STANDING);
    return seasonal && drawn == STANDING ? *seasonal : static_cast<FurnitureType>(drawn);
}

FurnitureClass DesignHomeManager::GetRandomFurnitureClass()
{
    return static_cast<FurnitureClass>(engine::Random::Range(0, FURNITURE_CLASS_COUNT));
}

// Draws any class but Sofa. Sofa is 6 of 0 to 12, so one half of the draws takes 7 to 12 and the
// other 0 to 5, six classes each.
FurnitureClass DesignHomeManager::GetRandomFurnitureClassRig()
{
    constexpr int SOFA = static_cast<int>(FurnitureClass::Sofa);
    const bool heads = engine::Random::Range(0, 2) == 0;
    return static_cast<FurnitureClass>(heads ? engine::Random::Range(SOFA + 1, FURNITURE_CLASS_COUNT)
                                             : engine::Random::Range(0, SOFA));
}

// Only a failed request opens the error dialog. Text that does not parse leaves the owned counts
// as they were, with no message.
Routine DesignHomeManager::UpdateFurnitureCountRoutine()
{
    const auto reply =
        co_await Api::Get<FurnitureCountResponseModel>("player/" + Api::PlayerId(), "category=furniture-count");
    if (!reply)
        ShowFetchError("Vozida Reda Inventory Update");
    else if (auto counts = engine::json::ReadText<FurnitureCounts>(reply->furnitureCount))
        PlayerDataManager::Instance()->SetFurnitureCount(std::move(*counts));
}

Routine DesignHomeManager::UpdateFurnitureHistoryRoutine()
{
    const auto reply =
        co_await Api::Get<FurnitureHistoryResponseModel>("player/" + Api::PlayerId(), "category=furniture-history");
    if (!reply)
        ShowFetchError("Vozida Reda History Update");
    else if (auto history = engine::json::ReadText<RoomHistory>(reply->furnitureHistory))
        PlayerDataManager::Instance()->SetHistoryFurnitures(std::move(*history));
}

void DesignHomeManager::SubmitSetting(const Room& room)
{
    // The callback takes its own copy of the room, since the caller's may be gone when the reply
    // comes.
    SubmitFurnitureHistory(room, [room](const std::optional<FurnitureSubmitDataModel>& data) {
        if (!data)
            return RollBackSubmission();

        const auto [style, highestSame] = DominantStyle(room);
        const int pieces = static_cast<int>(room.size());
        DesignHomeOverlay* editor = DesignHomeOverlay::IfOpen();
        // The reward screen is handed the prize, and no coins are added here; with the editor
        // closed or the tutorial running they go straight to the balance.
        if (editor && !DesignHomeTutorialOverlay::IsRunning())
            editor->OpenRewardScreen(data->prizeValue, data->items, pieces, highestSame, style);
        else {
            PlayerDataManager::Instance()->AddCoins(data->prizeValue);
            // The room's tutorial runs inside the spin that reached its level, whose end sets the balance to what
            // the spin's reply said: the machine is told, so that the reward stays.
            if (auto* machine = SlotsGameController::Instance())
                machine->m_enforceCur3 += static_cast<std::int64_t>(data->prizeValue);
        }
        EventManager::Instance()->Record_DesignHome_SubmitShowroom(
            static_cast<int>(GetFurnitureHistory().size()), highestSame, pieces, static_cast<int>(data->prizeValue));
    });
}

void DesignHomeManager::SubmitFurnitureHistory(
    const Room& room, std::function<void(const std::optional<FurnitureSubmitDataModel>&)> onComplete)
{
    // The body is put together as text, for example { "furnitureHistory": {"Sofa":"Modern"}}. The
    // names need no escaping, as they come from fixed tables of plain words.
    std::vector<std::string> members;
    for (const auto& [furnitureClass, type] : room)
        members.push_back(fmt::format(R"("{}":"{}")", ToString(furnitureClass), ToString(type)));
    const std::string body = R"({ "furnitureHistory": {)" + engine::Strings::Join(members, ",") + "}}";

    PlayerDataManager* player = PlayerDataManager::Instance();
    Api::PostBusy<FurnitureSubmitResponseModel>(
        "player/update/" + Api::PlayerId(), body,
        player->Guard([player,
                       onComplete = std::move(onComplete)](const Api::Reply<FurnitureSubmitResponseModel>& reply) {
            if (const auto& data = reply->data) {
                // A store that the reply leaves out is kept: read as empty, it would wipe the pieces and rooms.
                const engine::Json& sent = reply.json.at("data");
                // The model reads an absent field and an empty one alike, so the raw JSON is
                // asked, and null counts as absent.
                const auto carries = [&sent](const char* key) { return sent.contains(key) && !sent[key].is_null(); };
                if (carries("furnitureCount"))
                    player->SetFurnitureCount(data->furnitureCount);
                if (carries("furnitureHistory"))
                    player->SetHistoryFurnitures(data->furnitureHistory);
            }
            // Comes after the stores are set, so the callback already sees the server's rooms. It
            // gets an empty optional when the reply has no data.
            onComplete(reply->data);
        }));
}

} // namespace game
