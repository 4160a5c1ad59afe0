// The second half of a log-in: with credentials in hand, the account is opened and its record downloaded.

#include "game/backend/login/CasinoServer.h"

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "game/analytics/events/EventManager.h"
#include "game/backend/login/AppleSignInManager.h"
#include "game/backend/login/FacebookMngr.h"
#include "game/backend/login/GoogleSignInManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/framework/startup/ProgressLoadingOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/social/identity/GetSocialManager.h"
#include "services/Configuration.h"
#include "services/Messaging.h"
#include "services/Services.h"

namespace game {

namespace {

std::string OperatingSystem()
{
    const engine::Platform platform = engine::Device::CurrentPlatform();
    return platform == engine::Platform::Android ? "android" : platform == engine::Platform::IOS ? "ios" : "unity";
}

using ConnectRewards = std::vector<std::pair<std::string, std::uint64_t>>;

/// One prompt after another: the prompt is a single screen, so a second one opened at once would replace the first.
Routine ShowConnectRewards(ConnectRewards rewards)
{
    for (const auto& [provider, coins] : rewards) {
        co_await WaitUntil([] { return !PromptOverlay::IfOpen(); });
        PromptOverlay::Instance()->Open(
            fmt::format("{} Connect Reward", provider),
            fmt::format("{} coins have been awarded to your account!", engine::Strings::Grouped(coins)));
    }
}

/// The account belongs to one provider at a time. One that is still signed in from before (the side menu offers
/// Facebook to a Google player) or whose credentials were refused would make the player count as signed in once they
/// leave the account's own provider, or as a guest.
void LeaveOtherProviders(AWSController::AuthType level)
{
    using AuthType = AWSController::AuthType;
    if (level != AuthType::Facebook && FacebookMngr::IsLoggedIn())
        FacebookMngr::Logout();
    if (GoogleSignInManager* google = GoogleSignInManager::Instance();
        level != AuthType::Google && google && google->IsLoggedIn())
        google->Logout();
    if (AppleSignInManager* apple = AppleSignInManager::Instance();
        level != AuthType::Apple && apple && apple->IsLoggedIn())
        apple->Logout();
}

} // namespace

Routine CasinoServer::OpenAccount(AuthType level)
{
    LeaveOtherProviders(level);
    engine::Preferences::SetString("PreviousAuthLevel", ToString(level));
    services::Get<services::Messaging>().UserUpdate({{"identityType", ToString(level)}});

    ProgressLoadingOverlay::Instance()->SetProgress(0.5, "Calling For The Host...");
    const auto account = co_await Api::Post<LoginResponseModel>(
        "player", DescribePlayer(level).dump(-1, ' ', false, engine::Json::error_handler_t::replace));
    if (!account || account->playerId.empty())
        co_return AWSController::FailLogin("Player Post", level);

    PlayerDataManager::Instance()->SetPlayerId(account->playerId);
    engine::Preferences::SetString("playerId", account->playerId);
    Announce(level, *account);

    ProgressLoadingOverlay::Instance()->SetProgress(0.6, "Getting Profile Information...");
    co_await AWSController::Instance()->UnsignedPostAsync("player/updatelocation/" + Api::PlayerId(), "", {},
                                                          Api::TIMEOUT, true);
    const auto download = co_await Api::Get("player/" + Api::PlayerId());
    if (!PlayerDataManager::Instance()->ExtractDownloadUserData(download.json))
        co_return AWSController::FailLogin("Player Download", level);
    s_isLoggingIn = false;
}

nlohmann::ordered_json CasinoServer::DescribePlayer(AuthType level) const
{
    const PlayerDataManager* player = PlayerDataManager::Instance();
    nlohmann::ordered_json body{{"identityType", engine::Strings::ToUpper(ToString(level))},
                                {"deviceId", player->GetMergedId()},
                                {OperatingSystem() + "DeviceId", player->DeviceId()},
                                {"advertisingId", player->AdvertisingId()},
                                {"appId", services::Config().appId},
                                {"appVersion", engine::Device::AppVersion()},
                                {"localTimezone", engine::Device::TimeZoneName()},
                                {"playerId", engine::Preferences::GetString("playerId")}};
    const auto addIfKnown = [&body](const char* key, const std::string& value, std::string_view placeholder = {}) {
        if (!value.empty() && value != placeholder)
            body[key] = value;
    };

    if (level == AuthType::Facebook) {
        const auto token = FacebookMngr::GetAccessToken().value_or(services::FacebookAccessToken{});
        body["facebookAppId"] = FacebookMngr::GetAppID();
        body["facebookAccessToken"] = token.tokenString;
        body["facebookAccessTokenExpires"] = engine::Time::Format(token.expirationTime, "%Y-%m-%d %H:%M:%SZ");
        addIfKnown("facebookUserId", m_userInfo.id);
        addIfKnown("facebookFirstName", m_userInfo.firstName, UserInfo().firstName);
        addIfKnown("facebookLastName", m_userInfo.lastName, UserInfo().lastName);
        addIfKnown("facebookEmail", m_userInfo.email);
        addIfKnown("facebookPhoto", m_userInfo.avatarUrl);
    } else if (level == AuthType::Google) {
        body["googleUserId"] = m_userInfo.id;
        body["googleFirstName"] = m_userInfo.firstName;
        body["googleLastName"] = m_userInfo.lastName;
        body["googleEmail"] = m_userInfo.email;
        body["googlePhoto"] = m_userInfo.avatarUrl;
        body["googleToken"] = m_userInfo.token;
    } else if (level == AuthType::Apple) {
        body["appleUserId"] = m_userInfo.id;
        body["appleToken"] = m_userInfo.token;
        addIfKnown("appleFullName", m_userInfo.firstName);
        addIfKnown("appleEmail", m_userInfo.email);
    }
    body["os"] = OperatingSystem();
    return body;
}

void CasinoServer::Announce(AuthType level, const LoginResponseModel& account)
{
    const UserInfo& user = m_userInfo;
    if (level == AuthType::Guest)
        GetSocialManager::AddAuthIdentity("zadarezidevu", account.playerId);
    else
        GetSocialManager::AddAuthIdentity(engine::Strings::ToLower(ToString(level)), user.id);
    services::Get<services::Messaging>().Identify(account.playerId);

    // The coins are not added here: the record that is downloaded next holds them.
    EventManager* events = EventManager::Instance();
    ConnectRewards rewards;
    if (const auto& connect = account.facebookConnectReward) {
        events->Record_Player_FacebookConnect(user.id, connect->reward.cur3);
        rewards.emplace_back("Facebook", connect->reward.cur3);
    }
    if (const auto& connect = account.googleConnectReward) {
        events->Record_Player_GoogleConnect(user.id, connect->reward.cur3);
        rewards.emplace_back("Google", connect->reward.cur3);
    }
    if (const auto& connect = account.appleConnectReward) {
        events->Record_Player_AppleConnect(user.id, connect->reward.cur3);
        rewards.emplace_back("Apple", connect->reward.cur3);
    }
    if (!rewards.empty())
        StartRoutine(ShowConnectRewards(std::move(rewards)));

    if (level == AuthType::Facebook)
        events->Record_Player_FacebookLogin(user.id, user.firstName, user.lastName, user.email, user.gender, "Default",
                                            0);
    else if (level == AuthType::Google)
        events->Record_Player_GoogleLogin(user.id, user.firstName, user.lastName, user.email);
    else if (level == AuthType::Apple)
        events->Record_Player_AppleLogin(user.id, user.firstName, user.email);
    else
        events->Record_Player_GuestLogin();
}

} // namespace game
