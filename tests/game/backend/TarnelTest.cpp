/*
 * Sends operations through the Tarnel classes and checks both ends of them: what goes out, read
 * from the list of sent requests, and what comes back, gathered by a callback. Scripted replies
 * and failures are queued under a piece of the address before the call that meets them, and
 * Advance then lets time pass so that the call can end. Replies are told apart by their position
 * in one vector, so each test depends on the order in which its requests finish. The threaded
 * transport is waited for by joining its thread instead, and the flag and digest helpers are
 * called without a launched game.
 */
#include "game/backend/tarnel/Tarnel.h"

#include "game/backend/dormant/Sample.h"
#include "game/backend/dormant/TarnelBridge.h"
#include "game/backend/dormant/TarnelServer.h"
#include "game/backend/dormant/TarnelWebRequest.h"
#include "game/backend/tarnel/ServerTools.h"
#include "services/Configuration.h"
#include "support/GameTest.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <thread>

namespace game {
namespace {

using Kind = engine::WireFault::Kind;
using testing::EndsWith;

struct TarnelCalls : GameTest {
    void SetUp() override { LaunchToLobby(); }

    // The closure holds the fixture's address and appends a copy of each reply, so a request that
    // carries it has to end before the test does.
    TarnelCallback Keep()
    {
        return [this](const TarnelCallbackReturn& reply) { replies.push_back(reply); };
    }

    std::vector<TarnelCallbackReturn> replies;
};

TEST_F(TarnelCalls, OperationsPutTheirFormsOnTheWire)
{
    // A case that gives only a sender and an address expects an empty body and no token, because
    // the members left out become "" and false.
    struct Case {
        Action send;
        std::string addressEnd;
        std::string body;
        bool hasToken = false;
    };
    // SetToken and SaveSetting go through CurrentUser, so the user has to be created first. The
    // token then stays set for every case, which lets hasToken show which operations send it and
    // which leave it out.
    Tarnel::CreateCurrentUser(TarnelCurrentUserType::GUEST);
    Tarnel::CurrentUser->SetToken("t0ken");
    // Each pair is written as name=value& with the closing & kept. In the first case & becomes
    // %26, = becomes %3d, a space becomes + and é becomes its two UTF-8 bytes, %c3%a9, in small
    // hex digits. An absent optional drops its whole pair, while a sort order of 7 keeps the name
    // and leaves the value empty.
    for (const auto& [send, addressEnd, body, hasToken] : std::vector<Case>{
             {[] { Tarnel::Leaderboards.LoadByUserSetting("a&b=c é", {}); },
              "/tessaly_casino/leaderboard/top_usersetting?key=a%26b%3dc+%c3%a9&"},
             {[] { Tarnel::Leaderboards.LoadByTopGame("k", GameSortBy{7}, {}); }, "?key=k&sortby=&"},
             {[] { Tarnel::Setting.LoadByCategory("shoptier", {}); }, "/execute-api/prod/settings?category=shoptier&"},
             {[] { Tarnel::Setting.Load("c", "s", "k", {}); }, "setting/fetch?setting_key=k&"},
             {[] { Tarnel::Setting.Load(std::nullopt, "s", std::nullopt, {}); }, "setting/fetch"},
             {[] { Tarnel::Friendship.ChangeFriendTag("1", std::nullopt, "x y", {}); }, "friend/ChangeFriendTag",
              "user_id=1&tag=x+y&", true},
             {[] { Tarnel::CurrentUser->SaveSetting("on", true); }, "user_setting/edit", "on=True&", true},
             {[] { Tarnel::UserSetting.SaveData("k", 5, "usersettings/add_furniturehistory", "", {}); },
              "player/update/" + Account().id, "k=5&tarnelRequest=True&"},
         }) {
        send();
        // Nothing steps the game between the call and this line, so the last request in the list
        // is the one that the case has just sent.
        const engine::WebRequest sent = Requests().back();
        EXPECT_THAT(sent.url, EndsWith(addressEnd));
        EXPECT_EQ(sent.body, body);
        EXPECT_EQ(sent.headers.contains("X-Tarnel-Token"), hasToken) << addressEnd;
        EXPECT_EQ(sent.headers.at("X-Tarnel-Timestamp").size(), 19U);
    }
}

TEST_F(TarnelCalls, CloudOperationsReachTheGameApiWhateverItsHostIsCalled)
{
    services::Config().apiGatewayEndpoint = "api.example.com/prod";
    Tarnel::Setting.LoadByCategory("shoptier", {});
    Tarnel::Banner.Load({});
    Tarnel::UserSetting.SaveData("k", 5, "usersettings/add_avatar", "", {});
    Tarnel::Setting.LoadByCategory("ranking", {});
    std::vector<std::string> addresses;
    // The newest four are read from last to first, and inserting each at the front turns them
    // round again, so the addresses stand in sending order.
    for (const engine::WebRequest& sent : Requests() | std::views::reverse | std::views::take(4))
        addresses.insert(addresses.begin(), sent.url);
    // The category picks the host: "shoptier" goes to the gateway and "ranking" to the base
    // address. The path handed to SaveData matters as well, since add_avatar ends in player/ and
    // the id, where add_furniturehistory goes to player/update/.
    EXPECT_THAT(addresses,
                testing::ElementsAre("https://api.example.com/prod/settings?category=shoptier&",
                                     "https://api.example.com/prod/banner?category=news&",
                                     "https://api.example.com/prod/player/" + Account().id,
                                     TarnelConstants::BaseUrl() + "setting/fetch_by_category?category=ranking&"));
}

TEST_F(TarnelCalls, EveryRequestEndsOnceAndWhatIsNoReplyEndsInFail)
{
    Answer("ban/", R"({"error": null, "items": [{"score": "1500", "name": 7}, 3]})");
    Answer("ban/", R"({"error": "no"})");
    Answer("ban/", "<html>");
    Answer("ban/", R"({"items": 5})");
    Spoil("ban/", {Kind::Answer, 500, "{}"});
    Spoil("ban/", {Kind::Refuse});
    // A second passes after each send, so the requests run one after another and replies[i]
    // belongs to the outcome queued in place i.
    for (int request = 0; request < 6; ++request, Advance(1s))
        Tarnel::Ban.Load(Keep());

    ASSERT_EQ(replies.size(), 6U);
    for (std::size_t i = 0; i < replies.size(); ++i) {
        // Reply 1 is sound JSON that carries an error text: it ends in SUCCESS and still has an
        // error, so a caller has to look at both. An error of null, as in reply 0, counts as none.
        EXPECT_EQ(replies[i].GetCallbackType(), i < 2 ? CallbackType::SUCCESS : CallbackType::FAIL) << i;
        EXPECT_EQ(replies[i].HasError(), i > 0) << i;
    }
    // The bare 3 is no record and is dropped, which leaves one item. Its values convert to the
    // type asked for: "1500" reads as a number and 7 as text.
    ASSERT_EQ(replies[0].GetItems().size(), 1U);
    EXPECT_EQ(replies[0].GetItems()[0].Get<int>("score"), 1500);
    EXPECT_EQ(replies[0].GetItems()[0].Get<std::string>("name"), "7");
}

TEST_F(TarnelCalls, TheOlderSenderEndsInSuccessFailureAndTimeOut)
{
    Spoil("slow", {Kind::Stall});
    for (const char* path : {"leaderboard/top_usersetting", "nowhere", "slow"}) {
        const auto request = std::make_shared<HttpRequestOld>(RequestType::GET, path);
        request->AddData("key", "coins");
        request->SetCallback(Keep());
        TarnelBridge::Instance()->SendRequest(request);
        // The stalled request comes last, so it is still open after 19.9 seconds here, and the 0.2
        // seconds after the loop carry it past its limit.
        Advance(19.9s);
        // Making one side a std::string compares the text; two plain char pointers would compare
        // addresses.
        EXPECT_EQ(request->IsDone(), path != std::string("slow"));
    }
    Advance(0.2s);
    ASSERT_EQ(replies.size(), 3U);
    EXPECT_FALSE(replies[0].GetItems().empty());
    EXPECT_EQ(replies[1].GetCallbackType(), CallbackType::FAIL);
    EXPECT_EQ(std::pair(replies[2].GetCallbackType(), replies[2].GetError()),
              std::pair(CallbackType::TIMEOUT, std::optional<std::string>("timeout")));

    auto* sample = engine::Node::Create("Sample").Add<Sample>();
    sample->FacebookLogin();
    EXPECT_THAT(Requests().back().body,
                testing::AllOf(testing::StartsWith("identityType=FACEBOOK&deviceId="),
                               EndsWith("facebookAccessTokenExpires=2016-01-01+00%3a00%3a00&os=android&")));
    Advance(1s);
}

TEST_F(TarnelCalls, TheThreadedTransportEndsInSuccessFailureAndTimeOut)
{
    // The request lives on this stack while the thread uses it by pointer. Joining the temporary
    // thread at once keeps it alive long enough, and also means that the callback has run before
    // replies.back() is read.
    const auto send = [this](const char* path, Seconds timeout) {
        TarnelWebRequest request(RequestType::GET, path, timeout);
        request.AddData("key", "coins");
        request.SetCallback(Keep());
        std::jthread(&TarnelWebRequest::SendThread, &request).join();
        return replies.back();
    };
    TarnelWebRequest pair(RequestType::GET, "user/pair");
    pair.AddData("a", 1);
    pair.AddData("b", 2);
    EXPECT_EQ(pair.GetCompleteURL(), TarnelConstants::BaseUrl() + "user/pair?a=1&b=2&");

    EXPECT_FALSE(send("leaderboard/top_usersetting", 60s).GetItems().empty());
    EXPECT_EQ(send("nowhere", 60s).GetError(), "NotFound tag=nowhere response=server_error");

    // The game goes on, and sends on its own, while a transfer runs on its thread.
    std::atomic<bool> ended = false;
    bool succeeded = false;
    TarnelWebRequest alongside(RequestType::GET, "leaderboard/top_usersetting");
    alongside.AddData("key", "coins");
    alongside.SetHeaders();
    alongside.SetCallback([&](const TarnelCallbackReturn& reply) {
        succeeded = reply.GetCallbackType() == CallbackType::SUCCESS;
        ended = true;
    });
    std::jthread worker(&TarnelWebRequest::SendThread, &alongside);
    // This reply is stored by the game's own thread, while the worker's callback touches only the
    // two flags, so the vector is not shared between threads.
    Tarnel::Leaderboards.LoadByUserSetting("coins", Keep());
    // Every transfer ends, by its own time-out at the latest.
    while (!ended)
        Game().Step();
    worker.join();
    Advance(1s);
    EXPECT_TRUE(succeeded);
    // Two replies come from the calls of send and one from the leaderboard request; the pair
    // request only built its address.
    EXPECT_EQ(replies.size(), 3U);

    // A port that takes the connection and never answers.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at zero, which asks the system for one that is free.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    ASSERT_EQ(bind(silent, generic, size) + listen(silent, 1) + getsockname(silent, generic, &size), 0);
    services::Config().tarnelHost = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
    // The system completes the connection from the listen queue although accept is not called, so
    // the transfer connects and then waits out its one millisecond.
    EXPECT_EQ(send("slow", 1ms).GetCallbackType(), CallbackType::TIMEOUT);
    close(silent);

    // Nobody listens there any more, so the body cannot be written.
    TarnelWebRequest post(RequestType::POST, "user/login");
    post.AddData("key", "coins");
    post.SetCallback(Keep());
    std::jthread(&TarnelWebRequest::SendThread, &post).join();
    EXPECT_EQ(std::pair(replies.back().GetCallbackType(), replies.back().GetError()),
              std::pair(CallbackType::FAIL, std::optional<std::string>("Request error")));
}

TEST_F(TarnelCalls, TheTagManagerSendsNothingAndOnlyKeepsItsTag)
{
    TarnelServer::Create();
    TarnelServer& server = *TarnelServer::Instance();
    const std::size_t sent = Requests().size();
    server.SendRequest(TarnelServer::REQUEST_TAG::FACEBOOK_LOGIN_REQUEST);
    EXPECT_TRUE(server.IsRequestEmpty());
    server.TimeoutRequest();
    // Timing out is itself a tag, so the manager is no longer empty afterwards, although no
    // request was made. Resetting clears both answers.
    EXPECT_EQ(std::pair(server.IsRequestTimeout(), server.IsRequestEmpty()), std::pair(true, false));
    server.ResetRequestTag();
    EXPECT_EQ(std::pair(server.IsRequestTimeout(), server.IsRequestEmpty()), std::pair(false, true));
    Advance(1s);
    EXPECT_EQ(Requests().size(), sent);
}

TEST(ServerTools, FlagsAndDigests)
{
    using namespace ServerTools;
    // Setting a place beyond the end fills the gap with zeros: place 3 of "1" gives "1001".
    // Reading beyond the end gives an empty string instead, and a character such as x counts as
    // false.
    EXPECT_EQ(SetFlag("1", 3, '1'), "1001");
    EXPECT_EQ(GetFlag("10", 5), "");
    EXPECT_EQ(BoolsToFlagString(FlagStringToBools("1x1")), "101");
    // The outer digest covers three inner ones: of the key reversed, of the text, and of the key.
    // The reversal goes by characters, not bytes, so the two bytes of é stay in order.
    EXPECT_EQ(TarnelEncrypt("t", "aé"), EncryptSHA256(EncryptSHA256("éa") + EncryptSHA256("t") + EncryptSHA256("aé")));
    // The key that the client shares with the backend is a setting.
    services::Config().tarnelLoginKey = "0123456789abcdef";
    EXPECT_EQ(TarnelEncrypt("t"), TarnelEncrypt("t", "0123456789abcdef"));
    // Changing the setting between two calls shows that the key is read anew each time and not
    // kept from the first call.
    services::Config().tarnelLoginKey = "fedcba9876543210";
    EXPECT_NE(TarnelEncrypt("t"), TarnelEncrypt("t", "0123456789abcdef"));
}

} // namespace
} // namespace game
