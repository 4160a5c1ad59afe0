/*
 * Follows the log-in with Facebook, Google, Apple or as a guest, the moves between them, and the
 * ways in which a step can fail. Typically a test launches the game, puts a fault or a fixed
 * answer in the way of a request, plays a script, and compares the screen, the preferences and the
 * journals with the sandbox's account. Faults and answers have to be in place before the script
 * step that causes the request. The restart test runs the game as a separate program, and the
 * record test parses JSON without a game.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "game/backend/dormant/FacebookLoginOverlay.h"
#include "game/backend/login/CasinoServer.h"
#include "game/backend/login/ClickWrapOverlay.h"
#include "game/backend/login/GuestOverlay.h"
#include "game/backend/settings/RemoteSettingsManager.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/player/data/PlayerRecord.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::Json;
using Fault = engine::WireFault;

class LoginTest : public GameTest {
protected:
    /// A guest who is past the tutorial.
    void LaunchAsGuest(const Json& configuration = {})
    {
        Launch({}, configuration);
        Play("tap ClickWrapOverlay/m_btnAccept\nuntil TopBarHUD");
        // Instead of playing the tutorial, the sandbox's account is given spins.
        Rearrange([](sandbox::World&, sandbox::Player& player) { player.spins = 3; });
    }

    // The whole journal is read, so the reasons of a test's earlier failures are included, in
    // order.
    static std::vector<std::string> FailureReasons()
    {
        std::vector<std::string> reasons;
        for (const Json& event : Journal("analytics.jsonl")) {
            if (event.value("name", "") == "zadarezidevu_app_login_failed")
                reasons.push_back(event["parameters"]["reason"]);
        }
        return reasons;
    }

    Json LastPlayerPost() const
    {
        // The path also matches downloads and updates, such as one ending in "/player/player-1",
        // so those are removed. A log-in must have posted before this is called, as the last
        // remaining request is taken.
        auto posts = Requests("/prod/player");
        std::erase_if(posts, [](const engine::WebRequest& request) { return !request.url.ends_with("/player"); });
        return Json::parse(posts.back().body);
    }
};

// One row of the failure table: the state the device starts in, what goes wrong and how often, and
// how the log-in must end.
struct Failure {
    enum class Outcome { Guest, NetworkError };

    std::string name;
    /// How the device logged in last time, and whether Facebook still knows it.
    std::string level;
    bool remembered = false;
    /// What the player does on the provider's sheet.
    std::string script;
    // When this is empty no fault is set up, and the next two fields have no effect.
    std::string urlPart;
    Fault fault;
    int times = 1;
    // The exact list expected in analytics; an empty one means that the failure must go
    // unreported.
    std::vector<std::string> reasons;
    Outcome outcome;
};

using enum Failure::Outcome;
const std::string CANCEL = "tap SignInSheet/cancel";
const std::string CHOOSE = "tap SignInSheet/account[0]";
const Fault REFUSED{Fault::Kind::Refuse};

// The request itself succeeds with status 200, so the fault lies in the content alone.
Fault Says(std::string body)
{
    return {Fault::Kind::Answer, 200, std::move(body)};
}

class LoginFailureTest : public LoginTest, public testing::WithParamInterface<Failure> {};

TEST_P(LoginFailureTest, EndsAsAGuestOrInTheNetworkError)
{
    const Failure& failure = GetParam();
    Launch({.player = failure.remembered ? Player::Veteran : Player::New});
    // Launch returns before the log-in has read this preference, so setting it here still decides
    // which provider is tried.
    engine::Preferences::SetString("PreviousAuthLevel", failure.level);
    if (!failure.urlPart.empty())
        Spoil(failure.urlPart, failure.fault, failure.times);
    Play(failure.script);
    // Either ending stops the wait, so a wrong one fails in the checks below instead of running
    // into a time-out.
    Game().WaitUntil([] { return IsOpen("ClickWrapOverlay") || IsOpen("NoInternetOverlay"); }, "the log-in to end");
    EXPECT_EQ(FailureReasons(), failure.reasons);

    // After a fall back to guest, nothing of the provider may remain in the last post or in the
    // preference, or the next start would try that provider again.
    if (failure.outcome == Guest) {
        EXPECT_FALSE(IsOpen("NoInternetOverlay"));
        EXPECT_EQ(LastPlayerPost()["identityType"], "GUEST");
        EXPECT_FALSE(LastPlayerPost().contains("googleToken"));
        EXPECT_EQ(engine::Preferences::GetString("PreviousAuthLevel"), "Guest");
        EXPECT_TRUE(CasinoServer::IsGuest()) << "a provider that the account did not come from is left";
        return;
    }
    EXPECT_EQ(TextOf("NoInternetOverlay/m_txtTitle"), "CONNECTION FAILED");
    // The error interrupts a log-in that still counts as under way, so the lobby must not show
    // behind it.
    EXPECT_TRUE(CasinoServer::IsLoggingIn());
    EXPECT_FALSE(IsOpen("TopBarHUD"));
    // The fault was set for a limited number of requests and is used up by now, so the second
    // log-in can get through.
    Play("tap \"RELOAD\"");
    Game().WaitUntil([] { return !CasinoServer::IsLoggingIn(); }, "the second log-in");
}

// One refusal is enough in most rows, but the Facebook profile needs four because it is asked for
// again. A refused credentials request shows the two endings side by side: for a provider the game
// drops to a guest, whose own request then succeeds, and nothing is reported; for a guest there is
// nothing left to fall back to, so the network error comes up.
INSTANTIATE_TEST_SUITE_P(
    Stages, LoginFailureTest,
    testing::ValuesIn(std::vector<Failure>{
        {"FacebookCancelled", "Facebook", false, CANCEL, "", {}, 0, {"Facebook Login"}, Guest},
        {"FacebookRefresh", "Facebook", true, "", "sign-in/facebook", REFUSED, 1, {"Facebook Refresh"}, NetworkError},
        {"FacebookProfile", "Facebook", true, "", "graph/me", REFUSED, 4, {"Facebook Info Get"}, NetworkError},
        {"FacebookNoId", "Facebook", true, "", "graph/me", Says("{}"), 1, {"Facebook Info Get No Id"}, Guest},
        {"GoogleCancelled", "Google", false, "until SignInSheet\nback", "", {}, 0, {"Google Login"}, Guest},
        {"AppleFailed", "Apple", false, CHOOSE, "sign-in/apple", REFUSED, 1, {"Apple Login"}, Guest},
        {"ProviderCredentials", "Google", false, CHOOSE, "/identity/", REFUSED, 1, {}, Guest},
        {"GuestCredentials", "Guest", false, "", "/identity/", REFUSED, 1, {"Cognito"}, NetworkError},
        {"PlayerPost",
         "Guest",
         false,
         "",
         "/prod/player",
         Says(R"({"status":false})"),
         1,
         {"Player Post"},
         NetworkError},
        {"LocationIsIgnored", "Guest", false, "", "updatelocation", REFUSED, 1, {}, Guest},
        {"Download", "Guest", false, "", "/prod/player/player-1", REFUSED, 1, {"Player Download"}, NetworkError},
        {"MalformedDownload",
         "Guest",
         false,
         "",
         "/prod/player/player-1",
         Says(R"({"coins":-1})"),
         1,
         {"Player Download"},
         NetworkError}}),
    [](const auto& each) { return each.param.name; });

// Runs once for each provider, with the remembered log-in level and the preference key that holds
// its user.
class UnreadableRememberedUser : public LoginTest,
                                 public testing::WithParamInterface<std::pair<std::string, std::string>> {};

// As from preferences of the wrong shape. Renewed, such a user failed the start as a network error at every reload.
TEST_P(UnreadableRememberedUser, IsAskedForOnTheSheet)
{
    const auto& [level, key] = GetParam();
    Launch({.player = Player::Veteran});
    engine::Preferences::SetString("PreviousAuthLevel", level);
    // A number is stored where the provider's user is kept as something else, so the key exists
    // but its value cannot be used.
    engine::Preferences::SetInt(key, 1030);
    // Waiting for the error as well lets the assertion below fail at once if the sheet does not
    // come.
    Game().WaitUntil([] { return IsOpen("SignInSheet") || IsOpen("NoInternetOverlay"); }, "the sheet or the error");
    ASSERT_TRUE(IsOpen("SignInSheet"));
    Play("tap \"Vera Sterling\"\nsettle");
    // Choosing the account by hand must lead to the same player as the remembered user would have.
    EXPECT_EQ(Account().name, "Vera");
    ExpectBalancesMatchSandbox();
}

INSTANTIATE_TEST_SUITE_P(Providers, UnreadableRememberedUser,
                         testing::Values(std::pair{"Facebook", "standIn.facebookUser"},
                                         std::pair{"Google", "standIn.googleUser"}),
                         [](const auto& each) { return each.param.first; });

TEST_F(LoginTest, TheFacebookProfileIsAskedForFourTimes)
{
    Launch({.player = Player::Veteran});
    // Three refusals are one fewer than the attempts, so the fourth gets the profile. The table
    // row with four covers the other side of that limit.
    Spoil("graph/me", REFUSED, 3);
    Play("settle");
    EXPECT_EQ(PlayerDataManager::Instance()->PlayerName(), "Vera");
    EXPECT_EQ(PlayerDataManager::Instance()->Level(), 30);
    ExpectBalancesMatchSandbox();
}

TEST_F(LoginTest, AFirstSignInKeepsTheGuestsProgressAndPaysOnce)
{
    LaunchAsGuest();
    // A copy from before the sign-in, against which the identity and the coins are compared to the
    // end of the test.
    const sandbox::Player guest = Account();
    GuestOverlay::Instance()->Open();
    Play("wait 1");
    // With no platform configured the Apple button is not offered; the ios cases further down use
    // it.
    EXPECT_FALSE(Shows("GuestOverlay/appleLoginButton"));
    Play(R"(tap GuestOverlay/googleLoginButton
            tap SignInSheet/account[0]
            until PromptOverlay
            expect "500,000 coins have been awarded to your account!"
            settle)");
    // The id stays the same: signing in attaches the provider to the guest's account, and the
    // reward is added to the coins already there.
    EXPECT_EQ(Account().id, guest.id);
    EXPECT_EQ(Account().coins, guest.coins + 500'000);
    EXPECT_FALSE(CasinoServer::IsGuest());

    CasinoServer::Instance()->Logout();
    Play("settle");
    EXPECT_TRUE(CasinoServer::IsGuest());
    const sandbox::Player signedOut = Account();
    EXPECT_NE(signedOut.id, guest.id) << "the device's id alone opens the account that the user took over";
    EXPECT_TRUE(signedOut.providers.empty());
    ExpectBalancesMatchSandbox();
    // A name kept on the device must be applied to the account at the next log-in.
    engine::Preferences::SetString("ChangedName", "Ace");
    CasinoServer::Instance()->Login("Google");
    Play(CHOOSE + "\nsettle");
    // The balance is the same as after the first sign-in, so the 500,000 coins were not paid
    // again.
    EXPECT_EQ(Account().coins, guest.coins + 500'000);
    EXPECT_EQ(PlayerDataManager::Instance()->PlayerName(), "Ace");
    ExpectBalancesMatchSandbox();

    // Traced over the test: the first guest's account now belongs to the Google user, signing out
    // opened a second one, and it is this second one that the Facebook user takes over here.
    CasinoServer::Instance()->Login("Facebook");
    Play("tap SignInSheet/account[1]\nsettle");
    EXPECT_NE(Account().id, guest.id) << "another person does not inherit the account";
    EXPECT_EQ(Account().id, signedOut.id) << "but the progress of the guest who played since";
}

TEST_F(LoginTest, ConnectRewardsAreShownOneAfterTheOtherFacebookFirst)
{
    LaunchAsGuest();
    // The same identity again, so that the account that the answer below names is the caller's.
    const Json identity = Json::parse(Requests("/identity/").back().body);
    Answer("/identity/", Json{{"IdentityId", identity["IdentityId"]}}.dump());
    Answer("/prod/player", R"({"status":true,"playerId":"player-1",
        "facebookConnectReward":{"reward":{"cur3":250000}},"googleConnectReward":{"reward":{"cur3":1500}}})");
    // The launch logged in before the answers above were set, so a second log-in is needed to
    // receive them.
    CasinoServer::Instance()->Login("Guest");

    std::vector<std::string> shown;
    for (const char* title : {"Facebook Connect Reward", "Google Connect Reward"}) {
        // Both rewards use the same prompt, so the title is compared too; otherwise the first
        // prompt could be taken for the second. The title is read only once the prompt is open.
        Game().WaitUntil([&] { return IsOpen("PromptOverlay") && TextOf("PromptOverlay/m_txtTitle") == title; }, title);
        shown.push_back(TextOf("PromptOverlay/m_txtMessage"));
        Play("tap PromptOverlay/m_btnOkay");
    }
    // The amounts are shown with separators: 250000 becomes "250,000" and 1500 becomes "1,500".
    EXPECT_THAT(shown, testing::ElementsAre("250,000 coins have been awarded to your account!",
                                            "1,500 coins have been awarded to your account!"));
}

/// What a player who is signed in with Google does on the Facebook sheet that the side menu offers.
class SecondProviderTest : public LoginTest, public testing::WithParamInterface<std::string> {};

TEST_P(SecondProviderTest, IsLeftWithTheAccountSoThatSigningOutMakesAGuest)
{
    LaunchAsGuest();
    // The guest first connects Google in the settings, then asks for a log-in from the side menu;
    // the parameter carries on from the Facebook sheet that this opens.
    Play("tap TopBarHUD/m_settingsButton\ntap SettingsOverlay/GoogleLoginButton\ntap SignInSheet/account[1]\n"
         "settle\ntap TopBarHUD/m_sideMenuButton\ntap SideMenuOverlay/m_LogIn\n" +
         GetParam() + "\nsettle");
    EXPECT_EQ(engine::Preferences::GetString("PreviousAuthLevel"), "Guest");
    EXPECT_TRUE(CasinoServer::IsGuest());
    // To a guest the button offers the social log-in and leads to the guest overlay, not to the
    // inbox.
    EXPECT_EQ(TextOf("TopBarHUD/p_socialBtn"), "SOCIAL");
    Play("tap TopBarHUD/p_socialBtn\nuntil GuestOverlay");
    EXPECT_FALSE(IsOpen("InboxOverlay"));
}

// The first road completes the Facebook log-in and signs out again with the button in the
// settings; the second cancels the sheet. The parameters are scripts and cannot serve as test
// names, so the index chooses one.
INSTANTIATE_TEST_SUITE_P(Roads, SecondProviderTest,
                         testing::Values(CHOOSE + "\nsettle\ntap TopBarHUD/m_settingsButton\n"
                                                  "tap SettingsOverlay/FacebookLoginButton",
                                         CANCEL),
                         [](const auto& each) { return each.index == 0 ? "SignedOut" : "Cancelled"; });

class LongSignIn : public LoginTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

// A provider's sheet takes the focus from the game for as long as the player needs, such as to make an account there.
TEST_P(LongSignIn, IsNotLostToAFreshStart)
{
    const auto [platform, provider] = GetParam();
    LaunchAsGuest({{"platform", platform}});
    GuestOverlay::Instance()->Open();
    Play(fmt::format("tap GuestOverlay/{}LoginButton\nuntil SignInSheet\naway 600\ntap SignInSheet/account[0]\nsettle",
                     provider));
    // A fresh start would lose the sheet's answer and leave the player a guest.
    EXPECT_FALSE(CasinoServer::IsGuest());
    EXPECT_FALSE(IsOpen("LoadingOverlay"));
    ExpectBalancesMatchSandbox();
}

// Apple is paired with ios, the other providers with android, to match the buttons that each
// platform offers.
INSTANTIATE_TEST_SUITE_P(Providers, LongSignIn,
                         testing::Values(std::pair{"android", "facebook"}, std::pair{"android", "google"},
                                         std::pair{"ios", "apple"}),
                         [](const auto& each) { return std::string(each.param.second); });

class RefusedCredentials : public LoginTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

// The provider has named its user by then, but the account that opens is the guest's.
TEST_P(RefusedCredentials, LeaveTheGuestItsOwnNameAndPicture)
{
    const auto [platform, provider] = GetParam();
    LaunchAsGuest({{"platform", platform}});
    GuestOverlay::Instance()->Open();
    // Set up after the launch, so that the single refusal meets the provider's request and the
    // guest log-in that follows gets its credentials.
    Spoil("/identity/", REFUSED, 1);
    Play(fmt::format("tap GuestOverlay/{}LoginButton\ntap \"Vera Sterling\"\nsettle", provider));
    ASSERT_TRUE(CasinoServer::IsGuest());
    EXPECT_EQ(PlayerDataManager::Instance()->PlayerName(), "Guest");
    EXPECT_EQ(PlayerDataManager::Instance()->Avatar(), "");
    // The user named by the provider must be cleared as well, not just the name and picture that
    // the game shows.
    EXPECT_EQ(CasinoServer::Instance()->m_userInfo.id, "");
    Play("tap TopBarHUD/m_sideMenuButton\nwait 1");
    EXPECT_EQ(TextOf("SideMenuOverlay/m_nameText"), "Guest");
}

INSTANTIATE_TEST_SUITE_P(Providers, RefusedCredentials,
                         testing::Values(std::pair{"android", "facebook"}, std::pair{"android", "google"},
                                         std::pair{"ios", "apple"}),
                         [](const auto& each) { return std::string(each.param.second); });

TEST_F(LoginTest, AFailedDownloadLeavesTheStoreAsItWas)
{
    LaunchToLobby();
    const std::uint64_t coins = PlayerDataManager::Instance()->Coins();
    // The coins here are valid, but the furniture type is not a known one, so the whole record is
    // refused. If fields were taken over one by one, the balance would have become 5.
    Answer("/prod/player/player-1", R"({"status":true,"coins":5,"furnitureCount":{"Cardboard":{}}})");
    CasinoServer::Instance()->Login("Facebook");
    Play("until NoInternetOverlay");
    EXPECT_EQ(PlayerDataManager::Instance()->Coins(), coins);
    // A record without a level reads as level 1, so 30 shows that the defaults were not taken over
    // either.
    EXPECT_EQ(PlayerDataManager::Instance()->Level(), 30);
}

// The system opens whatever it is given: a local file with its program, a script as well.
TEST_F(LoginTest, TheTermsLinksOpenOnlyWebPages)
{
    LaunchToLobby();
    Answer("/prod/player/player-1", R"({"status":true,"tutorialDone":true,"player_level":30,
                                        "privacyPolicyURL":"file:///etc/passwd","tosURL":"/usr/bin/xterm",
                                        "officialRulesURL":"https://rules.example/"})");
    CasinoServer::Instance()->Login("Facebook");
    Play("settle");
    // Of the three addresses in the answer, a file, a program's path and a web page, only the last
    // may reach the system; the others are dropped without an error.
    for (const char* link : {"privacy", "terms", "rules"})
        PlayerDataManager::Instance()->OpenURL(link);
    EXPECT_THAT(engine::Device::OpenedUrls(), testing::ElementsAre("https://rules.example/"));
}

TEST_F(LoginTest, TheTermsShowTheirLinksAndAreAskedOnce)
{
    Launch({}, {{"remoteSettings", {{"GameTheme", "Christmas"}}}});
    Play("until ClickWrapOverlay");
    EXPECT_THAT(ClickWrapOverlay::Instance()->ProcessText(),
                testing::HasSubstr(R"(<u><color=#FFC933FE><link="rules">Official Rules</link></color></u></font>)"));
    // Link names are compared with their case, so "Terms" opens nothing and the list below holds
    // just the privacy page.
    ClickWrapOverlay::Instance()->HandleLink("Terms");
    ClickWrapOverlay::Instance()->HandleLink("privacy");
    EXPECT_THAT(engine::Device::OpenedUrls(), testing::ElementsAre(testing::EndsWith("/legal/privacy")));
    // The furniture theme keeps the spelling of the configuration, while the settings record holds
    // the name in lower case.
    EXPECT_EQ(RemoteSettingsManager::FurnitureTheme(), "Christmas");
    EXPECT_EQ(RemoteSettingsManager::Current().GameTheme, "christmas");

    Play("tap ClickWrapOverlay/m_btnAccept\nuntil TopBarHUD");
    Rearrange([](sandbox::World&, sandbox::Player& player) { player.spins = 3; });
    // Accepting sends one update; a second would mean that the terms had been put to the player or
    // stored again.
    EXPECT_EQ(Requests("player/update/").size(), 1U);
}

TEST_F(LoginTest, TheTermsKeepTheirLinksUnderlinedWhileTheLoadingScreenUnderThemMoves)
{
    Launch();
    Play("until ClickWrapOverlay");
    const std::map<std::string, QRect> terms{
        {"terms", PixelsOf(drive::Inspector::Find("ClickWrapOverlay/bodyTextMesh").at(0))}};
    EXPECT_THAT(SpoiltWhilePaintedInParts(terms, 5s), testing::IsEmpty());
}

TEST_F(LoginTest, TheFacebookPromptLogsInUnlessTheDeviceIsBanned)
{
    LaunchAsGuest();
    // A success of "1" marks the device as banned, so the prompt shows an alert and its button
    // offers no point to touch.
    Answer("ban/checkban", R"({"success":"1"})");
    FacebookLoginOverlay::Instance()->Open();
    Play("until PromptOverlay\nexpect \"Alert\"\nsettle");
    EXPECT_FALSE(drive::Inspector::TouchPoint(drive::Inspector::Find("FacebookLoginOverlay/fbbtn").at(0)));

    // The overlay is closed and opened again, after which the button must work and lead through
    // the provider's sheet to a log-in.
    FacebookLoginOverlay::Instance()->OnClose();
    Advance(0.1s);
    FacebookLoginOverlay::Instance()->Open();
    Play("wait 1\ntap FacebookLoginOverlay/fbbtn\n" + CHOOSE + "\nsettle");
    EXPECT_EQ(LastPlayerPost()["facebookFirstName"], "Nova");
}

// Each run is a process of its own on the player's data folder, so the second run knows just what
// the first left on disk. A claim made in the first run must show as a countdown in the second,
// and terms accepted once must not hold up the way to the tutorial.
TEST(Restart, FindsTheSameAccount)
{
    const drive::TemporaryFolder folder;
    const auto run = [&](const std::string& player, const std::string& script) {
        const ProgramResult result =
            RunProgram("stellon-drive", {"--player", player, "--data-dir", folder.Path() / player, "-"}, script);
        EXPECT_EQ(result.status, 0) << result.output;
    };
    run("veteran", "settle\ntap TopBarHUD/m_claimButton\nsettle");
    run("veteran", "settle\nexpect \"FREE COINS IN\"");
    run("new", "tap ClickWrapOverlay/m_btnAccept\nuntil TutorialOverlay");
    run("new", "until TutorialOverlay");
}

TEST(PlayerRecordTest, TakesValuesAsTheyAreOrAsText)
{
    const auto read = [](const char* text) { return PlayerRecord::Read(Json::parse(text)); };
    // An empty object is a valid record: missing fields take defaults, and a new player's level is
    // 1, not 0.
    const PlayerRecord empty = read("{}").value();
    EXPECT_EQ(std::tuple(empty.player_level, empty.playerExpNextLevel, empty.dailyLogin, empty.currentAvatar),
              std::tuple(1, 50, 1, "default"));

    // Numbers, flags, lists and objects may arrive as text and are parsed from it. The coins are
    // the largest 64-bit value, which a detour through floating point would change, and null
    // counts like a missing field.
    const PlayerRecord texts = read(R"({"coins":"18446744073709551615","tutorialDone":"TRUE","mysteryGifts":"[5,10]",
        "furnitureCount":"{\"Modern\":{\"Sofa\":2}}","lastLoginDate":"1970-01-01T02:00:00+01:00","interstitialAds":null})")
                                   .value();
    EXPECT_EQ(texts.coins, std::numeric_limits<std::uint64_t>::max());
    EXPECT_TRUE(texts.tutorialDone);
    EXPECT_EQ(texts.mysteryGifts, (std::vector{5, 10}));
    EXPECT_EQ(texts.furnitureCount.at(FurnitureType::Modern).at(FurnitureClass::Sofa), 2);
    // Two o'clock at an offset of one hour is one o'clock in UTC, so the result is one hour after
    // the epoch.
    EXPECT_EQ(texts.lastLoginDate, engine::UtcTime(1h));

    // One unusable field refuses the whole record, as do a false status and a value that is no
    // object, so a caller never gets a half-filled record.
    for (const char* bad :
         {R"({"status":false})", "[]", R"({"diamond":"x"})", R"({"freeSpinTimer":"never"})", R"({"boosters":3})"})
        EXPECT_FALSE(read(bad)) << bad;
}

} // namespace
} // namespace game
