#include "game/backend/login/GuestOverlay.h"

#include "engine/core/Strings.h"
#include "game/analytics/SwrveManager.h"
#include "game/backend/login/CasinoServer.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/startup/LoadingOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"

namespace game {

namespace {

std::string RemoteText(std::string_view name, std::string fallback)
{
    return SwrveManager::Attribute(fmt::format("setting_guest_login_{}_{}", name, SwrveManager::GetPlatform()), "text",
                                   std::move(fallback));
}

} // namespace

void GuestOverlay::Awake()
{
    Child("m_btnClose").OnClick(this, [this] {
        AudioManager::Instance()->PlayDefaultTapSound();
        Close();
    });
}

void GuestOverlay::Open()
{
    loginPromptText.SetMarkup(RemoteText("prompt", "Please sign in\nto access this feature!"));
    loginRewardText.SetMarkup(RemoteText("reward", "Sign in for\n<size=60>500,000</size>\nFREE COINS"));
    facebookLoginButton.SetActive(CasinoServer::IsSignInOffered("Facebook"));
    googleLoginButton.SetActive(CasinoServer::IsSignInOffered("Google"));
    appleLoginButton.SetActive(CasinoServer::IsSignInOffered("Apple"));
    Overlay::Open();
}

void GuestOverlay::OpenWithTheme(Theme theme)
{
    if (theme != Theme::None) {
        themeImage.SetSprite(engine::Sprite::Named("Sprites/stellons/" + engine::Strings::ToLower(theme.ShortName())));
        themeImage.SetActive(true);
    }
    Open();
}

void GuestOverlay::OnClickLogin(const std::string& method)
{
    AudioManager::Instance()->PlayDefaultTapSound();
    LoadingOverlay::Instance()->Play(true);
    Close();
    if (TopBarHUD* topBar = TopBarHUD::Exist(); topBar && Profile::GetGameMode() != GameMode::Standby)
        topBar->ReturnToMainLobby(true);
    CasinoServer::Instance()->Login(method);
}

} // namespace game
