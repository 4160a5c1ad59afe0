#include "game/lobby/topbar/SideMenuOverlay.h"

#include "game/backend/dormant/FacebookLoginOverlay.h"
#include "game/backend/login/CasinoServer.h"
#include "game/backend/login/FacebookMngr.h"
#include "game/framework/startup/LoadingOverlay.h"
#include "game/lobby/LobbySupport.h"
#include "game/lobby/settings/SettingsOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/social/avatars/AvatarOverlay.h"

namespace game {

namespace {

/// The menu opens over the main lobby, but a lobby that a link or a tap has begun to open would open over the next
/// player's game.
void LeaveForAnotherPlayer()
{
    TopBarHUD::Instance()->ReturnToMainLobby(true);
}

} // namespace

void SideMenuOverlay::Awake()
{
    isOpen = false;
    Root().On("backdropClicked", this, [this] { Close(); });
    Child("m_btnClose").OnClick(this, &SideMenuOverlay::CloseForGood);
    Child("m_settingsButton").OnClick(this, &SideMenuOverlay::OnClickSettings);
    Child("m_avatarButton").OnClick(this, &SideMenuOverlay::OnClickAvatar);
    // The name and the avatar change on screens that open over the panel.
    InvokeRepeating(0.5s, 0.5s, [this] {
        if (isOpen)
            Initialize();
    });
}

void SideMenuOverlay::OpenPanel()
{
    Open();
    Root().MoveToFront();
    Initialize();
    Slide(true);
    m_LogIn.SetActive(!FacebookMngr::IsLoggedIn());
    m_LogOut.SetActive(FacebookMngr::IsLoggedIn());
}

void SideMenuOverlay::Close()
{
    Slide(false);
}

void SideMenuOverlay::CloseForGood()
{
    Slide(false);
    Overlay::Close();
}

void SideMenuOverlay::Slide(bool in)
{
    isOpen = in;
    Root().Set("modal", in);
    Lobby::SlidePanel(*this, m_panel, in);
    TweenProperty(BlackBG, "opacity", in ? 1 : 0, {.duration = in ? 0.5s : 0.25s});
}

void SideMenuOverlay::Initialize()
{
    UpdateName();
    UpdateLevel();
    UpdateAvatar();
}

void SideMenuOverlay::UpdateName()
{
    const std::string& name = PlayerDataManager::Instance()->PlayerName();
    m_nameText.SetText(name.empty() ? "Guest" : name);
}

void SideMenuOverlay::UpdateLevel()
{
    m_levelText.SetText(std::to_string(PlayerDataManager::Instance()->Level()));
}

void SideMenuOverlay::UpdateAvatar()
{
    const std::string& url = PlayerDataManager::Instance()->Avatar();
    if (std::exchange(m_shownAvatar, url) != url)
        Tools::FetchPicture(m_avatarImage, url, engine::Sprite::Named("Sprites/cute01"));
}

void SideMenuOverlay::OnClickSettings()
{
    SettingsOverlay::Instance()->Open();
}

void SideMenuOverlay::OnClickLogout()
{
    if (FacebookMngr::IsLoggedIn()) {
        // As from the settings: what opened while the guest logs in would stay over the next player's terms and
        // tutorial.
        LoadingOverlay::Instance()->Play(true, GameMode::Standby);
        LeaveForAnotherPlayer();
        CasinoServer::Instance()->Logout("Facebook");
    } else {
        FacebookLoginOverlay::Instance()->Open();
    }
    Close();
}

void SideMenuOverlay::LogInWithFB()
{
    LoadingOverlay::Instance()->Play(true, GameMode::Standby);
    LeaveForAnotherPlayer();
    CasinoServer::Instance()->Login("Facebook");
    Close();
}

void SideMenuOverlay::OnClickAvatar()
{
    Lobby::PlayTap();
    AvatarOverlay::Instance()->Open();
}

} // namespace game
