#include "game/backend/login/FacebookMngr.h"

#include "game/player/data/PlayerDataManager.h"
#include "services/Configuration.h"
#include "services/Services.h"

namespace game {

namespace {

services::FacebookLogin& Facebook()
{
    return services::Get<services::FacebookLogin>();
}

} // namespace

void FacebookMngr::Awake()
{
    if (Facebook().IsInitialized())
        return Facebook().ActivateApp();
    Facebook().Init([] {
        if (Facebook().IsInitialized())
            Facebook().ActivateApp();
    });
}

const std::string& FacebookMngr::GIFT_OBJECT()
{
    return services::Config().facebookGiftObject;
}

void FacebookMngr::Login()
{
    bIsLoggingIn = true;
    Facebook().LogInWithReadPermissions(
        {"public_profile", "email", "user_friends"}, Guard([this](const services::FacebookResult&) {
            (IsLoggedIn() ? facebookLoginSuccessCallback : facebookLoginFailedCallback).Raise();
            bIsLoggingIn = false;
        }));
}

void FacebookMngr::Logout()
{
    Facebook().LogOut();
}

bool FacebookMngr::IsUserFBLogin()
{
    const PlayerDataManager* player = PlayerDataManager::Instance();
    return IsLoggedIn() && player && !player->LinkedFacebookID().empty();
}

std::optional<services::FacebookAccessToken> FacebookMngr::GetAccessToken()
{
    return Facebook().CurrentAccessToken();
}

std::string FacebookMngr::GetAccessTokenString()
{
    return GetAccessToken().value_or(services::FacebookAccessToken{}).tokenString;
}

void FacebookMngr::RefreshAccessToken(Handler callback)
{
    Facebook().RefreshCurrentAccessToken(std::move(callback));
}

const std::string& FacebookMngr::GetAppID()
{
    return services::Config().facebookAppId;
}

void FacebookMngr::RequestInfo(Handler callback)
{
    Send("me?fields=id,name,first_name,last_name,email,picture.type(large)", "GET", std::move(callback));
}

void FacebookMngr::Send(const std::string& query, const std::string& method, Handler callback,
                        const services::FacebookLogin::Parameters& parameters)
{
    Facebook().Graph(query, method, parameters, std::move(callback));
}

} // namespace game
