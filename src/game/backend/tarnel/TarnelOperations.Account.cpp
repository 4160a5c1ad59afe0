#include "game/backend/tarnel/TarnelOperations.h"

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "game/backend/tarnel/OperationSupport.h"
#include "game/player/data/PlayerDataManager.h"
#include "services/Configuration.h"

namespace game::inline TarnelClient {

namespace {

std::string OfStoredPlayer(const std::string& endpoint)
{
    return Cloud(endpoint) + '/' + engine::Strings::PercentEncode(engine::Preferences::GetString("playerId"));
}

void SendLogin(const char* identityType, const TarnelForm& ofProvider, TarnelCallback callback)
{
    const PlayerDataManager* player = PlayerDataManager::Instance();
    const bool isAndroid = engine::Device::CurrentPlatform() == engine::Platform::Android;
    PostRequest request(Cloud("player"), {{"identityType", identityType},
                                          {"deviceId", player->GetMergedId()},
                                          {isAndroid ? "androidDeviceId" : "iosDeviceId", player->DeviceId()},
                                          {"advertisingId", player->AdvertisingId()},
                                          {"appId", services::Config().appId},
                                          {"appVersion", engine::Device::AppVersion()},
                                          {"localTimezone", engine::Device::TimeZoneName()},
                                          {"tarnelRequest", true},
                                          {"playerId", engine::Preferences::GetString("playerId")}});
    for (const auto& [key, value] : ofProvider)
        request.AddData(key, value);
    request.AddData("os", "android");
    request.Send(std::move(callback));
}

} // namespace

void TarnelBan::Load(TarnelCallback callback)
{
    const Trace trace("TarnelBan", __func__);
    GetRequest("ban/fetch").Send(std::move(callback));
}

void TarnelBan::Load(int id, TarnelCallback callback)
{
    const Trace trace("TarnelBan", __func__);
    GetRequest("ban/fetch", {{"id", id}}).Send(std::move(callback));
}

void TarnelBan::CheckIfBanned(TextArg device_id, TarnelCallback callback)
{
    const Trace trace("TarnelBan", __func__);
    GetRequest("ban/checkban", {{"device_id", device_id}}).Send(std::move(callback));
}

void TarnelPurchase::LoadByCategory(TextArg category, TarnelCallback callback)
{
    const Trace trace("TarnelPurchase", __func__);
    GetRequest(Cloud("purchase"), {{"category", category}}).Send(std::move(callback));
}

void TarnelPurchase::EnrollPurchase(TextArg itemId, const engine::Json& price, TarnelCallback callback)
{
    const Trace trace("TarnelPurchase", __func__);
    PostRequest("user_item_purchase/enroll", {{"item_id", itemId}, {"purchase_price", price}, {"platform", "Android"}})
        .SendAsUser(std::move(callback));
}

void TarnelPurchase::VerifyPurchase(TextArg signedRequest, TextArg paymentId, TextArg requestId,
                                    TarnelCallback callback)
{
    const Trace trace("TarnelPurchase", __func__);
    PostRequest("user_item_purchase/verify",
                {{"signed_request", signedRequest}, {"payment_id", paymentId}, {"request_id", requestId}})
        .SendAsUser(std::move(callback));
}

void TarnelPurchase::SyncPurchases(TarnelCallback callback)
{
    const Trace trace("TarnelPurchase", __func__);
    GetRequest("user_item_purchase/sync").SendAsUser(std::move(callback));
}

void TarnelUser::LoginUsingFacebook(std::uint64_t appID, std::uint64_t userID, TextArg firstName, TextArg lastName,
                                    TextArg email, TextArg accessToken, TextArg accessTokenExpiresAt, TextArg picture,
                                    TarnelCallback callback)
{
    const Trace trace("TarnelUser", __func__);
    SendLogin("FACEBOOK",
              {{"facebookAppId", appID},
               {"facebookUserId", userID},
               {"facebookFirstName", firstName},
               {"facebookLastName", lastName},
               {"facebookEmail", email},
               {"facebookPhoto", picture},
               {"facebookAccessToken", accessToken},
               {"facebookAccessTokenExpires", accessTokenExpiresAt}},
              std::move(callback));
}

void TarnelUser::LoginAsGuest(TarnelCallback callback)
{
    const Trace trace("TarnelUser", __func__);
    SendLogin("GUEST", {}, std::move(callback));
}

void TarnelUser::LoadByFacebook(TextArg p_id, TarnelCallback callback)
{
    const Trace trace("TarnelUser", __func__);
    GetRequest("user/fetch_by_facebook", {{"id", p_id}}).Send(std::move(callback));
}

void TarnelUser::SaveField(TextArg key, const engine::Json& value, TarnelCallback callback)
{
    const Trace trace("TarnelUser", __func__);
    PostRequest("user/edit", {{key, value}}).SendAsUser(std::move(callback));
}

void TarnelUserSetting::Load(TarnelCallback callback)
{
    const Trace trace("TarnelUserSetting", __func__);
    GetRequest(OfStoredPlayer("player")).SendAsUser(std::move(callback));
}

void TarnelUserSetting::Load(TextArg key, TarnelCallback callback)
{
    const Trace trace("TarnelUserSetting", __func__);
    GetRequest("usersettings/fetch", {{"setting_key", key}}).SendAsUser(std::move(callback));
}

void TarnelUserSetting::LoadFbShare(TarnelCallback callback)
{
    const Trace trace("TarnelUserSetting", __func__);
    GetRequest("usersettings/fetch_UserFbShareRewards").SendAsUser(std::move(callback));
}

void TarnelUserSetting::LoadDataVersion(TarnelCallback callback)
{
    const Trace trace("TarnelUserSetting", __func__);
    GetRequest("usersettings/fetch_UserDataVerVal").SendAsUser(std::move(callback));
}

void TarnelUserSetting::LoadFBLoginBonus(TarnelCallback callback)
{
    const Trace trace("TarnelUserSetting", __func__);
    GetRequest("usersettings/fetch_UserFbLogin").SendAsUser(std::move(callback));
}

void TarnelUserSetting::Save(TextArg key, const engine::Json& value, TarnelCallback callback)
{
    const Trace trace("TarnelUserSetting", __func__);
    PostRequest("user_setting/edit", {{key, value}}).SendAsUser(std::move(callback));
}

void TarnelUserSetting::Save(TarnelForm dict, TextArg p_log, TarnelCallback callback)
{
    const Trace trace("TarnelUserSetting", __func__);
    dict.emplace(dict.begin(), "logger", p_log);
    PostRequest("user_setting/edit", dict).SendAsUser(std::move(callback));
}

void TarnelUserSetting::SaveData(TextArg key, const engine::Json& value, TextArg url, TextArg p_log,
                                 TarnelCallback callback)
{
    const Trace trace("TarnelUserSetting", __func__);
    const bool isUpdate = url == "usersettings/add_furniturehistory";
    if (isUpdate || url == "usersettings/add_avatar" || url == "usersettings/add_purchasecount") {
        PostRequest(OfStoredPlayer(isUpdate ? "player/update" : "player"), {{key, value}, {"tarnelRequest", true}})
            .Send(std::move(callback));
    } else {
        PostRequest(url, {{"value", value}, {"logger", p_log}}).SendAsUser(std::move(callback));
    }
}

void TarnelUserSetting::FetchLastLoginDate(TarnelCallback callback)
{
    const Trace trace("TarnelUserSetting", __func__);
    GetRequest("user_setting/fetch_login_date").SendAsUser(std::move(callback));
}

void TarnelUserStatistics::Load(TarnelCallback callback)
{
    const Trace trace("TarnelUserStatistics", __func__);
    GetRequest("user_statistics/fetch").SendAsUser(std::move(callback));
}

void TarnelUserStatistics::Load(TextArg key, TarnelCallback callback)
{
    const Trace trace("TarnelUserStatistics", __func__);
    GetRequest("user_statistics/fetch", {{"stat_key", key}}).SendAsUser(std::move(callback));
}

void TarnelUserStatistics::Save(TextArg key, const engine::Json& value, TarnelCallback callback)
{
    const Trace trace("TarnelUserStatistics", __func__);
    PostRequest("user_statistics/edit", {{key, value}}).SendAsUser(std::move(callback));
}

} // namespace game::inline TarnelClient
