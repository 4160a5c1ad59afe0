// Taking in the record that a log-in downloads.

#include "game/player/data/PlayerDataManager.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/backend/login/CasinoServer.h"
#include "game/backend/login/ClickWrapOverlay.h"
#include "game/player/data/PlayerRecord.h"
#include "services/Messaging.h"
#include "services/Services.h"

namespace game {

using AuthType = AWSController::AuthType;
using engine::Time::FromUnixMilliseconds;

namespace {

// Adopt appends these to the list that the server sends, so a list of 3 is held, and reported to
// messaging, as 5.
constexpr std::array ALWAYS_UNLOCKED{Theme::ZadarezIdevu, Theme::Machine17};

// Writes an explicit 0 for each item of each collection. Adopt falls back on it when the record
// carries no collectibles, so that the counts of an earlier account do not stay behind.
CollectibleCounts NoCollectibles()
{
    CollectibleCounts counts;
    for (int type = 0; type < COLLECTION_COUNT; ++type) {
        for (int item = 0; item < COLLECTIBLES_COUNT; ++item)
            counts[static_cast<CollectiblesType>(type)][item] = 0;
    }
    return counts;
}

services::Messaging::Texts IdentityProperties()
{
    // Collects what is known of who is playing. UpdateSwrveUserProperties starts from this and
    // adds the balances and counters.
    const AuthType identity = AWSController::Instance()->currentAuthStatus;
    services::Messaging::Texts properties{{"identityType", ToString(identity)}};
    // This stands before the return for guests, so a name changed on this device is reported for
    // them as well.
    if (engine::Preferences::HasKey("ChangedName"))
        properties["name"] = engine::Preferences::GetString("ChangedName");
    // Without a sign-in provider there is no provider account to describe, and m_userInfo is not
    // consulted.
    if (identity == AuthType::None || identity == AuthType::Guest)
        return properties;

    const UserInfo& user = CasinoServer::Instance()->m_userInfo;
    for (const auto& [key, value] :
         {std::pair{"firstName", user.firstName}, {"lastName", user.lastName}, {"email", user.email}}) {
        // A field that is empty is left out of the update instead of being sent as an empty text.
        if (!value.empty())
            properties[key] = value;
    }
    // The key depends on the provider: one whose name reads Facebook gives facebookId.
    properties[engine::Strings::ToLower(ToString(identity)) + "Id"] = user.id;
    if (identity == AuthType::Facebook)
        properties["gender"] = user.gender;
    return properties;
}

} // namespace

bool PlayerDataManager::ExtractDownloadUserData(const engine::Json& download)
{
    std::optional<PlayerRecord> record = PlayerRecord::Read(download);
    if (!record)
        return false;

    // Apple tells the name at the first sign-in only, so it is the server that remembers it.
    if (AWSController::Instance()->currentAuthStatus == AuthType::Apple) {
        // A name stored on the device wins over the one in the record, which is only the default
        // here.
        m_playerName = engine::Preferences::GetString("ChangedName", record->appleFullName);
        CasinoServer::Instance()->m_userInfo.firstName = record->appleFullName;
        CasinoServer::Instance()->m_userInfo.email = record->appleEmail;
    }
    // The record is moved away, so the Apple fields have to be read before this line.
    Adopt(std::move(*record));
    LoadDeviceSettings();
    // This comes after both loads because it reports fields from each: balances from the record,
    // the notification switch and the completed collections from the device.
    UpdateSwrveUserProperties();

    // A second log-in can arrive while the routine of the first is still running; stopping it
    // keeps two starts from driving the same screens.
    m_startGame.Stop();
    const Action start = Guard([this] { m_startGame = StartRoutine(StartGame()); });
    // Only a strictly later update puts the terms first; with equal times the game starts at once.
    // Both times come from the record that was just adopted.
    if (m_clickwrapLicenseLastUpdateTime > m_clickwrapLicenseTime)
        ClickWrapOverlay::Instance()->Open(start);
    else
        start();
    return true;
}

// Copies the record into the fields without raising an event, so a caller with screens already
// showing must refresh them, as SettleKeptPurchases does when it adopts a second record after a
// purchase was granted. The record comes by value so that its lists can be moved out.
void PlayerDataManager::Adopt(PlayerRecord record)
{
    m_privacyPolicyURL = record.privacyPolicyURL;
    m_tosURL = record.tosURL;
    m_officialRulesURL = record.officialRulesURL;
    m_clickwrapLicenseLastUpdateTime = record.clickwrapLastUpdatedReadable;
    m_clickwrapLicenseTime = record.clickwrapLicenseTime;
    m_playerCreated = record.playerCreated;
    m_purchaseCount = record.purchaseCount;
    m_tutorialDone = record.tutorialDone;
    m_currentAvatar = record.currentAvatar;
    m_lastLoginDate = record.lastLoginDate;
    m_dailyLogin = record.dailyLogin;

    m_Experience = record.exp;
    m_ExperienceToLevel = record.playerExpNextLevel;
    m_Level = record.player_level;
    m_Coins = record.coins;
    m_Diamonds = record.diamond;
    m_Entries = std::move(record.submittedEntriesList);
    m_collectibles = record.collectibles.value_or(NoCollectibles());
    m_furnitureCount = std::move(record.furnitureCount);
    m_historyFurnitures = std::move(record.furnitureHistory);
    // Unlike the collectibles, gifts missing from the record leave the present list as it is.
    m_mysteryGifts = record.mysteryGifts.value_or(m_mysteryGifts);
    m_unlockedMachines = std::move(record.playerUnlockedSlotMachines);
    // This has to follow the assignment above, which replaces the whole list; adopting a second
    // record therefore does not pile these entries up.
    for (const Theme theme : ALWAYS_UNLOCKED)
        m_unlockedMachines.push_back({.category = {1, 0, 0}, .chapter = theme.Chapter()});

    m_freeSpinClaimed = record.freeSpinTimer;
    m_freeCoinLobbyClaimed = record.freeCoinsLobbyTimer;
    m_freeCoinLobbyTimeRemaining = Milliseconds(record.freeCoinsLobbyTimeRemaining);
    m_freeCoinLobbySpeedUpTimeRemaining = Milliseconds(record.freeCoinsLobbySpeedUpShowIn);
    // An expiry of 0 becomes the epoch, which UpdateSwrveUserProperties takes to mean that the
    // booster never ran.
    m_XPBoosterExpirationDate = FromUnixMilliseconds(record.boosters.exp.expires);
    m_DropBoosterExpirationDate = FromUnixMilliseconds(record.boosters.drop.expires);
    m_DiamondBoosterExpirationDate = FromUnixMilliseconds(record.boosters.diamond.expires);

    const PlayerRecord::AdPacing& pacing = record.interstitialAds;
    // Each pacing value falls back on the one already held. On a first log-in without
    // firstAdSeconds that is the 600 seconds set in the class.
    m_firstAdSeconds = Seconds(pacing.firstAdSeconds.value_or(m_firstAdSeconds.count()));
    m_newMachineAdSeconds = Seconds(pacing.newMachineAdSeconds.value_or(m_newMachineAdSeconds.count()));
    m_cooldownSeconds = Seconds(pacing.cooldownSeconds.value_or(m_cooldownSeconds.count()));
    m_numSpins = pacing.numberSpins.value_or(m_numSpins);
    m_hasAdsEnabled = pacing.enabled.value_or(m_hasAdsEnabled);
}

void PlayerDataManager::UpdateSwrveUserProperties() const
{
    using std::to_string;
    // Only the first top-bar pool is reported. A submittedCount of -1 goes out as 0, the same as
    // having no such pool.
    const auto pool = std::ranges::find_if(
        m_Entries, [](const auto& each) { return engine::Strings::Contains(each.shortCode, "HUD_ENTRIES"); });

    services::Messaging::Texts properties = IdentityProperties();
    properties.insert({{"purchaseCount", to_string(m_purchaseCount)},
                       {"exp", to_string(m_Experience)},
                       {"playerExpNextLevel", to_string(m_ExperienceToLevel)},
                       {"playerLevel", to_string(m_Level)},
                       {"coins", to_string(m_Coins)},
                       {"diamonds", to_string(m_Diamonds)},
                       {"entries", to_string(pool == m_Entries.end() ? 0 : std::max(pool->submittedCount, 0))},
                       {"collectiblesCount", to_string(m_collectibles.size())},
                       {"collectionsCompletedCount", to_string(m_collectibleCompleted.size())},
                       {"furnitureCount", to_string(m_furnitureCount.size())},
                       {"showroomsSubmittedCount", to_string(m_historyFurnitures.size())},
                       {"playerUnlockedSlotMachines", to_string(m_unlockedMachines.size())},
                       {"notificationsEnabled", m_IsNotificationEnable ? "True" : "False"},
                       {"freeCoinsLobbyTimeRemaining", to_string(m_freeCoinLobbyTimeRemaining.count())},
                       {"freeCoinsLobbySpeedUpShowIn", to_string(m_freeCoinLobbySpeedUpTimeRemaining.count())},
                       {"dailyLogin", to_string(m_dailyLogin)},
                       {"tutorialDone", m_tutorialDone ? "True" : "False"},
                       {"slotsSpinCount", to_string(m_slotsSpinCount)},
                       {"mysteryGiftsCount", to_string(m_mysteryGifts.size())}});
    services::Messaging& messaging = services::Get<services::Messaging>();
    messaging.UserUpdate(properties);

    // Each date travels in an update of its own, written as text whose closing Z marks it as UTC.
    const auto updateDate = [&messaging](const char* key, UtcTime date) {
        messaging.UserUpdate({{key, engine::Time::Format(date, "%Y-%m-%dT%H:%M:%SZ")}});
    };
    updateDate("playerCreated", m_playerCreated);
    updateDate("freeSpinTimer", m_freeSpinClaimed);
    updateDate("freeCoinsLobbyTimer", m_freeCoinLobbyClaimed);
    for (const auto& [key, expiry] : {std::pair{"xpBoosterExpiration", m_XPBoosterExpirationDate},
                                      {"dropBoosterExpiration", m_DropBoosterExpirationDate},
                                      {"diamondBoosterExpiration", m_DiamondBoosterExpirationDate}}) {
        // A booster still at the epoch is skipped, whereas the claim times above are sent even
        // when nothing was ever claimed.
        if (expiry != UtcTime())
            updateDate(key, expiry);
    }
    updateDate("lastLoginDate", m_lastLoginDate);
}

} // namespace game
