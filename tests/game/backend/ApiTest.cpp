/*
 * Sends backend requests through the game's own client and, where a case needs a request the
 * client would not make, directly to the sandbox server. The fixture launches to the lobby, so
 * each test starts with a log-in done and its requests recorded. Call waits for the client's
 * reply, while KeysOf recovers the credentials behind a recorded request, so that a test can sign
 * again by other means and compare. Tests about expiry move the engine's calendar instead of
 * waiting.
 */
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "game/backend/api/AWSController.h"
#include "game/backend/login/FacebookMngr.h"
#include "services/Configuration.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::Json;
using Fault = engine::WireFault;
using testing::HasSubstr;

class ApiTest : public GameTest {
protected:
    void SetUp() override { LaunchToLobby(); }

    /// The client's one answer to a request.
    Json Call(const std::string& method, const std::string& endpoint, const std::string& extra = {},
              engine::Seconds timeout = Api::TIMEOUT)
    {
        // The callback shares ownership of the list, so a reply that comes after this method has
        // left still writes to live memory.
        const auto replies = std::make_shared<std::vector<Json>>();
        Api::Send(method, endpoint, extra, [replies](const Json& reply) { replies->push_back(reply); }, timeout);
        Game().WaitUntil([&] { return !replies->empty(); }, "the reply");
        // Time runs on a little after the first reply, so that a second one would arrive and fail
        // the count below.
        Advance(0.2s);
        EXPECT_EQ(replies->size(), 1U);
        return replies->front();
    }

    // The request must be a signed one: the headers are read with at, which throws when they are
    // absent.
    Credentials KeysOf(const engine::WebRequest& request)
    {
        // The access key is what lies between "Credential=" and the next slash, so
        // "Credential=ABC/rest" gives "ABC".
        const std::string credential = engine::Strings::Split(request.headers.at("Authorization"), "Credential=").at(1);
        Credentials keys{.accessKey = credential.substr(0, credential.find('/')),
                         .token = request.headers.at("X-Amz-Security-Token")};
        // A signed request never carries the secret key, so it is derived from the access key
        // inside the sandbox.
        Sandbox().Run([&](sandbox::World& world) { keys.secretKey = world.Derive("secret key", keys.accessKey); });
        return keys;
    }

    std::size_t Renewals() const
    {
        // Other identity operations go to the same path, so the target header decides. The request
        // made at log-in counts too, which is why tests compare the number before and after.
        return std::ranges::count_if(Requests("/identity/"), [](const engine::WebRequest& request) {
            return request.headers.at("X-Amz-Target").ends_with("GetCredentialsForIdentity");
        });
    }

    // The logged-in player's own record, for tests that need some signed call that succeeds.
    const std::string ME = "player/player-1";
};

TEST_F(ApiTest, SignsAsAnIndependentSignerDoes)
{
    // The last element is the query for a GET and the body for a POST. The cases are ones where
    // signers tend to differ: a query out of order, though the signature is made over sorted
    // names, escaped characters in query and path, an empty body and multi-byte text.
    const std::vector<std::array<std::string, 3>> calls{
        {"GET", ME, ""},
        {"GET", ME, "z=1&category=player-unlocked-machines&a=x%20y%2Fz"},
        {"POST", "rewards/player-1/FREE_COINS_LOBBY", ""},
        {"POST", "player/update/player-1", R"({"name":"Zoë 🎰"})"},
        {"POST", "purchase/player-1/a%20b%2F%C3%A9", ""}};
    for (const auto& [method, endpoint, extra] : calls) {
        SCOPED_TRACE(endpoint + " " + extra);
        const Json reply = Call(method, endpoint, extra);
        EXPECT_FALSE(reply.contains("message")) << "the sandbox refused it: " << reply;

        const engine::WebRequest sent = Requests(endpoint).back();
        ASSERT_THAT(sent.url, testing::ContainsRegex("^https://127.0.0.1:[0-9]+/"));
        const Credentials keys = KeysOf(sent);
        const Json input{{"method", sent.method},       {"url", sent.url},
                         {"body", sent.body},           {"headers", sent.headers},
                         {"accessKey", keys.accessKey}, {"secretKey", keys.secretKey}};
        // The reference gets the request as it was really sent, with the keys, on its standard
        // input. Comparing the whole header covers the scope and the list of signed headers as
        // well as the signature.
        const ProgramResult reference =
            RunProgram("/usr/bin/python3", {TESTS_FOLDER "/support/reference_signature.py"}, input.dump());
        EXPECT_EQ(sent.headers.at("Authorization"), reference.output);
    }

    // The location update sent during the launch goes out unsigned, so it must have none of the
    // headers that signing adds.
    const engine::WebRequest location = Requests("updatelocation").at(0);
    for (const char* header : {"Authorization", "X-Amz-Date", "X-Amz-Security-Token"})
        EXPECT_FALSE(location.headers.contains(header)) << header;
}

TEST_F(ApiTest, OnTheVirtualClockAnAnswerThatTakesLongInRealTimeIsNoTimeOut)
{
    // No game time passes while a request is on the wire, so a busy machine cannot make a different run of it: even a
    // time-out of nothing is not reached before the sandbox answers.
    const Json reply = Call("GET", ME, "", engine::Seconds(0));
    EXPECT_EQ(reply["status"], true) << reply;
}

TEST_F(ApiTest, TheSandboxTakesWhatCurlSignsAndNothingAltered)
{
    // curl signs with the real time of day.
    Game().App().Engine().SkipCalendar(std::chrono::system_clock::now() - engine::Time::UtcNow());
    // This call comes after the calendar has moved, so that the keys taken from it are those in
    // use at the real time.
    Call("GET", ME);
    const Credentials keys = KeysOf(Requests(ME).back());
    const std::string certificate = engine::Files::DataFolder() / "sandbox/certificate.pem";
    const std::string url = AWSController::GetApiMethodUrl("player/update/player-1");
    // These arguments go on every curl call: the status is printed after the body for the checks
    // to match, proxies are bypassed, and the sandbox's own certificate is the one to verify
    // against.
    const auto curl = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.end(),
                         {"-s", "--noproxy", "*", "-w", " HTTP %{http_code}", "--cacert", certificate, "-H",
                          "Content-Type: application/json", "-H", "X-Amz-Security-Token: " + keys.token, url});
        return RunProgram("curl", arguments).output;
    };

    // The trace of -v is needed for the headers that curl made; curl writes it to its error
    // stream, so the program's output has to include that stream.
    const std::string trace = curl({"-v", "--aws-sigv4", "aws:amz:us-west-2:execute-api", "--user",
                                    keys.accessKey + ":" + keys.secretKey, "-d", "{}"});
    ASSERT_THAT(trace, HasSubstr(R"({"status":true} HTTP 200)"));

    std::vector<std::string> signature;
    for (const std::string& line : engine::Strings::Split(trace, "\n")) {
        // Sent headers are traced with "> " in front. Cutting two characters leaves a header that
        // can be passed to -H again, and the trim is for the carriage return that ends the line.
        if (line.starts_with("> Authorization:") || line.starts_with("> X-Amz-Date:"))
            signature.insert(signature.end(), {"-H", engine::Strings::Trim(line.substr(2))});
    }
    const auto replay = [&](const std::string& body) {
        std::vector<std::string> arguments = signature;
        arguments.insert(arguments.end(), {"-d", body});
        return curl(arguments);
    };
    // The same body with the old signature is accepted, which shows that the replay itself is
    // sound. The 403 below is then due to the one added space, though both bodies mean the same
    // JSON.
    EXPECT_THAT(replay("{}"), HasSubstr("HTTP 200"));
    EXPECT_THAT(replay("{ }"), HasSubstr("HTTP 403"));
}

TEST_F(ApiTest, TheSandboxTurnsAwayWhatIsNotTheCallers)
{
    const Credentials keys = KeysOf(Requests("/settings").back());
    // A second player has to exist, so that the refusals about player-2 are about ownership and
    // not about an unknown account.
    Sandbox().Run([](sandbox::World& world) { world.CreatePlayer(); });
    // The account as text, compared again after the refused requests: none of them may have
    // changed it.
    const Json before = engine::json::Write(Account());
    // Without a signer the request goes unsigned. The age moves the signing time into the past, in
    // whole seconds, while the credentials stay the same.
    const auto post = [&](const std::string& endpoint, const Credentials* signer, Seconds age = {},
                          std::string body = {}) {
        engine::WebRequest request{.method = "POST",
                                   .url = AWSController::GetApiMethodUrl(endpoint),
                                   .headers = {{"content-type", "application/json"}},
                                   .body = std::move(body)};
        if (signer)
            SignRequest(request, *signer, "us-west-2",
                        engine::Time::UtcNow() - std::chrono::round<std::chrono::seconds>(age));
        return engine::Web::SendBlocking(request).status;
    };

    const std::string claim = "rewards/player-1/FREE_COINS_LOBBY";
    // Each of these differs from the working credentials in one part, so its 403 has a single
    // cause.
    const Credentials wrongSecret{keys.accessKey, "guess", keys.token};
    const Credentials forgedToken{keys.accessKey, keys.secretKey, "e30=.00"};
    EXPECT_EQ(post(claim, nullptr), 403);
    EXPECT_EQ(post(claim, &wrongSecret), 403);
    EXPECT_EQ(post(claim, &forgedToken), 403);
    // Signature Version 4 accepts a request for five minutes after its signing time, so six is too
    // old.
    EXPECT_EQ(post(claim, &keys, 6min), 403);
    // From here the signature is right, but the path, or the body of the next request, names
    // another player's account.
    EXPECT_EQ(post("rewards/player-2/FREE_COINS_LOBBY", &keys), 403);
    EXPECT_EQ(post("player", &keys, {},
                   R"({"identityType":"GOOGLE","deviceId":"d","googleToken":"x","playerId":"player-2"})"),
              403);
    // The code changes to 400 for a body that the server cannot use, such as the cut-off "[1"
    // below; 403 is for a caller who lacks the right.
    EXPECT_EQ(post("player", &keys, {}, R"({"identityType":"GUEST","playerId":"player-2"})"), 400);
    EXPECT_EQ(post("player/update/player-1", &keys, {}, "[1"), 400);
    EXPECT_EQ(post("player/update/player-1", &keys, {}, R"({"clickwrapLicenseTime":"yes"})"), 400);
    // The next request is signed with the moved clock, so its signature is fresh. It is refused
    // because the credentials themselves are over an hour old.
    Game().App().Engine().SkipCalendar(61min);
    EXPECT_EQ(post(claim, &keys), 403);
    EXPECT_EQ(engine::json::Write(Account()), before);

    // With its slashes escaped, the way up out of the store arrives as one path segment, so the
    // server meets it only on decoding and must answer that there is no such file.
    const std::string outside = services::Config().slotsDataStorageEndpoint + "store/..%2F..%2Fbundles.json";
    EXPECT_EQ(engine::Web::SendBlocking({.url = outside}).status, 404);
    using std::filesystem::perms;
    // The comparison is exact, so a single extra permission for group or others fails it.
    for (const char* file : {"key.pem", "secret"})
        EXPECT_EQ(std::filesystem::status(engine::Files::DataFolder() / "sandbox" / file).permissions(),
                  perms::owner_read | perms::owner_write);
}

TEST_F(ApiTest, TheIdentityPoolGivesASignedInIdentityCredentialsOnlyForItsOwnLogIn)
{
    const auto renewals = Requests("/identity/");
    // The last identity request of the launch must be the one for credentials, which names an
    // identity, because its address, identity and log-ins are used again below.
    const Json identity = Json::parse(renewals.back().body);
    ASSERT_TRUE(identity.contains("IdentityId"));
    // Only the log-ins vary between calls, so a different answer can only come from them.
    const auto askPool = [&](const Json& logins) {
        return engine::Web::SendBlocking(
            {.method = "POST",
             .url = renewals.back().url,
             .headers = {{"Content-Type", "application/x-amz-json-1.1"},
                         {"X-Amz-Target", "AWSCognitoIdentityService.GetCredentialsForIdentity"}},
             .body = Json{{"IdentityId", identity["IdentityId"]}, {"Logins", logins}}.dump()});
    };
    // A token that the sandbox really issued, but to another user, so its refusal is about whose
    // it is and not about its form.
    const std::string novasToken =
        Json::parse(engine::Web::SendBlocking(
                        {.method = "POST",
                         .url = fmt::format("https://{}/sign-in/facebook/1001", services::Config().standInHost)})
                        .body)
            .at("token");

    // The player's own log-ins go first, to show that the hand-made request is acceptable as such.
    EXPECT_EQ(askPool(identity["Logins"]).status, 200);
    // Without a log-in, or with somebody else's, the identity of a signed-in player is not theirs to take.
    for (const Json& logins : {Json::object(), Json{{IdentityPool::FACEBOOK, novasToken}}}) {
        SCOPED_TRACE(logins.dump());
        const engine::WebResponse refusal = askPool(logins);
        EXPECT_EQ(refusal.status, 400);
        EXPECT_THAT(refusal.body, HasSubstr("NotAuthorizedException"));
    }
}

TEST_F(ApiTest, TheSandboxServesAFileAsItLiesWhetherWholeOrInPieces)
{
    for (const auto& [path, type] :
         {std::pair{"banners/news.jpg", "image/jpeg"}, std::pair{"android/machine09", "application/octet-stream"}}) {
        const engine::WebResponse response =
            engine::Web::SendBlocking({.url = services::Config().slotsDataStorageEndpoint + path});
        const std::filesystem::path host = engine::Files::AssetFolder() / "host";
        // The file may lie in the public folder or directly in the host folder. If it is in
        // neither, the text is empty and the assertion below stops the test, since an empty answer
        // would otherwise match.
        const std::string expected =
            engine::Files::Read(host / "public" / path).value_or(engine::Files::Read(host / path).value_or(""));
        ASSERT_FALSE(expected.empty()) << path;
        EXPECT_EQ(response.status, 200) << path;
        EXPECT_EQ(response.headers.at("content-type"), type);
        // Comparing inside EXPECT_TRUE makes a failure print the two sizes instead of the whole
        // binary contents.
        EXPECT_TRUE(response.body == expected) << path << ": " << response.body.size() << " of " << expected.size();
    }
}

TEST_F(ApiTest, RenewsCredentialsAt840SecondsOfServerTime)
{
    // The credentials from the launch are about 1000 seconds old by then, past the limit of 840,
    // so the first call renews them and starts a known count.
    const engine::UtcTime issued = std::chrono::floor<std::chrono::seconds>(engine::Time::UtcNow()) + 1000s;
    // Each jump goes to an absolute time. Call lets some time pass itself, and relative jumps
    // would add that up and miss the boundary.
    const auto callAt = [&](engine::UtcTime time) {
        Game().App().Engine().SkipCalendar(time - engine::Time::UtcNow());
        const std::size_t before = Renewals();
        EXPECT_EQ(Call("GET", ME)["status"], true);
        return Renewals() - before;
    };
    // Traced: the first call renews at 0, the call at 839 seconds still uses those credentials,
    // and the one at 840 renews, so the limit itself already counts as too old.
    EXPECT_EQ(callAt(issued), 1U);
    EXPECT_EQ(callAt(issued + 839s), 0U);
    EXPECT_EQ(callAt(issued + 840s), 1U);
}

// A phone keeps a request under way while the game is in the background, here in another app for a sign-in, which
// keeps the game from starting again; the server's answer about its clock comes only when the game is back.
TEST_F(ApiTest, ARequestUnderWayWhileTheGameIsAwayIsSignedForWhenItLeaves)
{
    // The first absence outlasts a signature but not the 840 seconds after which credentials are
    // renewed; the second outlasts the credentials too.
    for (const engine::Seconds absence : {360s, 7200s}) {
        SCOPED_TRACE(absence.count());
        FacebookMngr::Instance()->Login();
        const auto replies = std::make_shared<std::vector<Json>>();
        Api::Send("GET", ME, {}, [replies](const Json& reply) { replies->push_back(reply); }, Api::TIMEOUT);
        Game().WaitUntil([this] { return !Requests("servertime").empty(); }, "the server's clock");
        Game().App().Engine().SetFocused(false);
        Game().App().Engine().SkipCalendar(absence);
        Game().App().Engine().SetFocused(true);
        Game().WaitUntil([&] { return !replies->empty(); }, "the reply");
        EXPECT_EQ(replies->front()["status"], true) << replies->front();
        // The sheet is closed so that the next round can open it again from the lobby.
        Play("tap SignInSheet/cancel\nsettle");
    }
}

TEST_F(ApiTest, ARenewalThatKeepsFailingEndsInTheNetworkErrorAndStillAnswers)
{
    // Two hours make the credentials too old, so the next call has to renew them first.
    Game().App().Engine().SkipCalendar(2h);
    const std::size_t before = Renewals();
    // A hundred refusals are far more than the client's attempts, so no renewal gets through by
    // chance.
    Spoil("/identity/", {Fault::Kind::Refuse}, 100);
    EXPECT_EQ(Call("GET", ME)["message"]["code"], 403);
    // Four requests are the first attempt and three repeats, after which the client gives up and
    // shows the error.
    EXPECT_EQ(Renewals() - before, 4U);
    EXPECT_EQ(TextOf("NoInternetOverlay/m_txtTitle"), "CONNECTION FAILED");
    EXPECT_THAT(Json(Journal("analytics.jsonl")).dump(), HasSubstr(R"("reason":"Cognito Refresh")"));
}

TEST_F(ApiTest, EveryBadReplyEndsInOneErrorRecord)
{
    // Each fault's own status and body are what the error record must hold: the 404 with "gone"
    // gives code 404 and message "gone", and a refused connection gives code 0. "[1]" is valid
    // JSON but no object, so it counts as a bad reply despite its status 200.
    const std::vector<Fault> faults{{Fault::Kind::Refuse, 0},           {Fault::Kind::Stall, 0},
                                    {Fault::Kind::Answer, 404, "gone"}, {Fault::Kind::Answer, 200, "<html>"},
                                    {Fault::Kind::Answer, 200, "[1]"},  {Fault::Kind::Answer, 200, ""}};
    for (const Fault& fault : faults) {
        Spoil("/probe", fault);
        EXPECT_EQ(Call("GET", "probe"),
                  (Json{{"status", false},
                        {"data", nullptr},
                        {"message", {{"executionArn", nullptr}, {"code", fault.status}, {"message", fault.body}}}}));
    }

    using Reply = Api::Reply<AWSResponseModels::ShopCoinsResponseModel>;
    // One field of the wrong kind makes the whole typed reply false, even with a status of true.
    EXPECT_FALSE(Reply(Json::parse(R"({"status":true,"data":{"prizeValue":"many"}})")));
    // In a refusal the error code lies inside data, and has to be readable from there.
    EXPECT_EQ(
        Reply(Json::parse(R"({"status":false,"data":{"status":false,"errorCode":"X"},"message":"no"})")).ErrorCode(),
        "X");

    Answer("servertime", R"({"items":[{"now":"soon"}]})");
    EXPECT_EQ(Call("GET", ME)["status"], true) << "the device's clock stands in";
}

} // namespace
} // namespace game
