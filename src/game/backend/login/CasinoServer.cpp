#include "game/backend/login/CasinoServer.h"

#include "engine/platform/Preferences.h"
#include "game/analytics/SwrveManager.h"
#include "game/analytics/events/EventManager.h"
#include "game/backend/login/AppleSignInManager.h"
#include "game/backend/login/FacebookMngr.h"
#include "game/backend/login/GoogleSignInManager.h"
#include "game/framework/startup/LoadingOverlay.h"
#include "game/framework/startup/ProgressLoadingOverlay.h"
#include "game/player/data/PlayerDataManager.h"

namespace game {

using engine::json::ValueOr;

namespace {

constexpr int retryCap = 3;

/// A name that the player has typed holds over the provider's.
void NamePlayer(std::string_view name)
{
    PlayerDataManager::Instance()->SetPlayerName(engine::Preferences::GetString("ChangedName", name));
}

void PicturePlayer(const std::string& url)
{
    PlayerDataManager::Instance()->SetDefaultAvatar(url);
    PlayerDataManager::Instance()->SetAvatar(url);
}

} // namespace

bool CasinoServer::IsSignInOffered(std::string_view provider)
{
    const engine::Platform platform = engine::Device::CurrentPlatform();
    if (provider == "Google")
        return SwrveManager::IsEnabled("setting_google_login_enabled_{0}{1}", platform == engine::Platform::Android);
    if (provider == "Apple")
        return SwrveManager::IsEnabled("setting_apple_login_enabled_{0}{1}", platform == engine::Platform::IOS);
    return SwrveManager::IsEnabled("setting_facebook_login_enabled_{0}{1}", true);
}

bool CasinoServer::IsGuest()
{
    const GoogleSignInManager* google = GoogleSignInManager::Instance();
    const AppleSignInManager* apple = AppleSignInManager::Instance();
    return !FacebookMngr::IsLoggedIn() && !(google && google->IsLoggedIn()) && !(apple && apple->IsLoggedIn());
}

void CasinoServer::Login(std::string_view method)
{
    LoadingOverlay::Instance()->Play(true);
    s_isLoggingIn = true;
    ProgressLoadingOverlay::Instance()->SetProgress(0.4, "Contacting Server...");

    if (method == "Facebook")
        LogInWithFacebook();
    else if (method == "Google")
        LogInWithGoogle();
    else if (method == "Apple")
        LogInWithApple();
    else
        LogInAsGuest();
}

void CasinoServer::Logout(std::string_view)
{
    EventManager* events = EventManager::Instance();
    switch (AWSController::Instance()->currentAuthStatus) {
    case AuthType::Apple:
        events->Record_Player_AppleLogout(m_userInfo.id);
        AppleSignInManager::Instance()->Logout();
        break;
    case AuthType::Google:
        events->Record_Player_GoogleLogout(m_userInfo.id);
        GoogleSignInManager::Instance()->Logout();
        break;
    case AuthType::Facebook:
        events->Record_Player_FacebookLogout(m_userInfo.id);
        engine::Preferences::SetInt("FacebookAutoLogin", 0);
        FacebookMngr::Logout();
        break;
    case AuthType::None:
    case AuthType::Guest:
        break;
    }
    s_isLoggingIn = true;
    LogInAsGuest();
}

void CasinoServer::LogInAsGuest()
{
    ForgetUser();
    ObtainCredentials(AuthType::Guest);
}

void CasinoServer::ForgetUser()
{
    m_userInfo = {};
    NamePlayer("Guest");
    PicturePlayer("");
}

void CasinoServer::FallBackToGuest(const std::string& reason, AuthType provider)
{
    EventManager::Instance()->Record_App_LoginFailed(reason, ToString(provider));
    LogInAsGuest();
}

void CasinoServer::LogInWithFacebook()
{
    if (FacebookMngr::GetAccessToken()) {
        return FacebookMngr::RefreshAccessToken(Guard([this](const services::FacebookResult& result) {
            if (result.error.empty())
                QueryFacebookProfile();
            else
                AWSController::FailLogin("Facebook Refresh", AuthType::Facebook);
        }));
    }

    const auto unsubscribe = [this] {
        FacebookMngr::facebookLoginSuccessCallback.Unsubscribe(this);
        FacebookMngr::facebookLoginFailedCallback.Unsubscribe(this);
    };
    FacebookMngr::facebookLoginSuccessCallback.Subscribe(this, [this, unsubscribe] {
        unsubscribe();
        QueryFacebookProfile();
    });
    FacebookMngr::facebookLoginFailedCallback.Subscribe(this, [this, unsubscribe] {
        unsubscribe();
        FallBackToGuest("Facebook Login", AuthType::Facebook);
    });
    FacebookMngr::Instance()->Login();
}

void CasinoServer::QueryFacebookProfile(int retryCount)
{
    FacebookMngr::RequestInfo(Guard([this, retryCount](const services::FacebookResult& result) {
        if (result.error.empty())
            return OnFacebookProfile(engine::json::Parse(result.rawResult));
        if (retryCount < retryCap)
            return QueryFacebookProfile(retryCount + 1);
        m_userInfo = {};
        AWSController::FailLogin("Facebook Info Get", AuthType::Facebook);
    }));
}

void CasinoServer::OnFacebookProfile(const engine::Json& profile)
{
    const auto text = [&profile](std::string_view key) { return ValueOr<std::string>(profile, key, ""); };
    if (text("id").empty())
        return FallBackToGuest("Facebook Info Get No Id", AuthType::Facebook);

    const engine::Json picture = ValueOr(ValueOr(profile, "picture", engine::Json()), "data", engine::Json());
    m_userInfo = {.id = text("id"),
                  .token = FacebookMngr::GetAccessTokenString(),
                  .firstName = text("first_name"),
                  .lastName = text("last_name"),
                  .email = text("email"),
                  .avatarUrl = ValueOr<std::string>(picture, "url", "")};
    NamePlayer(m_userInfo.firstName);
    PicturePlayer(m_userInfo.avatarUrl);
    ObtainCredentials(AuthType::Facebook);
}

void CasinoServer::LogInWithGoogle()
{
    const auto onSuccess = [this](const services::GoogleSignInUser& user) {
        m_userInfo = {user.userId, user.idToken, user.givenName, user.familyName, "", user.email, user.imageUrl};
        NamePlayer(user.givenName);
        PicturePlayer(user.imageUrl);
        ObtainCredentials(AuthType::Google);
    };
    GoogleSignInManager::Instance()->Login(
        Guard(onSuccess), Guard([this](const std::string&) { FallBackToGuest("Google Login", AuthType::Google); }));
}

void CasinoServer::LogInWithApple()
{
    const auto onSuccess = [this](const services::AppleUser& user) {
        m_userInfo = {user.userId, user.idToken, user.displayName, "", "", user.email, ""};
        NamePlayer(user.displayName);
        ObtainCredentials(AuthType::Apple);
    };
    AppleSignInManager::Instance()->Login(
        Guard(onSuccess), Guard([this](const std::string&) { FallBackToGuest("Apple Login", AuthType::Apple); }));
}

void CasinoServer::ObtainCredentials(AuthType type)
{
    AWSController::Instance()->CognitoLogin(type, Guard([this, type] {
                                                const AuthType level = AWSController::Instance()->currentAuthStatus;
                                                // Refused for the provider's user, the credentials are the guest's,
                                                // and so is the account: it keeps no name or picture of that user.
                                                if (level == AuthType::Guest && type != AuthType::Guest)
                                                    ForgetUser();
                                                // An earlier log-in's replies would be about another account.
                                                StopAllRoutines();
                                                StartRoutine(OpenAccount(level));
                                            }));
}

} // namespace game
