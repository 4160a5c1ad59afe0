#pragma once

#include "game/backend/api/AWSResponseModels.h"
#include "game/designhome/collections/Collectibles.h"
#include "game/designhome/furniture/Furniture.h"
#include "game/framework/objects/Managers.h"
#include "game/framework/util/KeyedModelLookup.h"
#include "game/slots/machine/SlotsDataManager.h"

namespace game {

struct PlayerRecord;
struct SweepstakesDataModel;

/// The player's account on this device. The log-in's download fills it, and the game then starts from here.
/// Changes are local: the next reply that carries the server's values replaces them.
class PlayerDataManager final : public MonoManager<PlayerDataManager> {
public:
    using UtcTime = engine::UtcTime;
    using Milliseconds = std::chrono::milliseconds;
    using EntryPools = std::vector<AWSResponseModels::EntriesSubmittedDataModel>;
    using UnlockList = std::vector<SlotsDataManager::SlotsUnlockedDataModel>;

    /// Fills the store and starts the game, after the terms when those have changed. A failed or malformed download
    /// changes nothing and gives false.
    bool ExtractDownloadUserData(const engine::Json& download);
    Routine UpdatePlayer(engine::Json update, std::function<void(bool)> onComplete);

    /// The flag asks for an animation.
    engine::Event<bool> updateCoins;
    engine::Event<bool> updateExperience;
    engine::Event<> UpdateDiamonds;
    /// With the short code of the pool that changed; empty when all did.
    engine::Event<const std::string&> UpdateDailyEntries;

    std::uint64_t Coins() const { return m_Coins; }
    void AddCoins(std::uint64_t amount);
    /// Stops at 0.
    void MinusCoins(std::uint64_t amount) { SetCoins(m_Coins - std::min(amount, m_Coins)); }
    void SetCoins(std::uint64_t coins);

    int Diamonds() const { return m_Diamonds; }
    void AddDiamonds(int amount);
    /// May leave a debt.
    void MinusDiamonds(int amount);
    void SetDiamonds(int diamonds);

    std::int64_t Experience() const { return m_Experience; }
    int Level() const { return m_Level; }
    /// How far the level has come, from 0 to 1. Not finite when the server names no experience to reach.
    float Percentage() const;
    void SetExperience(std::int64_t experience, std::int64_t experienceToLevel, int level);

    const EntryPools& Entries() const { return m_Entries; }
    /// Takes the totals of the pools that it knows, and appends the others.
    void SetEntries(const EntryPools& entries);
    /// To every pool.
    void AddEntries(int amount);
    /// The total of the first top-bar pool that belongs to a single machine.
    int DailyEntries() const;
    /// The pools that the top bar shows.
    EntryPools DisplayEntries() const;
    /// The running sweepstakes and instant wins, by their game id.
    KeyedModelLookup<SweepstakesDataModel>& Sweepstakes();

    const CompletedCollections& CollectibleCompleted() const { return m_collectibleCompleted; }
    /// Kept on the device.
    void SetCollectibleCompleted(CompletedCollections completed);

    /// Machines by their `Theme` value.
    const std::vector<int>& SlotFavorites() const { return m_favorites; }
    void AddFavorites(int theme);
    void RemoveFavorites(int theme) { std::erase(m_favorites, theme); }

    /// For the current machine, each is true once on a device.
    bool IsSlotFirstOpen();
    bool IsSlotFirstSpin();
    static void SaveChapterBonus(int chapter, int value);
    static int GetChapterBonus(int chapter);

    bool IsMusicEnable() const { return m_IsMusicEnable; }
    bool isSFXEnable() const { return m_IsSFXEnable; }
    bool isNotificationEnable() const { return m_IsNotificationEnable; }
    void EnableMusic(bool on);
    void EnableSFX(bool on);
    void EnableNotification(bool on);

    /// Opens the page "terms", "rules" or "privacy".
    void OpenURL(std::string_view id) const;
    /// The device id and the advertising id in one.
    std::string GetMergedId() const;

    /// Whether the first-time tutorial has opened since the game last started.
    bool TutorialOpened = false;

    // The account
    const std::string& PlayerName() const { return m_playerName; }
    void SetPlayerName(std::string value) { m_playerName = std::move(value); }
    const std::string& PlayerId() const { return m_playerId; }
    void SetPlayerId(std::string value) { m_playerId = std::move(value); }
    const std::string& Avatar() const { return m_avatar; }
    void SetAvatar(std::string value) { m_avatar = std::move(value); }
    const std::string& DefaultAvatar() const { return m_defaultAvatar; }
    void SetDefaultAvatar(std::string value) { m_defaultAvatar = std::move(value); }
    const std::string& CurrentAvatar() const { return m_currentAvatar; }
    void SetCurrentAvatar(std::string value) { m_currentAvatar = std::move(value); }
    const std::string& DeviceId() const { return m_deviceId; }
    const std::string& AdvertisingId() const { return m_advertisingId; }
    const std::string& LinkedFacebookID() const { return m_strFacebookID; }
    UtcTime PlayerCreated() const { return m_playerCreated; }
    UtcTime LastLoginDate() const { return m_lastLoginDate; }
    void SetLastLoginDate(UtcTime value) { m_lastLoginDate = value; }
    UtcTime ClickwrapLicenseTime() const { return m_clickwrapLicenseTime; }
    void SetClickwrapLicenseTime(UtcTime value) { m_clickwrapLicenseTime = value; }
    int DailyLogin() const { return m_dailyLogin; }
    void SetDailyLogin(int value) { m_dailyLogin = value; }
    int PurchaseCount() const { return m_purchaseCount; }
    void SetPurchaseCount(int value) { m_purchaseCount = value; }
    bool TutorialDone() const { return m_tutorialDone; }
    void SetTutorialDone(bool value) { m_tutorialDone = value; }
    int ShopTier() const { return m_shopTier; }
    void SetShopTier(int value) { m_shopTier = value; }
    int SlotsSpinCount() const { return m_slotsSpinCount; }
    void SetSlotsSpinCount(int value) { m_slotsSpinCount = value; }

    // What the player owns. Callers may also change these in place.
    CollectibleCounts& Collectibles() { return m_collectibles; }
    void SetCollectibles(CollectibleCounts value) { m_collectibles = std::move(value); }
    FurnitureCounts& FurnitureCount() { return m_furnitureCount; }
    void SetFurnitureCount(FurnitureCounts value) { m_furnitureCount = std::move(value); }
    RoomHistory& HistoryFurnitures() { return m_historyFurnitures; }
    void SetHistoryFurnitures(RoomHistory value) { m_historyFurnitures = std::move(value); }
    UnlockList& UnlockedMachines() { return m_unlockedMachines; }
    void SetUnlockedMachines(UnlockList value) { m_unlockedMachines = std::move(value); }
    std::vector<int>& MysteryGifts() { return m_mysteryGifts; }
    void SetMysteryGifts(std::vector<int> value) { m_mysteryGifts = std::move(value); }

    // Bonuses and boosters. What was never claimed or never ran stands at the epoch.
    UtcTime FreeSpinClaimed() const { return m_freeSpinClaimed; }
    void SetFreeSpinClaimed(UtcTime value) { m_freeSpinClaimed = value; }
    UtcTime FreeCoinLobbyClaimed() const { return m_freeCoinLobbyClaimed; }
    void SetFreeCoinLobbyClaimed(UtcTime value) { m_freeCoinLobbyClaimed = value; }
    Milliseconds FreeCoinLobbyTimeRemaining() const { return m_freeCoinLobbyTimeRemaining; }
    void SetFreeCoinLobbyTimeRemaining(Milliseconds value) { m_freeCoinLobbyTimeRemaining = value; }
    Milliseconds FreeCoinLobbySpeedUpTimeRemaining() const { return m_freeCoinLobbySpeedUpTimeRemaining; }
    void SetFreeCoinLobbySpeedUpTimeRemaining(Milliseconds value) { m_freeCoinLobbySpeedUpTimeRemaining = value; }
    UtcTime XPBoosterExpirationDate() const { return m_XPBoosterExpirationDate; }
    void SetXPBoosterExpirationDate(UtcTime value) { m_XPBoosterExpirationDate = value; }
    UtcTime DropBoosterExpirationDate() const { return m_DropBoosterExpirationDate; }
    void SetDropBoosterExpirationDate(UtcTime value) { m_DropBoosterExpirationDate = value; }
    UtcTime DiamondBoosterExpirationDate() const { return m_DiamondBoosterExpirationDate; }
    void SetDiamondBoosterExpirationDate(UtcTime value) { m_DiamondBoosterExpirationDate = value; }

    // The pacing of interstitial adverts.
    bool HasAdsEnabled() const { return m_hasAdsEnabled; }
    void SetHasAdsEnabled(bool value) { m_hasAdsEnabled = value; }
    Seconds InstallAdCooldown() const { return m_firstAdSeconds; }
    void SetInstallAdCooldown(Seconds value) { m_firstAdSeconds = value; }
    Seconds NewMachineAdCooldown() const { return m_newMachineAdSeconds; }
    void SetNewMachineAdCooldown(Seconds value) { m_newMachineAdSeconds = value; }
    Seconds WatchAdCooldown() const { return m_cooldownSeconds; }
    void SetWatchAdCooldown(Seconds value) { m_cooldownSeconds = value; }
    int NumberSpins() const { return m_numSpins; }
    void SetNumberSpins(int value) { m_numSpins = value; }

private:
    void Awake() override;
    void Adopt(PlayerRecord record);
    void LoadDeviceSettings();
    void LoadSoundSwitches();
    void UpdateSwrveUserProperties() const;
    Routine StartGame();
    Routine SettleKeptPurchases();
    void ShowInTopBar() const;
    /// Shows an account that has signed in in the screens left open, which hold what they showed of the one before.
    static void ShowInOpenScreens();
    void TrackLoginStreak();
    Routine RequestDailyBonus();

    std::string m_playerName;
    std::string m_playerId;
    std::string m_avatar;
    std::string m_defaultAvatar;
    std::string m_currentAvatar;
    std::string m_deviceId;
    std::string m_advertisingId;
    std::string m_strFacebookID;
    UtcTime m_playerCreated;
    UtcTime m_lastLoginDate;
    UtcTime m_clickwrapLicenseTime = UtcTime::min();
    UtcTime m_clickwrapLicenseLastUpdateTime = UtcTime::min();
    std::string m_privacyPolicyURL;
    std::string m_tosURL;
    std::string m_officialRulesURL;
    int m_dailyLogin = 0;
    int m_purchaseCount = 0;
    bool m_tutorialDone = false;
    int m_shopTier = 1;
    int m_slotsSpinCount = 0;

    std::int64_t m_Experience = 0;
    std::int64_t m_ExperienceToLevel = 1;
    int m_Level = 1;
    std::uint64_t m_Coins = 0;
    int m_Diamonds = 0;
    EntryPools m_Entries;
    std::shared_ptr<KeyedModelLookup<SweepstakesDataModel>> m_sweepstakes;
    CollectibleCounts m_collectibles;
    CompletedCollections m_collectibleCompleted;
    FurnitureCounts m_furnitureCount;
    RoomHistory m_historyFurnitures;
    UnlockList m_unlockedMachines;
    std::vector<int> m_favorites;
    std::vector<int> m_mysteryGifts;

    bool m_IsMusicEnable = true;
    bool m_IsSFXEnable = true;
    bool m_IsNotificationEnable = true;

    UtcTime m_freeSpinClaimed;
    UtcTime m_freeCoinLobbyClaimed;
    Milliseconds m_freeCoinLobbyTimeRemaining{};
    Milliseconds m_freeCoinLobbySpeedUpTimeRemaining{};
    UtcTime m_XPBoosterExpirationDate;
    UtcTime m_DropBoosterExpirationDate;
    UtcTime m_DiamondBoosterExpirationDate;

    bool m_hasAdsEnabled = true;
    Seconds m_firstAdSeconds = 600s;
    Seconds m_newMachineAdSeconds = 120s;
    Seconds m_cooldownSeconds = 120s;
    int m_numSpins = 30;

    engine::RoutineHandle m_startGame;
};

} // namespace game
