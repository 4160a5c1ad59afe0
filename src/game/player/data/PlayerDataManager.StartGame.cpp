// The start of a game: from the downloaded record to the open lobby.

#include "game/player/data/PlayerDataManager.h"

#include "game/analytics/events/EventManager.h"
#include "game/backend/api/Api.h"
#include "game/competitions/sweepstakes/SweepstakesLobbyCarousel.h"
#include "game/designhome/furniture/DesignHomeManager.h"
#include "game/framework/Profile.h"
#include "game/framework/assets/AssetBundleMngr.h"
#include "game/framework/startup/LoadingOverlay.h"
#include "game/framework/startup/ProgressLoadingOverlay.h"
#include "game/lobby/machines/ThemesOverlay.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/lobby/settings/SettingsOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/lobby/tutorial/TutorialOverlay.h"
#include "game/player/adverts/AdsManager.h"
#include "game/player/bonus/FreeCoinsButton.h"
#include "game/player/bonus/FreeSpinOverlay.h"
#include "game/player/data/PlayerRecord.h"
#include "game/player/store/IAPManager.h"
#include "game/player/vip/PlayerVipManager.h"
#include "game/social/avatars/AvatarManager.h"

namespace game {

namespace {

constexpr auto LONGEST_BREAK_IN_STREAK = 48h;
constexpr Seconds CURTAIN_DELAY = 2s;

auto LocalDay(engine::UtcTime time)
{
    return std::chrono::floor<std::chrono::days>(engine::Time::ToLocal(time));
}

} // namespace

Routine PlayerDataManager::StartGame()
{
    ShowInTopBar();
    if (m_tutorialDone) {
        co_await AssetBundleMngr::Instance()->PrimeBaseAssetBundles(false);
        DesignHomeManager::Create();
    }
    // A sign-in from the tutorial finds the lobby and the catalogues already there, and the screen that its end opened
    // still showing what the guest held.
    if (std::exchange(TutorialOpened, false)) {
        ShowInOpenScreens();
        co_return LoadingOverlay::Instance()->Close();
    }

    SettingsOverlay::LoadCurrentSettings();
    IAPManager::Instance()->Init();
    AvatarManager::Instance()->LoadAllAvatars();
    AdsManager::Instance()->Init();
    ProgressLoadingOverlay::Instance()->SetProgress(0.8, "Spinning Up The Slots...");
    co_await SlotsDataManager::Instance()->Init();
    co_await SettleKeptPurchases();

    // A sign-out logs in again with the lobby in hand, and the player may have gone on into another lobby meanwhile:
    // the game starts again from the main one, where the tutorial expects the player.
    if (Profile::GetGameMode() != GameMode::Standby)
        TopBarHUD::Instance()->ReturnToMainLobby(true);
    MainMenuOverlay::Instance()->OpenFromLaunch();
    ProgressLoadingOverlay::Instance()->SetProgress(1, "Preparing For Fun...");
    if (!m_tutorialDone)
        co_return TutorialOverlay::Instance()->Open();

    ProgressLoadingOverlay::Instance()->Close();
    TopBarHUD::Instance()->HideFooter(false);
    TrackLoginStreak();
    if (FreeCoinsButton* freeCoins = TopBarHUD::Instance()->m_freeCoinsButton)
        freeCoins->UpdateFreeCoins();
    if (LocalDay(m_freeSpinClaimed) < LocalDay(engine::Time::UtcNow()))
        co_await RequestDailyBonus();
    co_await Wait(CURTAIN_DELAY);

    LoadingOverlay::Instance()->Close();
    // Otherwise the loading counts as over when the wheel's prize is collected.
    if (!FreeSpinOverlay::IfOpen())
        EventManager::Instance()->Record_App_EndLoadingScreen();
}

Routine PlayerDataManager::SettleKeptPurchases()
{
    bool granted = false;
    co_await IAPManager::Instance()->ResendKeptReceipts([&granted] { granted = true; });
    if (!granted)
        co_return;

    // Only the server knows whether the first post had already paid.
    if (std::optional<PlayerRecord> record =
            PlayerRecord::Read((co_await Api::Get("player/" + Api::PlayerId())).json)) {
        Adopt(std::move(*record));
        SetCoins(m_Coins);
        ShowInTopBar();
    }
}

void PlayerDataManager::ShowInTopBar() const
{
    const UtcTime now = engine::Time::UtcNow();
    TopBarHUD* topBar = TopBarHUD::Instance();
    topBar->Open();
    topBar->UpdateGiftLevel();
    topBar->UpdateCoins(false);
    topBar->UpdateDiamonds();
    topBar->UpdateExperience();
    topBar->UpdateDailyEntries();
    topBar->UpdateXPBooster(now);
    topBar->UpdateDropBooster(now);
    topBar->UpdateDiamondBooster(now);
    topBar->UpdateAvatar(m_avatar, true);
    // A sign-in from a screen that stays open, such as the tutorial's, lays out no bar again.
    topBar->UpdateSocialImage();
    topBar->InitUnreadIndicators();
    PlayerVipManager::Instance()->CheckForVIP();
}

void PlayerDataManager::ShowInOpenScreens()
{
    if (SweepstakesLobbyCarousel* sweepstakes = SweepstakesLobbyCarousel::IfOpen())
        sweepstakes->Reload();
    if (MainMenuOverlay* lobby = MainMenuOverlay::IfOpen())
        lobby->UpdateBanners();
    if (ThemesOverlay* machines = ThemesOverlay::IfOpen())
        machines->UpdateInfo();
    if (FreeCoinsButton* freeCoins = TopBarHUD::Instance()->m_freeCoinsButton)
        freeCoins->UpdateFreeCoins();
}

void PlayerDataManager::TrackLoginStreak()
{
    if (engine::Time::UtcNow() - m_lastLoginDate > LONGEST_BREAK_IN_STREAK)
        EventManager::Instance()->Record_DailyBonus_Track(std::exchange(m_dailyLogin, 1));
    EventManager::Instance()->Record_DailyBonus_Track(m_dailyLogin);
}

Routine PlayerDataManager::RequestDailyBonus()
{
    const auto reply =
        co_await Api::Post<AWSResponseModels::FreeSpinResponseModel>("rewards/" + Api::PlayerId() + "/DAILY_BONUS");
    if (!reply->data.status)
        co_return;
    FreeSpinOverlay::Instance()->Init(reply->data);
    FreeSpinOverlay::Instance()->Open();
    m_freeSpinClaimed = engine::Time::UtcNow();
}

} // namespace game
