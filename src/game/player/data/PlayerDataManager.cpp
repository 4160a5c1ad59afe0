/*
 * Holds the account's values while the game runs and tells the screens when they change. The coin
 * and diamond adders only work out a bounded sum and leave storing and raising the event to the
 * setter of that currency. Sound and notification switches, completed collections, first-time
 * marks and chapter bonuses are kept in the device's preferences. Awake reads the sound switches
 * early, and LoadDeviceSettings reads them again with the rest at log-in. UpdatePlayer posts to
 * the server and changes no field here.
 */
#include "game/player/data/PlayerDataManager.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "game/analytics/events/EventManager.h"
#include "game/backend/api/Api.h"
#include "game/backend/tarnel/TarnelLog.h"
#include "game/competitions/prizes/SweepstakesModels.h"
#include "game/framework/Profile.h"

namespace game {

namespace Preferences = engine::Preferences;

namespace {

constexpr const char* MUSIC_KEY = "EnableMusic";
constexpr const char* SFX_KEY = "EnableSFX";
constexpr const char* NOTIFICATION_KEY = "EnableNotification";
constexpr const char* COMPLETED_KEY = "collectibleCollected";

// A stored bonus above this limit counts as missing. A fresh one starts at 850 and is at most
// 1,350, so it stays well below the limit and is not drawn again.
constexpr int LARGEST_CHAPTER_BONUS = 10'000;
constexpr int SMALLEST_FRESH_BONUS = 850;
constexpr int FRESH_BONUS_SPREAD = 500;

bool IsForTopBar(const AWSResponseModels::EntriesSubmittedDataModel& pool)
{
    // The code may carry a prefix, so this searches the whole text: MULTI_HUD_ENTRIES passes here,
    // and it is DisplayEntries that drops it.
    return engine::Strings::Contains(pool.shortCode, "HUD_ENTRIES");
}

// Adds in 64 bits and then limits the result, so two int values cannot overflow: 2,147,483,000
// plus 1,000 gives 2,147,483,647.
int ClampedSum(std::int64_t a, std::int64_t b)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

// Asks and marks in one step: the first call for a machine and deed gives true and stores the key,
// later ones give false. Call it only when the deed really happens, since asking uses up the
// answer.
bool IsFirstOnThisMachine(std::string_view deed)
{
    const std::string key = fmt::format("{}_{}", Profile::CurrentTheme.ShortName(), deed);
    if (Preferences::HasKey(key))
        return false;
    Preferences::SetInt(key, 1);
    return true;
}

std::string ChapterBonusKey(int chapter)
{
    return fmt::format("SlotsBonus_{}", chapter);
}

} // namespace

void PlayerDataManager::Awake()
{
    // Sweepstakes dereferences this pointer without a check, so it must not be called before Awake
    // has run.
    m_sweepstakes = std::make_shared<KeyedModelLookup<SweepstakesDataModel>>(&SweepstakesDataModel::gameId);
    m_deviceId = engine::Device::UniqueId();
    m_advertisingId = engine::Device::AdvertisingId();
    // The switches belong to the device, not to the account: the lobby music starts on the loading screen, long
    // before the log-in reads the rest of the device's settings, and already obeys them.
    LoadSoundSwitches();
}

void PlayerDataManager::AddCoins(std::uint64_t amount)
{
    // The amount is cut to the room left below the largest value. Five short of it, adding 10 adds
    // 5 instead of wrapping round to a tiny balance.
    SetCoins(m_Coins + std::min(amount, std::numeric_limits<std::uint64_t>::max() - m_Coins));
}

void PlayerDataManager::SetCoins(std::uint64_t coins)
{
    // Stored before the event, so that a listener that reads Coins gets the new balance.
    m_Coins = coins;
    updateCoins.Raise(true);
}

void PlayerDataManager::AddDiamonds(int amount)
{
    SetDiamonds(ClampedSum(m_Diamonds, amount));
}

void PlayerDataManager::MinusDiamonds(int amount)
{
    // Negated in 64 bits because the smallest int has no positive counterpart in an int.
    const int change = ClampedSum(0, -std::int64_t{amount});
    // One record before the change and one after it: taking 8 from 5 records 5, then -3 with the
    // change -8.
    EventManager::Instance()->Record_Player_TrackDiamonds(m_Diamonds);
    AddDiamonds(change);
    EventManager::Instance()->Record_Player_TrackDiamonds(m_Diamonds, change);
}

void PlayerDataManager::SetDiamonds(int diamonds)
{
    m_Diamonds = diamonds;
    UpdateDiamonds.Raise();
}

float PlayerDataManager::Percentage() const
{
    // Dividing the integers directly would give 0 for 250 of 1,000; as doubles they give 0.25.
    return static_cast<float>(static_cast<double>(m_Experience) / static_cast<double>(m_ExperienceToLevel));
}

void PlayerDataManager::SetExperience(std::int64_t experience, std::int64_t experienceToLevel, int level)
{
    // All three are set before the event, so no listener sees the new experience against the old
    // level.
    m_Experience = experience;
    m_ExperienceToLevel = experienceToLevel;
    m_Level = level;
    updateExperience.Raise(true);
}

void PlayerDataManager::SetEntries(const EntryPools& entries)
{
    // Pools that are held but absent from the incoming list stay untouched.
    for (const auto& incoming : entries) {
        const auto pool = std::ranges::find(m_Entries, incoming.gameId, &EntryPools::value_type::gameId);
        if (pool == m_Entries.end()) {
            // A new round of a draw that ended while the game ran takes the old round's place: everything that shows
            // entries looks a pool up by its short code, and would go on finding the round that is over.
            const auto ended = incoming.shortCode.empty() ? m_Entries.end()
                                                          : std::ranges::find(m_Entries, incoming.shortCode,
                                                                              &EntryPools::value_type::shortCode);
            // A pool without a short code is always appended, since an empty code would match any
            // other pool lacking one.
            if (ended != m_Entries.end())
                *ended = incoming;
            else
                m_Entries.push_back(incoming);
            // A pool that the player had not entered, as on a first spin or in a new round, shows at once too: the top
            // bar would go on showing what it showed while the entries just won flew into it.
            if (IsForTopBar(incoming))
                UpdateDailyEntries.Raise(incoming.shortCode);
            // The iterator points past the end here, or may be invalid after the append, so the
            // code below must not use it.
            continue;
        }
        // Only the total is taken over; the pool's other fields, submittedCount among them, keep
        // their values.
        pool->totalEntries = incoming.totalEntries;
        if (IsForTopBar(*pool))
            UpdateDailyEntries.Raise(pool->shortCode);
    }
}

void PlayerDataManager::AddEntries(int amount)
{
    for (auto& pool : m_Entries)
        pool.totalEntries = ClampedSum(pool.totalEntries, amount);
    // One event covers all the pools, including those outside the top bar.
    UpdateDailyEntries.Raise({});
}

int PlayerDataManager::DailyEntries() const
{
    for (const auto& pool : DisplayEntries()) {
        // DisplayEntries has already dropped the MULTI_ pools, so only the ALL_ ones remain to be
        // passed over.
        if (!pool.shortCode.starts_with("ALL_"))
            return pool.totalEntries;
    }
    return 0;
}

// Returns copies in the order held; changing them does not change the account.
PlayerDataManager::EntryPools PlayerDataManager::DisplayEntries() const
{
    EntryPools shown;
    std::ranges::copy_if(m_Entries, std::back_inserter(shown),
                         [](const auto& pool) { return IsForTopBar(pool) && !pool.shortCode.starts_with("MULTI_"); });
    return shown;
}

KeyedModelLookup<SweepstakesDataModel>& PlayerDataManager::Sweepstakes()
{
    return *m_sweepstakes;
}

void PlayerDataManager::SetCollectibleCompleted(CompletedCollections completed)
{
    m_collectibleCompleted = std::move(completed);
    // LoadDeviceSettings reads this text back at the next log-in.
    Preferences::SetString(COMPLETED_KEY, engine::json::Dump(engine::json::Write(m_collectibleCompleted)));
}

void PlayerDataManager::AddFavorites(int theme)
{
    if (std::ranges::count(m_favorites, theme) == 0)
        m_favorites.push_back(theme);
}

bool PlayerDataManager::IsSlotFirstOpen()
{
    return IsFirstOnThisMachine("hasOpened");
}

bool PlayerDataManager::IsSlotFirstSpin()
{
    // The event is sent only with the first spin, and the machine is marked before it goes out.
    if (!IsFirstOnThisMachine("hasSpun"))
        return false;
    EventManager::Instance()->Record_Slots_MachineFirstSpin(Profile::CurrentTheme.Name());
    return true;
}

void PlayerDataManager::SaveChapterBonus(int chapter, int value)
{
    Preferences::SetInt(ChapterBonusKey(chapter), value);
}

int PlayerDataManager::GetChapterBonus(int chapter)
{
    // The default lies one above the limit, so a missing key and an oversized value take the same
    // path. The fresh bonus is saved at once, and the next call returns the same number.
    int bonus = Preferences::GetInt(ChapterBonusKey(chapter), LARGEST_CHAPTER_BONUS + 1);
    if (bonus > LARGEST_CHAPTER_BONUS) {
        bonus = SMALLEST_FRESH_BONUS + engine::Random::Range(0, FRESH_BONUS_SPREAD);
        SaveChapterBonus(chapter, bonus);
    }
    return bonus;
}

void PlayerDataManager::EnableMusic(bool on)
{
    m_IsMusicEnable = on;
    Preferences::SetInt(MUSIC_KEY, on);
}

void PlayerDataManager::EnableSFX(bool on)
{
    m_IsSFXEnable = on;
    Preferences::SetInt(SFX_KEY, on);
}

void PlayerDataManager::EnableNotification(bool on)
{
    m_IsNotificationEnable = on;
    Preferences::SetInt(NOTIFICATION_KEY, on);
}

void PlayerDataManager::LoadSoundSwitches()
{
    // The current value serves as the default, so a switch never stored stays as it is. Any stored
    // number other than 1 means off.
    m_IsMusicEnable = Preferences::GetInt(MUSIC_KEY, m_IsMusicEnable) == 1;
    m_IsSFXEnable = Preferences::GetInt(SFX_KEY, m_IsSFXEnable) == 1;
}

void PlayerDataManager::LoadDeviceSettings()
{
    LoadSoundSwitches();
    m_IsNotificationEnable = Preferences::GetInt(NOTIFICATION_KEY, m_IsNotificationEnable) == 1;

    // Stands in when the stored text yields no collections, and gives each collection an entry of
    // 0.
    CompletedCollections none;
    for (int type = 0; type < COLLECTION_COUNT; ++type)
        none[static_cast<CollectiblesType>(type)] = 0;
    m_collectibleCompleted =
        engine::json::ReadText<CompletedCollections>(Preferences::GetString(COMPLETED_KEY)).value_or(none);
}

void PlayerDataManager::OpenURL(std::string_view id) const
{
    const std::string url = id == "terms"     ? m_tosURL
                            : id == "rules"   ? m_officialRulesURL
                            : id == "privacy" ? m_privacyPolicyURL
                                              : "";
    // The address comes from the server, and the system would open a local file with its program as well.
    if (url.starts_with("https://") || url.starts_with("http://"))
        engine::Device::OpenUrl(url);
}

std::string PlayerDataManager::GetMergedId() const
{
    // The underscore appears only between two ids: abc and xyz give abc_xyz, while abc alone stays
    // abc.
    return m_deviceId + (m_deviceId.empty() || m_advertisingId.empty() ? "" : "_") + m_advertisingId;
}

// Both parameters are taken by value because the routine outlives the call while it waits for the
// reply. onComplete runs after success and failure alike and must not be empty, since calling an
// empty std::function throws.
Routine PlayerDataManager::UpdatePlayer(engine::Json update, std::function<void(bool)> onComplete)
{
    const auto reply =
        co_await Api::Post("player/update/" + engine::Strings::PercentEncode(m_playerId), engine::json::Dump(update));
    if (!reply)
        Tarnel::Log(fmt::format("Player update failed: {} {}", reply.error.status, reply.error.message.message), "ERR");
    onComplete(static_cast<bool>(reply));
}

} // namespace game
