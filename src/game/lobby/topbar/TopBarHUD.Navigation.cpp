/*
 * Moves the player between the game's modes from the top bar and fits the bar to the mode. A back
 * press takes one step, chosen by the current mode, and then refreshes the bar; the return to the
 * main lobby repeats such steps until the mode is Standby. The mode in Profile ties them together:
 * the refresh and the next step both read it, so a step has to set it before it ends.
 */
#include "game/lobby/topbar/TopBarHUD.h"

#include "engine/platform/Preferences.h"
#include "game/analytics/SwrveManager.h"
#include "game/analytics/events/EventManager.h"
#include "game/backend/login/CasinoServer.h"
#include "game/competitions/sweepstakes/SweepstakesLobbyCarousel.h"
#include "game/designhome/room/DesignHomeOverlay.h"
#include "game/designhome/room/DesignHomeTutorialOverlay.h"
#include "game/framework/screens/BGOverlay.h"
#include "game/framework/startup/LoadingOverlay.h"
#include "game/lobby/LobbySupport.h"
#include "game/lobby/machines/FavoriteOverlay.h"
#include "game/lobby/machines/MachineEntry.h"
#include "game/lobby/machines/MachineSelectionOverlay.h"
#include "game/lobby/machines/ThemeDrawerOverlay.h"
#include "game/lobby/machines/ThemesOverlay.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/player/adverts/AdsManager.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/social/hub/InboxOverlay.h"

namespace game {

namespace Preferences = engine::Preferences;

namespace {

/// More than the longest way: out of a panel and a mode of Vozida Reda, out of a machine, out of its lobby.
constexpr int MOST_BACK_STEPS = 8;

// Reports the balances along with their change since the stored start: 400 now against 1000 then
// gives -600.
void RecordEndOfTable()
{
    const PlayerDataManager* player = PlayerDataManager::Instance();
    EventManager* events = EventManager::Instance();
    events->Record_TableGame_EndTable(
        ToString(GameMode::Slots), Profile::CurrentTheme.Name(), static_cast<int>(player->Coins()),
        static_cast<int>(player->Coins() - Preferences::GetInt("startBalance")), Preferences::GetInt("SlotsSpinCount"));
    const auto since = [](std::int64_t balance, const char* key) {
        return static_cast<int>(balance - Preferences::GetInt(key));
    };
    events->Record_Player_TrackDiamonds(player->Diamonds(), since(player->Diamonds(), "diamondStartBalance"));
    events->Record_Player_TrackEntries(player->DailyEntries(), since(player->DailyEntries(), "entriesStartBalance"));
}

} // namespace

void TopBarHUD::UpdateMode(bool /*updateEvent*/)
{
    // MainLobby leaves the bars and the back button as they are. Slots and DesignHome close the
    // background only if it exists, while the other modes open it.
    const GameMode mode = Profile::GetGameMode();
    if (mode == GameMode::Slots || mode == GameMode::DesignHome) {
        if (BGOverlay* background = BGOverlay::Exist())
            background->Close();
        m_backButton.SetActive(true);
        HideFooter(true);
    } else if (mode != GameMode::MainLobby) {
        BGOverlay::Instance()->Open();
        if (mode != GameMode::Standby)
            EnableButtons(true);
        m_backButton.SetActive(mode != GameMode::Standby);
        HideFooter(false);
        InboxOverlay::PreloadInboxContents();
    }

    UpdateSocialImage();
    const std::string switches = SwrveManager::ResourceId(SwrveManager::INSTANT_WIN_RESOURCE);
    p_socialBtn.SetActive(SwrveManager::Attribute(switches, "enabled_inbox", true));
    p_newsBtn.SetActive(SwrveManager::Attribute(switches, "enabled_news", true));
}

void TopBarHUD::OnClickBack(bool silent)
{
    Lobby::PlayTap(silent);
    // A touch with several fingers gets its tap sound but takes no step.
    if (!Tools::IsMultipleTouch())
        StepBack();
}

void TopBarHUD::ReturnToMainLobby(bool silent)
{
    if (Profile::GetGameMode() != GameMode::Standby)
        Lobby::PlayTap(silent);
    // The limit ends the loop when a step leaves the mode unchanged, as in MainLobby, where all
    // eight steps pass without effect on the mode and the block below does the work.
    for (int step = 0; step < MOST_BACK_STEPS && Profile::GetGameMode() != GameMode::Standby; ++step)
        StepBack(Destination::MainLobby);

    // No back step leads out of the mode MainLobby.
    MainMenuOverlay* lobby = MainMenuOverlay::Instance();
    // Standby alone is not enough: the menu may be inactive or already leaving, and then the
    // screens are closed and it is opened anew.
    if (Profile::GetGameMode() != GameMode::Standby || !lobby->IsActive() || lobby->IsLeaving()) {
        Lobby::CloseIfOpen<DesignHomeOverlay>();
        CloseMachine();
        Lobby::CloseSubLobbies();
        lobby->Open();
    }
}

void TopBarHUD::StepBack(Destination destination)
{
    const GameMode mode = Profile::GetGameMode();
    m_backMenuBar.SetActive(false);
    Lobby::CloseIfOpen<MachineSelectionOverlay>();
    switch (mode) {
    case GameMode::Standby:
    case GameMode::MainLobby:
        break;
    case GameMode::Slots:
        LeaveMachine(destination);
        break;
    case GameMode::DesignHome:
        LeaveDesignHome();
        break;
    case GameMode::TournamentLobby:
        // The tournament is cleared before the steps shared with the other lobbies. Favorites
        // joins these later, after the loading screen.
        Profile::SetOnTournament(0);
        [[fallthrough]];
    case GameMode::SlotsMenu:
    case GameMode::Sweepstakes:
        LoadingOverlay::Instance()->Play(false, mode);
        [[fallthrough]];
    case GameMode::Favorites:
        Lobby::CloseSubLobbies();
        MainMenuOverlay::Instance()->Open();
        break;
    }
    UpdateMode();
}

void TopBarHUD::LeaveMachine(Destination destination)
{
    HideFooter(false);
    AudioManager::Instance()->PlayDefaultLobbyMusic();
    RecordEndOfTable();
    if (!CasinoServer::IsLoggingIn())
        AdsManager::Instance()->ShowInterstitialAdWithConstraints(AdsManager::SLOT_LEAVING);
    LoadingOverlay::Instance()->Play(false, GameMode::Slots);

    // The tournament comes first: its entry does not write the preference, which may be left from an earlier machine.
    const bool wasTournament = Profile::GetOnTournament() == 1;
    const bool toSweepstakes = !wasTournament && Preferences::GetInt("isSlotOpenFromSweepstakes") == 1;
    // The mode has to leave Slots even when nothing more is opened: the loop of ReturnToMainLobby
    // chooses its next step by it and would otherwise leave the machine and record its end again.
    // A tournament also passes through SlotsMenu before its lobby opens.
    Profile::SetGameMode(toSweepstakes ? GameMode::Sweepstakes : GameMode::SlotsMenu);
    CloseMachine();
    UpdateDailyEntries();
    // The lobby that the machine was entered from would be made only to be closed in the same frame, and its pictures
    // would be decoded while the machine's are still held.
    if (destination == Destination::MainLobby)
        return;
    if (wasTournament) {
        Lobby::CloseSubLobbies();
        MainMenuOverlay::Instance()->Open();
        MainMenuOverlay::Instance()->OnClickTournament(true);
    } else if (toSweepstakes) {
        UpdateMode();
        SweepstakesLobbyCarousel::Instance()->OpenTab("sweepstakes");
    } else {
        ThemesOverlay::Instance()->Open();
        OnClickOpenSlots();
    }
}

void TopBarHUD::LeaveDesignHome()
{
    if (DesignHomeOverlay* home = DesignHomeOverlay::IfOpen(); home && !home->IsClosing())
        home->OnTapBackButton();
    // Looked up again, since the tap may have closed the room. If it is still open, the mode stays
    // DesignHome and the next step tries again.
    if (const DesignHomeOverlay* home = DesignHomeOverlay::IfOpen(); home && !home->IsClosing())
        return;
    Lobby::CloseIfOpen<DesignHomeTutorialOverlay>();
    Profile::SetGameMode(m_prevMode);
}

// Header and footer go together here, and the in-game bar shows either way. HideHeader changes the
// header alone, so it has to come after this call for the two to differ.
void TopBarHUD::HideFooter(bool hide)
{
    m_footerBar.SetActive(!hide);
    m_headerBar.SetActive(!hide);
    m_inGameBar.SetActive(true);
}

void TopBarHUD::HideHeader(bool hide)
{
    m_headerBar.SetActive(!hide);
}

void TopBarHUD::EnableButtons(bool enable)
{
    for (const engine::Button& button : m_buttonsToDisable)
        button.SetInteractable(enable);
    // Disabling also closes the back menu; enabling does not bring it back.
    if (!enable)
        m_backMenuBar.SetActive(false);
}

void TopBarHUD::SaveGameMode()
{
    // LeaveDesignHome restores the saved mode, so DesignHome itself is not saved: restoring it
    // would keep the player in the mode just left.
    if (Profile::GetGameMode() != GameMode::DesignHome)
        m_prevMode = Profile::GetGameMode();
}

void TopBarHUD::OnClickFavorites()
{
    if (FavoriteOverlay::Exist())
        return;
    Lobby::PlayTap();
    SaveGameMode();
    // Outside Standby the main menu is opened, unless it is open already, before the drawer opens
    // the favorites.
    if (Profile::GetGameMode() != GameMode::Standby && !MainMenuOverlay::IfOpen())
        MainMenuOverlay::Instance()->Open();
    Drawer()->OnClickOpenFavorites();
    SetActiveDrawer(false);
}

void TopBarHUD::OnClickOpenSlots()
{
    Drawer()->OnClickDrawerSlots();
}

void TopBarHUD::OnClickFavoritesDrawer()
{
    Drawer()->OnClickOpenFavorites();
}

void TopBarHUD::OnClickClassicSlots()
{
    MainMenuOverlay::Instance()->Close();
    Drawer()->NewsRedirectToClassicSlots();
}

void TopBarHUD::SetActiveDrawer(bool /*flag*/)
{
    ThemeDrawer.SetActive(false);
}

bool TopBarHUD::GetDrawerActive() const
{
    // A drawer that has not been set counts as closed.
    return m_themedrawer && m_themedrawer->IsOpen();
}

} // namespace game
