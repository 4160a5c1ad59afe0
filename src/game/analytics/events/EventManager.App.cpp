/*
 * Turns moments in the application's life (loading, quitting, network trouble) and changes to the
 * account (login, logout, connecting, a new email) into named analytics events. The methods pack
 * their arguments into a parameter list and hand it to Record, which builds a GameEvent and passes
 * it to RecordEvent for sending. The three connect methods then also report their coin reward
 * through ReportGiven. No state is kept between calls, so nothing here checks that an end of
 * loading follows a start or that a logout follows a login.
 */
#include "game/analytics/events/EventManager.h"

namespace game {

void EventManager::Record_App_StartLoadingScreen()
{
    Record("zadarezidevu.app.start_loading_screen");
}

void EventManager::Record_App_DownloadAssetBundle(Text state)
{
    Record("zadarezidevu.app.download_asset_bundle", {{"bundleState", state}});
}

void EventManager::Record_App_EndLoadingScreen()
{
    Record("zadarezidevu.app.end_loading_screen");
}

void EventManager::Record_App_ApplicationQuit(float sessionLengthMinutes)
{
    Record("zadarezidevu.app.application_quit", {{"sessionLengthMinutes", sessionLengthMinutes}});
}

void EventManager::Record_App_DroppedConnection()
{
    Record("zadarezidevu.app.dropped_connection");
}

void EventManager::Record_App_NetworkError(Text placement, Text message, Text errorCode)
{
    Record("zadarezidevu.app.network_error",
           {{"placement", placement}, {"message", message}, {"errorCode", errorCode}});
}

void EventManager::Record_App_LoginFailed(Text reason, Text loginType)
{
    Record("zadarezidevu.app.login_failed", {{"reason", reason}, {"loginType", loginType}});
}

void EventManager::Record_Player_GuestLogin()
{
    Record("zadarezidevu.player.login_guest");
}

void EventManager::Record_Player_FacebookLogin(Text facebookID, Text firstName, Text lastName, Text email, Text gender,
                                               Text location, int age)
{
    Record("zadarezidevu.player.login_facebook", {{"facebookID", facebookID},
                                                  {"firstName", firstName},
                                                  {"lastName", lastName},
                                                  {"email", email},
                                                  {"gender", gender},
                                                  {"location", location},
                                                  {"age", age}});
}

// The key is spelled googleID although the argument is googleId. The Google logout and connect
// events send the same spelling, so it has to change in all three together or the events can no
// longer be joined on it.
void EventManager::Record_Player_GoogleLogin(Text googleId, Text firstName, Text lastName, Text email)
{
    Record("zadarezidevu.player.login_google",
           {{"googleID", googleId}, {"firstName", firstName}, {"lastName", lastName}, {"email", email}});
}

void EventManager::Record_Player_AppleLogin(Text appleId, Text fullName, Text email)
{
    Record("zadarezidevu.player.login_apple", {{"appleID", appleId}, {"fullName", fullName}, {"email", email}});
}

void EventManager::Record_Player_FacebookLogout(Text facebookID)
{
    Record("zadarezidevu.player.logout_facebook", {{"facebookID", facebookID}});
}

void EventManager::Record_Player_GoogleLogout(Text googleId)
{
    Record("zadarezidevu.player.logout_google", {{"googleID", googleId}});
}

void EventManager::Record_Player_AppleLogout(Text appleId)
{
    Record("zadarezidevu.player.logout_apple", {{"appleID", appleId}});
}

// The reward is not a parameter of the connect event and travels as a currency report alone. With
// coinsAwarded 0 the event is still recorded and ReportGiven sends nothing; with 5000 both go out.
// The Google and Apple versions below work the same way.
void EventManager::Record_Player_FacebookConnect(Text facebookID, std::uint64_t coinsAwarded)
{
    Record("zadarezidevu.player.facebook_connect", {{"facebookID", facebookID}});
    ReportGiven(CURRENCY_COINS, coinsAwarded);
}

void EventManager::Record_Player_GoogleConnect(Text googleId, std::uint64_t coinsAwarded)
{
    Record("zadarezidevu.player.google_connect", {{"googleID", googleId}});
    ReportGiven(CURRENCY_COINS, coinsAwarded);
}

void EventManager::Record_Player_AppleConnect(Text appleId, std::uint64_t coinsAwarded)
{
    Record("zadarezidevu.player.apple_connect", {{"appleID", appleId}});
    ReportGiven(CURRENCY_COINS, coinsAwarded);
}

void EventManager::Record_Player_UpdateEmail(Text email)
{
    Record("zadarezidevu.player.update_email", {{"email", email}});
}

} // namespace game
