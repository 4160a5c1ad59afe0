/*
 * Shows the menu with entries that suit the game mode, and turns each tap into a screen or a move.
 * The handlers for the main lobby, the sub lobby and the inbox go through the top bar first and
 * close the menu afterwards. The others call Choose, so the menu is closed before their screen
 * opens.
 */
#include "game/lobby/topbar/BackMenu.h"

#include "game/backend/login/CasinoServer.h"
#include "game/backend/login/GuestOverlay.h"
#include "game/designhome/collections/CollectionOverlay.h"
#include "game/designhome/room/DesignHomeOverlay.h"
#include "game/framework/dialogs/ConfirmationOverlay.h"
#include "game/lobby/LobbySupport.h"
#include "game/lobby/news/NewsFeedOverlay.h"
#include "game/lobby/settings/SettingsOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/store/ShopOverlay.h"
#include "game/slots/hud/SlotsHUD.h"
#include "game/social/hub/InboxOverlay.h"

namespace game {

void BackMenu::Awake()
{
    Root().OnClick(this, &BackMenu::CloseMenu);
    Child("m_newsButton").OnClick(this, &BackMenu::OnTapNews);
    Child("m_getCoinsButton").OnClick(this, &BackMenu::OnTapGetCoins);
    Child("m_menuSettingsButton").OnClick(this, &BackMenu::OnTapSettings);
}

void BackMenu::OpenMenu() const
{
    SetActive(true);
    const GameMode mode = Profile::GetGameMode();
    if (mode == GameMode::MainLobby)
        return;
    m_mainLobbyButton.SetActive(mode != GameMode::Standby);
    // These six show in a slot machine alone; in Standby, for example, they are hidden along with
    // the main lobby entry.
    for (const engine::Node& entry :
         {m_subLobbyButton, m_payTableButton, m_inboxButton, m_socialButton, m_mansionButton, m_collectionButton})
        entry.SetActive(mode == GameMode::Slots);
    // Comes after the entries are switched, so that the layout takes in the ones now showing.
    m_bgImg.UpdateLayout();
}

void BackMenu::Choose() const
{
    Lobby::PlayTap();
    CloseMenu();
}

void BackMenu::GoToMainMenu()
{
    // An open confirmation is closed through its own OnClose before the move to the lobby.
    if (ConfirmationOverlay* question = ConfirmationOverlay::IfOpen())
        question->OnClose();
    TopBarHUD::Instance()->ReturnToMainLobby();
}

void BackMenu::OnTapMainLobby() const
{
    GoToMainMenu();
    CloseMenu();
}

void BackMenu::OnTapSubLobby() const
{
    TopBarHUD::Instance()->OnClickBack();
    CloseMenu();
}

void BackMenu::OnTapPayTable() const
{
    Choose();
    // The pay table belongs to the slots HUD, so without an open one the tap does no more than
    // close the menu.
    if (SlotsHUD* hud = SlotsHUD::IfOpen())
        hud->OnClickPaytable();
}

void BackMenu::OnTapNews() const
{
    Choose();
    NewsFeedOverlay::Instance()->Open();
}

void BackMenu::OnTapInbox() const
{
    TopBarHUD::Instance()->OnClickGifts();
    // For a guest the menu stays open after the tap.
    if (!CasinoServer::IsGuest())
        CloseMenu();
}

void BackMenu::OnTapSocial() const
{
    Choose();
    InboxOverlay::Instance()->Open();
}

void BackMenu::OnTapMansion() const
{
    Choose();
    if (TopBarHUD::CheckDesignHomeLevel())
        DesignHomeOverlay::Instance()->Open();
}

void BackMenu::OnTapCollection() const
{
    Choose();
    CollectionOverlay::Instance()->Open();
}

void BackMenu::OnTapGetCoins() const
{
    Choose();
    ShopOverlay::Instance()->Open("BackMenu");
}

void BackMenu::OnTapSettings() const
{
    Choose();
    SettingsOverlay::Instance()->Open();
}

} // namespace game
