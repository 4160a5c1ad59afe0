/*
 * Connects the lobby's top bar to the rest of the game: taps open overlays, player-data events
 * refresh the counters, and a per-frame poll drives the inbox badge and the back key. Awake builds
 * the layer that reward sprites fly on, then binds the buttons and subscribes to the player;
 * OnEnable redraws experience and coins whenever the bar is shown. Screens that need fresh data
 * first are opened by routines that wait for an update. The theme drawer and back menu are built
 * on first request and reused through their cached pointers.
 */
#include "game/lobby/topbar/TopBarHUD.h"

#include "engine/platform/Device.h"
#include "game/analytics/links/DeepLinkManager.h"
#include "game/backend/login/CasinoServer.h"
#include "game/backend/login/GuestOverlay.h"
#include "game/competitions/leaderboards/LeaderboardsOverlay.h"
#include "game/designhome/collections/CollectiblesManager.h"
#include "game/designhome/collections/CollectionOverlay.h"
#include "game/designhome/furniture/DesignHomeManager.h"
#include "game/designhome/furniture/FurnitureObject.h"
#include "game/designhome/room/DesignHomeOverlay.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/framework/startup/LoadingOverlay.h"
#include "game/lobby/LobbySupport.h"
#include "game/lobby/machines/ThemeDrawerOverlay.h"
#include "game/lobby/news/NewsFeedOverlay.h"
#include "game/lobby/settings/SettingsOverlay.h"
#include "game/lobby/topbar/BackMenu.h"
#include "game/lobby/topbar/EntriesCounter.h"
#include "game/lobby/topbar/FlyingRewards.h"
#include "game/lobby/topbar/SideMenuOverlay.h"
#include "game/player/bonus/FreeCoinsButton.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/player/store/ShopOverlay.h"
#include "game/social/avatars/AvatarOverlay.h"
#include "game/social/hub/InboxOverlay.h"

namespace game {

void TopBarHUD::Awake()
{
    m_entriesCounter = Attach<EntriesCounter>("m_entriesCounter");
    m_freeCoinsButton = Attach<FreeCoinsButton>("m_freeCoinsButton");

    // The layer hangs from AppRoot() and not from the bar's own root. The pools and the furniture
    // animation are looked up as its children, so it must be instantiated before them.
    m_flyInLayer = engine::Template::Named("FlyInLayer").Instantiate(AppRoot());
    m_coinPool = m_flyInLayer.Child("m_coinPool").Add<CoinPool>();
    m_diamondPool = m_flyInLayer.Child("m_diamondPool").Add<DiamondPool>();
    m_entryPool = m_flyInLayer.Child("m_entryPool").Add<EntryPool>();
    m_furnitureAnimation = m_flyInLayer.Child("m_furnitureAnimation").Add<FurnitureObject>();
    m_coinPool->InitPool(15);
    m_diamondPool->InitPool(10);
    m_entryPool->InitPool(10);

    BindButtons();
    SubscribeToPlayer();
    DeepLinkManager::Instance()->FetchLinks();
}

void TopBarHUD::BindButtons()
{
    // Handlers with a `silent` parameter are called here with its default, false, so a tap by the
    // player sounds while other code can pass true to open the same screen quietly.
    const std::vector<std::pair<const char*, Action>> handlers{
        {"m_backButton", [this] { OnClickBack(); }},
        {"m_backMenuButton", [this] { OnClickBackMenu(); }},
        {"m_sideMenuButton", [] { SideMenuOverlay::Instance()->OpenPanel(); }},
        {"m_avatarButton", [this] { OnClickAvatar(); }},
        {"m_buyButton", [this] { OnClickBuy(); }},
        {"m_settingsButton", [this] { OnClickSettings(); }},
        {"m_favoritesButton", [this] { OnClickFavorites(); }},
        {"m_leaderboardButton", [this] { OnClickLeaderboard(); }},
        {"m_collectionsButton", [this] { OnClickCollections(); }},
        {"m_giftButton", [this] { OnClickGiftCase(); }},
        {"m_boostersButton", [this] { OnClickBoosters(); }},
        {"vipButton", [this] { OnClickVIP(); }},
        {"p_socialBtn", [this] { OnClickGifts(); }},
        {"p_newsBtn", [this] { OnClickNews(); }},
    };
    // Keeps every button bound here in m_buttonsToDisable. The list is only appended to, so a
    // second call would enter each button twice.
    for (const auto& [name, handler] : handlers)
        m_buttonsToDisable.emplace_back(Child(name).OnClick(this, handler));
}

void TopBarHUD::SubscribeToPlayer()
{
    // The coin event hands on its `animate` flag, while the experience event's flag is dropped.
    // Entries arriving through the event carry a code, unlike a direct UpdateDailyEntries() call,
    // which may leave it out.
    PlayerDataManager* player = PlayerDataManager::Instance();
    player->updateCoins.Subscribe(this, [this](bool animate) { UpdateCoins(animate); });
    player->updateExperience.Subscribe(this, [this](bool /*animate*/) { UpdateExperience(); });
    player->UpdateDiamonds.Subscribe(this, [this] { UpdateDiamonds(); });
    player->UpdateDailyEntries.Subscribe(this, [this](const std::string& code) { UpdateDailyEntries(code); });
}

void TopBarHUD::OnEnable()
{
    UpdateExperience();
    // Passing false asks for no animation, because showing the bar again is not a gain of coins.
    UpdateCoins(false);
}

void TopBarHUD::Update()
{
    const int count = InboxOverlay::cachedInboxCount;
    socialNotif.SetActive(count > 0);
    // The exchange runs only for a positive count, so m_shownInboxCount keeps the last number
    // written while the badge is hidden. Going 3, 0, 3 writes "3" once, and the old text is still
    // right when the badge returns. The initial -1 differs from any positive count, so the first
    // one is written. 9 shows as "9" and 10 as "9+".
    if (count > 0 && std::exchange(m_shownInboxCount, count) != count)
        socialNotifCount.SetText(count < 10 ? std::to_string(count) : "9+");
    if (engine::Input::BackPressed())
        OnBackKey();
}

void TopBarHUD::OnApplicationPause(bool paused)
{
    // The callback comes for both pausing and resuming. Links are fetched again only on the
    // return, since Awake has already asked for them at the start.
    if (!paused)
        DeepLinkManager::Instance()->FetchLinks();
}

void TopBarHUD::OnClickBuy(bool silent)
{
    Lobby::PlayTap(silent);
    // The tap has already sounded by now, so a touch with several fingers is heard but opens
    // nothing.
    if (!Tools::IsMultipleTouch())
        ShopOverlay::Instance()->Open(ToString(Profile::GetGameMode()));
}

void TopBarHUD::OnClickGiftCase()
{
    Lobby::PlayTap();
    ShopOverlay::Instance()->OpenTab("briefcase");
}

void TopBarHUD::OnClickBoosters()
{
    Lobby::PlayTap();
    ShopOverlay::Instance()->OpenTab("booster");
}

void TopBarHUD::OnClickVIP()
{
    ShopOverlay::Instance()->OpenTab("vip");
}

void TopBarHUD::OnClickSettings(bool silent)
{
    Lobby::PlayTap(silent);
    if (!Tools::IsMultipleTouch())
        SettingsOverlay::Instance()->Open();
}

void TopBarHUD::OnClickNews(bool silent)
{
    Lobby::PlayTap(silent);
    NewsFeedOverlay::Instance()->Open();
}

void TopBarHUD::OnClickGifts(bool silent)
{
    Lobby::PlayTap(silent);
    if (CasinoServer::IsGuest())
        GuestOverlay::Instance()->Open();
    else
        InboxOverlay::Instance()->Open();
}

void TopBarHUD::OnClickCollections(bool silent)
{
    Lobby::PlayTap(silent);
    m_openingCollections = StartRoutine(OpenCollections());
}

// The bar's buttons are off during the wait, so the player cannot start a second screen from them
// before the collection opens. Only the last line here turns them on again, so any early exit
// added to this routine has to do so too.
Routine TopBarHUD::OpenCollections()
{
    EnableButtons(false);
    co_await CollectiblesManager::Instance()->UpdateCollectiblesRoutine();
    CollectionOverlay::Instance()->Open();
    EnableButtons(true);
}

// Has a visible side effect: a failed check opens the prompt, so call it only in answer to
// something the player did. The limit is inclusive: level 4 is refused and level 5 passes. The
// prompt's text spells out the number itself and must be changed together with DESIGN_HOME_LEVEL.
bool TopBarHUD::CheckDesignHomeLevel()
{
    if (PlayerDataManager::Instance()->Level() >= DESIGN_HOME_LEVEL)
        return true;
    PromptOverlay::Instance()->Open("LEVEL REQUIREMENT", "You have to be level 5 to unlock this feature.");
    return false;
}

void TopBarHUD::OnClickDesignHome(bool silent)
{
    Lobby::PlayTap(silent);
    if (CheckDesignHomeLevel())
        StartRoutine(OpenDesignHome());
}

Routine TopBarHUD::OpenDesignHome()
{
    // Must come before SetGameMode, which overwrites the mode that is to be remembered. UpdateMode
    // comes after it, because it lays the bar out for the mode now in force. Setting the mode
    // before the two waits is also what lets the check after them notice that the player has left.
    SaveGameMode();
    LoadingOverlay::Instance()->Play(true, GameMode::DesignHome);
    Profile::SetGameMode(GameMode::DesignHome);
    UpdateMode();
    co_await DesignHomeManager::UpdateFurnitureCountRoutine();
    co_await DesignHomeManager::UpdateFurnitureHistoryRoutine();
    // The player may have stepped back meanwhile.
    if (Profile::GetGameMode() == GameMode::DesignHome)
        DesignHomeOverlay::Instance()->Open();
    // Runs whichever way the check went, so a player who stepped back is not left behind the
    // loading screen.
    Lobby::CloseIfOpen<LoadingOverlay>();
}

void TopBarHUD::OnClickAvatar(bool silent)
{
    Lobby::PlayTap(silent);
    AvatarOverlay::Instance()->Open();
}

void TopBarHUD::OnClickLeaderboard()
{
    LeaderboardsOverlay::Instance()->Open();
}

void TopBarHUD::OnClickBackMenu()
{
    Lobby::PlayTap();
    Menu()->OpenMenu();
}

ThemeDrawerOverlay* TopBarHUD::Drawer()
{
    // The pointer is assigned last and is the sign that the drawer exists; later calls skip the
    // building and return it.
    if (!m_themedrawer) {
        const engine::Node drawer = engine::Template::Named("ThemeDrawerOverlay").Instantiate(Root());
        drawer.SetName("m_themedrawer");
        ThemeDrawer = drawer.Child("ThemeDrawer");
        m_themedrawer = drawer.Add<ThemeDrawerOverlay>();
    }
    return m_themedrawer;
}

BackMenu* TopBarHUD::Menu()
{
    if (!m_backMenu) {
        // Called for its side effect alone: both templates are instantiated under Root(), and the
        // drawer has to be there before the menu to keep their stacking order.
        Drawer();
        m_backMenuBar = engine::Template::Named("BackMenu").Instantiate(Root());
        m_backMenuBar.SetName("m_backMenuBar");
        m_backMenu = m_backMenuBar.Add<BackMenu>();
    }
    return m_backMenu;
}

void TopBarHUD::ComingSoon()
{
    Lobby::PlayTap();
}

} // namespace game
