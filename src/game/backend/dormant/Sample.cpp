/*
 * Walks through the Tarnel client's calls and logs what comes back. Each method starts one request
 * and returns; the outcome is handled later in a callback. `LoadSettings` runs on waking, while
 * the other public methods wait to be called. The log-in and user setting methods also change
 * state: `plain_token` here, or the user token that `Tarnel` holds.
 */
#include "game/backend/dormant/Sample.h"

#include "game/backend/tarnel/ServerTools.h"
#include "game/backend/tarnel/Tarnel.h"

namespace game::inline TarnelClient {

namespace {

constexpr auto PLACEHOLDER_TOKEN = "not-a-token-yet";

bool Succeeded(const TarnelCallbackReturn& ret)
{
    return ret.GetCallbackType() == CallbackType::SUCCESS;
}

TarnelCallback LogOnSuccess(const char* line)
{
    // The lambda keeps just the pointer, so `line` must outlive the request; the callers here pass
    // literals. Failures and time-outs go unlogged.
    return [line](const TarnelCallbackReturn& ret) {
        if (Succeeded(ret))
            Tarnel::Log(line);
    };
}

} // namespace

void Sample::LoadSettings()
{
    // Logs the number of tables and then a line for each, such as `3/50/100/2000/10000` for table
    // 3 with blinds of 50 and 100.
    Tarnel::Setting.LoadByCategory("holdem-tables", [](const TarnelCallbackReturn& ret) {
        Tarnel::Log(std::to_string(ret.GetItems().size()));
        for (const TarnelCallbackReturn& table : ret.GetItems()) {
            const auto amount = [&table](const char* key) { return table.Get<std::int64_t>(key); };
            Tarnel::Log(fmt::format("{}/{}/{}/{}/{}", table.Get<int>("tableNumber"), amount("smallBlind"),
                                    amount("bigBlind"), amount("minBuyIn"), amount("maxBuyIn")));
        }
    });
}

void Sample::FacebookLogin()
{
    // Kept in a member because the callback compares the server's token with it after this method
    // has returned.
    plain_token = PLACEHOLDER_TOKEN;
    Tarnel::User.LoginUsingFacebook(1, 1, "Sam", "Sample", "sam@example.com", plain_token, "2016-01-01 00:00:00", "",
                                    Guard([this](const TarnelCallbackReturn& ret) { TryFacebookLoginCallback(ret); }));
}

// Tells three cases apart: a call that did not succeed, a successful call whose JSON carries an
// error, and a reply whose token can be checked.
void Sample::TryFacebookLoginCallback(const TarnelCallbackReturn& ret) const
{
    if (!Succeeded(ret)) {
        // Any outcome here other than `FAIL` is logged as a time-out.
        Tarnel::Log(ret.GetCallbackType() == CallbackType::FAIL ? "TryFacebookLoginCallback - Fail"
                                                                : "TryFacebookLoginCallback - Timeout");
        Tarnel::Log("Error: " + ret.GetError().value_or(""));
    } else if (const auto error = ret.GetError()) {
        Tarnel::Log("Error found in JSON: " + *error);
    } else {
        // The reply counts as genuine when its token equals the encrypted form of the one sent.
        const bool isLegit = ret.Get<std::string>("token") == ServerTools::TarnelEncrypt(plain_token);
        Tarnel::Log(isLegit ? "Token is legit - LOGIN SUCCESSFUL" : "Token is invalid - LOGIN FAILED");
    }
}

void Sample::GuestLogin()
{
    Tarnel::User.LoginAsGuest([](const TarnelCallbackReturn& ret) {
        if (Succeeded(ret)) {
            Tarnel::Log("Sample.GuestLoginCallback - SUCCESS");
            // Replaces the user token that `Tarnel` holds, so it affects more than this object.
            Tarnel::SetUserToken(ret.Get<std::string>("token"));
        } else if (ret.GetCallbackType() == CallbackType::TIMEOUT) {
            // A plain failure matches neither branch and leaves no line in the log.
            Tarnel::Log("Sample.GuestLoginCallback - TIMEOUT");
        }
    });
}

void Sample::SaveUserSetting()
{
    // Overwrites the current user token, including one obtained by `GuestLogin`.
    Tarnel::SetUserToken(PLACEHOLDER_TOKEN);
    Tarnel::UserSetting.Save("favorite_color", "violet",
                             LogOnSuccess("Sample.SaveUserSettingCallback - Save user setting success"));
}

void Sample::LoadUserSetting()
{
    Tarnel::SetUserToken(PLACEHOLDER_TOKEN);
    // Logs on any outcome, so the line does not show that the load succeeded.
    Tarnel::UserSetting.Load([](const TarnelCallbackReturn&) { Tarnel::Log("Sample.LoadUserSettingCallback"); });
}

void Sample::SaveGameSetting()
{
    Tarnel::Setting.Save("min_bet", "0", LogOnSuccess("Sample.SaveGameSettingCallback - Save game setting success"));
}

void Sample::LoadGameSetting()
{
    Tarnel::Setting.Load([](const TarnelCallbackReturn& ret) {
        if (!Succeeded(ret))
            return;
        Tarnel::Log("Sample.LoadGameSettingCallback");
        // The setting is saved as text but read back here as a number.
        Tarnel::Log(fmt::format("min_bet = {}", ret.Get<int>("value")));
    });
}

} // namespace game::inline TarnelClient
