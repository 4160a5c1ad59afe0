#pragma once

#include "game/framework/Profile.h"
#include "game/framework/screens/BaseOverlay.h"

namespace game {

class BackMenu;
class CoinPool;
class DiamondPool;
class EntriesCounter;
class EntryPool;
class FreeCoinsButton;
class FurnitureObject;
class ThemeDrawerOverlay;
enum class CollectiblesType;
enum class FurnitureClass;
enum class FurnitureType;

/// The bar that stays over every screen: the player's counters and the rewards that fly to them, the buttons that
/// open screens, and the way back from wherever the player is.
class TopBarHUD final : public BaseOverlay<TopBarHUD> {
public:
    /// The level from which the home can be decorated.
    static constexpr int DESIGN_HOME_LEVEL = 5;

    // Counters and badges
    void UpdateCoins(bool animate);
    void UpdateDiamonds();
    void UpdateExperience();
    /// With a short code, shows the pool whose code contains it.
    void UpdateDailyEntries(const std::optional<std::string>& shortCode = {});
    void UpdateXPBooster(engine::UtcTime now);
    void UpdateDropBooster(engine::UtcTime now);
    void UpdateDiamondBooster(engine::UtcTime now);
    /// Writes the boosters' countdowns.
    void UpdateText();
    void UpdateGiftLevel();
    void ActivateVIPButton();
    void InactiveVIPButton();
    void UpdateAvatar(const std::string& url, bool isLoggedIn = false);
    void UpdateSocialImage();
    void InitUnreadIndicators();
    /// An absent value leaves its badge as it is.
    void UpdateAllUnreadIndicators(std::optional<bool> news, std::optional<bool> inbox);
    void ActivateCollectionNotif(bool on);
    void UpdateNewsCounter(int count);
    void UpdateGiftsCounter(int count);
    void UpdateNewsUnread(int count);

    // Fly-ins start from a point of the screen and change no balance. `callback` runs `duration` after the last sprite.
    void SpawnCoins(Vec2 from, int amount, Action callback = {}, Seconds duration = 2s);
    void SpawnDiamond(Vec2 from, int amount, Action callback = {}, Seconds duration = 2s);
    void SpawnEntry(Vec2 from, int amount, Action callback = {}, Seconds duration = 2s, bool skipBanner = false);
    void AnimateFurniture(FurnitureType type, FurnitureClass furnitureClass, Vec2 from);
    void AnimateCollection(CollectiblesType type, int index, Vec2 from);

    // Buttons. `silent` leaves out the tap sound.
    void OnClickBuy(bool silent = false);
    void OnClickGiftCase();
    void OnClickBoosters();
    void OnClickVIP();
    void OnClickSettings(bool silent = false);
    void OnClickNews(bool silent = false);
    void OnClickGifts(bool silent = false);
    void OnClickCollections(bool silent = false);
    void OnClickDesignHome(bool silent = false);
    void OnClickAvatar(bool silent = false);
    void OnClickLeaderboard();
    void OnClickBackMenu();
    void OnClickFavorites();
    void OnClickOpenSlots();
    void OnClickFavoritesDrawer();
    void OnClickClassicSlots();
    void ComingSoon();
    void OpenNews() {}
    void OnClickDailyChallenges() {}
    void OnClickProfile() {}
    void OnClickQuest() {}
    void OnClickMysteryGift() {}
    /// Tells a player whose level is too low for Vozida Reda so, and answers false.
    static bool CheckDesignHomeLevel();

    // Navigation
    /// Lays the bar out for the game mode.
    void UpdateMode(bool updateEvent = false);
    /// One step back. It is ignored while two fingers are down.
    void OnClickBack(bool silent = false);
    /// Steps back from wherever the player is. The main lobby is always open when it returns.
    void ReturnToMainLobby(bool silent = false);
    void HideFooter(bool hide);
    void HideHeader(bool hide);
    void HideAvatar() { UpdateMode(); }
    void EnableButtons(bool enable);
    /// Remembers the mode to return to from Vozida Reda.
    void SaveGameMode();
    GameMode PreviousMode() const { return m_prevMode; }
    /// The drawer is retired: this hides it whatever it is told.
    void SetActiveDrawer(bool flag);
    bool GetDrawerActive() const;
    const engine::Node& GetBackMenuBar() const { return m_backMenuBar; }

    /// Whether the next machine to finish downloading shows the new-machine popup.
    bool activatePopup = false;
    FreeCoinsButton* m_freeCoinsButton = nullptr;

private:
    /// A booster's badge and the time that it has left. The badges are made when one is first shown.
    struct Booster {
        const char* badgeName;
        const char* textName;
        engine::Node badge;
        engine::Text text;
        std::chrono::milliseconds timeSpan{};
        /// When it ends by the device's clock, which goes on while the game is away and its own time stands still.
        engine::UtcTime endsAt{};
        engine::RoutineHandle tick;
    };

    /// The notice of entries earned, which is seldom shown.
    struct EntriesNotice {
        engine::Node panel;
        engine::Node icon;
        engine::Text title;
        engine::Text text;
    };

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void BindButtons();
    /// The drawer and the menu are made when they are first needed, in the order in which they stack.
    ThemeDrawerOverlay* Drawer();
    BackMenu* Menu();
    void SubscribeToPlayer();
    void ShowCoins(std::uint64_t coins);
    Routine MoveExperienceBar();
    void StartBooster(Booster& booster, std::chrono::milliseconds remaining);
    void MakeBoosterBadges();

    static Routine FlyIn(int amount, Action release, Seconds duration, Action callback, Action emptyPool);
    Routine FlyEntries(Vec2 from, int amount, Action callback, Seconds duration, bool skipBanner);
    Routine ShowEntriesNotice(int amount);
    /// Made when it is first shown.
    const EntriesNotice& Notice();

    Routine OpenCollections();
    Routine OpenDesignHome();

    /// Where a step back is on its way to.
    enum class Destination { PreviousScreen, MainLobby };
    void StepBack(Destination destination = Destination::PreviousScreen);
    void LeaveMachine(Destination destination);
    void LeaveDesignHome();
    void OnBackKey();
    bool CloseFrontScreen() const;

    engine::Node m_inGameBar = Child("m_inGameBar");
    engine::Node m_headerBar = Child("m_headerBar");
    engine::Node m_footerBar = Child("m_footerBar");
    engine::Button m_backButton = Child("m_backButton");
    engine::Button m_settingsButton = Child("m_settingsButton");
    std::vector<engine::Button> m_buttonsToDisable;
    engine::Node m_backMenuBar;
    BackMenu* m_backMenu = nullptr;
    engine::Node ThemeDrawer;
    ThemeDrawerOverlay* m_themedrawer = nullptr;
    GameMode m_prevMode = GameMode::Standby;
    /// The collections are read from the server before their screen opens.
    engine::RoutineHandle m_openingCollections;

    engine::Text m_coinsText = Child("m_coinsText");
    /// The value that the coin counter shows.
    std::uint64_t prevCoinAmount = 0;
    engine::RoutineHandle m_coinCount;
    engine::Text m_diamondsText = Child("m_diamondsText");
    EntriesCounter* m_entriesCounter = nullptr;
    engine::Text m_levelText = Child("m_levelText");
    engine::Bar m_experienceBar = Child("m_experienceBar");
    engine::Node m_expObjects = Child("m_expObjects");
    engine::Node m_expParticles = Child("m_expParticles");
    engine::RoutineHandle m_experienceMove;
    engine::Node m_boosterPlace = Child("m_boosterPlace");
    Booster m_expBooster{"m_expBooster", "m_experienceText"};
    Booster m_dropBooster{"m_dropBooster", "m_dropText"};
    Booster m_diamondBooster{"m_diamondBooster", "m_diamondText"};

    engine::Node vipButton = Child("vipButton");
    engine::Node vipLock = Child("vipLock");
    engine::Text m_giftLevelText = Child("m_giftLevelText");
    engine::Node m_giftAnimator = Child("m_giftButton");
    engine::Button p_socialBtn = Child("p_socialBtn");
    engine::Button p_newsBtn = Child("p_newsBtn");
    engine::Node socialNotif = Child("socialNotif");
    engine::Text socialNotifCount = Child("socialNotifCount");
    int m_shownInboxCount = -1;
    engine::Node newsNotif = Child("newsNotif");
    engine::Node collectionNotif = Child("collectionNotif");
    engine::Image m_avatarImage = Child("m_avatarImage");

    engine::Node m_coinIcon = Child("m_coinIcon");
    engine::Node m_diamondIcon = Child("m_diamondIcon");
    engine::Node m_dailyEntriesIcon = Child("m_dailyEntriesIcon");
    CoinPool* m_coinPool = nullptr;
    DiamondPool* m_diamondPool = nullptr;
    EntryPool* m_entryPool = nullptr;
    FurnitureObject* m_furnitureAnimation = nullptr;
    /// Sprites fly on a layer of their own, in front of the popups that they leave from.
    engine::Node m_flyInLayer;
    engine::Node m_rewardPlace = Child("m_rewardPlace");
    std::optional<EntriesNotice> m_entriesNotice;
    engine::RoutineHandle currentShowHideNotifRoutine;
};

} // namespace game
