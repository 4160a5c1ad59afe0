/*
 * Plays the social hub against the sandbox backend: friends, gifts, prizes, invitations, avatars
 * and the identities behind them. Most tests open the hub from the lobby, tap through its tabs,
 * and then check the shown text along with the requests sent or the account. Two tests run a
 * second copy of the game on the same backend, so that one player's actions reach the other.
 * Further tests replace a reply to see how a failure is shown, or call the social graph directly.
 * The lists load after their tab is opened, so scripts settle before they look at rows.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "game/analytics/SwrveManager.h"
#include "game/backend/api/Api.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/social/avatars/AvatarManager.h"
#include "game/social/hub/InboxOverlay.h"
#include "game/social/hub/SendGifts.h"
#include "game/social/hub/SuggestedFriends.h"
#include "game/social/identity/GetSocialManager.h"
#include "sandbox/competitions/Competitions.h"
#include "sandbox/slots/Spin.h"
#include "sandbox/social/Graph.h"
#include "services/Configuration.h"
#include "support/GameTest.h"

#include <QTextLayout>

namespace game {

using engine::Json;
using testing::HasSubstr;

// Gives the tests a second player and ways to find a row by its text or to send a bare request.
class SocialHubTest : public GameTest {
protected:
    /// The veteran asks Nova, whom the friends screen suggests first, to be a friend.
    inline static const std::string BEFRIEND_NOVA = R"(
        settle
        tap TopBarHUD/p_socialBtn
        tap InboxOverlay/m_suggestedTog
        tap InboxOverlay/SuggestedFriendItem[0]/m_button
        until PromptOverlay)";

    void OpenHub() { Play("tap TopBarHUD/p_socialBtn\nuntil InboxOverlay\nsettle"); }

    /// Nova, this game's guest, signs in; the veteran then plays the script in a second game on the same backend.
    ProgramResult SignInAndLetTheVeteranPlay(const std::string& script)
    {
        Launch();
        // The account exists only once the log-in has stored its id; the change to it on the next
        // line needs that.
        Game().WaitUntil([] { return engine::Preferences::HasKey("playerId"); }, "the log-in");
        Rearrange([](sandbox::World&, sandbox::Player& player) { player.spins = 3; });
        Play("tap TopBarHUD/p_socialBtn\ntap GuestOverlay/facebookLoginButton\ntap \"Nova Bright\"\nsettle");
        // The folder lives until the second game has ended, because that game reads its
        // configuration from it. The file points it at this test's sandbox, so both players share
        // one world.
        const drive::TemporaryFolder other;
        engine::Files::Write(other.Path() / "client.json", Sandbox().ClientConfiguration().dump());
        return RunProgram("stellon-drive", {"--player", "veteran", "--config", other.Path() / "client.json", "-"},
                          script);
    }

    /// The button of the row that shows this text.
    static std::string ButtonBeside(std::string_view row, std::string_view text)
    {
        // Counts only rows that hold exactly this text, not a part of it. The result is a position
        // and not a lasting link to the row, so the list must have settled before the call, and a
        // changed order makes the path stale. Without a match the index equals the number of rows
        // and names none of them.
        const auto rows = drive::Inspector::Find(fmt::format("InboxOverlay/{}", row));
        const auto match = std::ranges::find_if(
            rows, [&](const auto& each) { return std::ranges::count(drive::Inspector::Texts(each), text) > 0; });
        return fmt::format("InboxOverlay/{}[{}]/m_button", row, match - rows.begin());
    }

    std::string ErrorCodeOfPost(const std::string& endpoint)
    {
        // The reply writes to this local, so the function must not return before it has come. The
        // optional tells "no reply yet" from a reply that has no error code.
        std::optional<std::string> code;
        Api::Post(endpoint, {}, [&code](const Api::Reply<>& reply) { code = reply.ErrorCode(); });
        Game().WaitUntil([&] { return code.has_value(); }, "the reply");
        return code.value_or("");
    }
};

TEST_F(SocialHubTest, TwoPlayersBecomeFriendsAndOneClaimsTheOthersGift)
{
    // The second game runs to its end before this one goes on, so the friendship and the gift are
    // already on the backend when Nova opens her hub.
    const ProgramResult vera = SignInAndLetTheVeteranPlay(BEFRIEND_NOVA + R"(
        expect PromptOverlay/m_txtMessage NOVA was successfully added as a friend.
        settle
        tap InboxOverlay/m_sendTog
        tap InboxOverlay/SendGiftItem[0]/m_button
        settle
        expect InboxOverlay/SendGiftItem[0]/m_name NOVA
        expect InboxOverlay/SendGiftItem[0]/m_button SENT)");
    // A failed step in the other game shows only in its status, so its output is printed to tell
    // which one it was.
    ASSERT_EQ(vera.status, 0) << vera.output;

    const std::uint64_t wallet = Account().coins;
    OpenHub();
    // One for the notice of the new friend and one for the gift. Claiming the gift takes one away,
    // and the badge ends at 1.
    EXPECT_EQ(TextOf("TopBarHUD/socialNotifCount"), "2");
    EXPECT_TRUE(Shows("\"Vera added you as a friend.\""));
    const std::string claim = ButtonBeside("InboxItem", "From: Vera");
    Play("tap " + claim + "\ntap RewardOverlay/claimBtn\nsettle\nwait 3");
    EXPECT_EQ(Account().coins, wallet + 25'000);
    ExpectBalancesMatchSandbox();

    Play("tap InboxOverlay/m_sendTog\nsettle");
    // The friendship holds both ways although only the veteran asked for it, and her gift does not
    // use up the one Nova may send her.
    EXPECT_EQ(TextOf(ButtonBeside("SendGiftItem", "VERA")), "SEND GIFT");
    // Opening the tab again shows that the claim is kept and not just painted on the old row.
    Play("tap InboxOverlay/m_inboxTog\nsettle");
    EXPECT_EQ(TextOf(claim), "CLAIMED");
    EXPECT_EQ(TextOf("TopBarHUD/socialNotifCount"), "1");
}

TEST_F(SocialHubTest, AFriendWhoSignedOutAndInAgainIsStillTheOneWhomGiftsReach)
{
    // Her friend plays a while as a guest on the same device, between two sign-ins.
    const ProgramResult vera = SignInAndLetTheVeteranPlay(BEFRIEND_NOVA + R"(
        settle
        tap InboxOverlay/m_btnClose
        tap TopBarHUD/m_settingsButton
        tap SettingsOverlay/FacebookLoginButton
        settle
        tap TopBarHUD/m_settingsButton
        tap SettingsOverlay/FacebookLoginButton
        tap "Vera Sterling"
        settle)");
    ASSERT_EQ(vera.status, 0) << vera.output;

    // The id is needed for the request's address, and the hub shows only names, so it is looked up
    // in the world.
    std::string veraId;
    Sandbox().Run([&](sandbox::World& world) {
        for (const std::string& id : world.PlayerIds()) {
            if (world.FindPlayer(id)->name == "Vera")
                veraId = id;
        }
    });
    OpenHub();
    Play("tap InboxOverlay/m_sendTog\nsettle");
    // A guest row here would mean that the friendship had followed the device to its guest instead
    // of staying with the player.
    EXPECT_FALSE(Shows("\"GUEST\""));
    Play("tap " + ButtonBeside("SendGiftItem", "VERA") + "\nsettle");
    ASSERT_EQ(Requests("gifts/send").size(), 1);
    // The address carries the sender and then the receiver, which proves that the gift goes to the
    // signed-in account.
    EXPECT_THAT(Requests("gifts/send").front().url, HasSubstr(fmt::format("/{}/{}/", Api::PlayerId(), veraId)));
}

TEST_F(SocialHubTest, AFriendGetsOneGiftADayAndOnlyItsReceiverClaimsItOnce)
{
    LaunchToLobby();
    OpenHub();
    Play("tap InboxOverlay/m_sendTog\nsettle");
    const engine::Node row = drive::Inspector::Find("InboxOverlay/SendGiftItem").front();
    // Both calls come in the same frame, before any reply. The row itself has to refuse the
    // second, or two posts and two gifts would go out.
    row.Get<SendGiftItem>()->SendGift();
    row.Get<SendGiftItem>()->SendGift();
    // Leaving the tab and coming back loads the rows anew, so SENT has to come from the backend's
    // record.
    Play("settle\ntap InboxOverlay/m_inboxTog\ntap InboxOverlay/m_sendTog\nsettle\nexpect InboxOverlay/m_button[0] "
         "SENT\nexpect InboxOverlay/m_button[1] SEND GIFT");
    EXPECT_EQ(Requests("social/post").size(), 1);
    ASSERT_EQ(Requests("gifts/send").size(), 1);

    const std::string url = Requests("gifts/send").front().url;
    // Cuts the host off the recorded address so that the very same gift can be sent again past the
    // screen's own guard.
    const std::string again = url.substr(url.find("gifts/send"));
    EXPECT_EQ(ErrorCodeOfPost(again), "GIFT_ALREADY_SENT");
    // Exchanging the receiver's id leaves a well-formed request to somebody who is not a friend.
    EXPECT_EQ(ErrorCodeOfPost(engine::Strings::Replace(again, "local-1", "local-9")), "GIFT_NOT_A_FRIEND");
    const auto claim = [&](const char* section) {
        return ErrorCodeOfPost(
            fmt::format("gifts/claim/{}/{}", Api::PlayerId(), Account().Section(section).at(0).get<std::string>()));
    };
    // The order matters: a gift this player sent is not theirs to claim, the one received can be
    // claimed, and the same one is then refused as already claimed.
    EXPECT_EQ(claim("giftsSent"), "GIFT_NOT_FOUND");
    EXPECT_EQ(claim("giftsReceived"), "");
    EXPECT_EQ(claim("giftsReceived"), "GIFT_ALREADY_CLAIMED");
}

TEST_F(SocialHubTest, APrizeGoesFromTheSpinThroughTheInboxToPending)
{
    LaunchToLobby();
    Play("tap MainMenuOverlay/sweepsButton\ntap SweepstakesLobbyCarousel/ZadarezIdevu/icon\ntap "
         "SweepstakesLobbyCarousel/m_btnEnterNow\ntap MachineSelectionOverlay/m_catbutton[0]\nuntil SlotsHUD\nsettle");
    // Forces the stops of the next spin, so the prize does not depend on chance.
    Sandbox().Run([](sandbox::World& world) { sandbox::slots::ForceSpin(world, "A3Q J3L A3Q J3L A3Q"); });
    // CLAIM LATER leaves the prize open, and only then does it show up in the inbox to be claimed
    // from there.
    Play("tap SlotsHUD/m_spinButton\ntap \"CLAIM LATER\"\nsettle\ntap TopBarHUD/m_backButton\nuntil "
         "SweepstakesLobbyCarousel\nsettle");
    EXPECT_EQ(TextOf("TopBarHUD/socialNotifCount"), "2");

    OpenHub();
    const std::string claim = "InboxOverlay/InboxItem[0]/m_button";
    // The first button of the web page cancels and the second completes the claim. After a cancel
    // the row must offer the prize again, or it could no longer be claimed.
    Play("tap " + claim + "\ntap WebViewSheet/WebViewButton[0]\nsettle");
    EXPECT_EQ(TextOf(claim), "CLAIM NOW!") << "after cancelling";
    Play("tap " + claim +
         "\ntap WebViewSheet/WebViewButton[1]\nuntil PromptOverlay\nexpect PromptOverlay/m_txtMessage Your prize is "
         "now pending.\nsettle");
    EXPECT_EQ(TextOf(claim), "PENDING");
    // Switching tabs reloads the list; PENDING must survive that and not fall back to CLAIM NOW!.
    Play("tap InboxOverlay/m_sendTog\ntap InboxOverlay/m_inboxTog\nsettle");
    EXPECT_EQ(TextOf(claim), "PENDING");
}

TEST_F(SocialHubTest, AFailedSourceGivesItsPromptWhileTheOthersShow)
{
    LaunchToLobby();
    // Only the list of gifts fails. Its text "oops" must reach the prompt, while the posts and
    // prizes still get their rows.
    Spoil("gifts/list", {engine::WireFault::Kind::Answer, 500, "oops"});
    // The date lies far in the future, so this prize sorts to the top and is the first message and
    // button below.
    Answer(
        "prize/list",
        R"({"status":true,"unclaimedPrizeList":[{"prizeId":"a&b c","cur1":"<b>Hat</b>","prizeDate":9999999999999}]})");
    Play("tap TopBarHUD/p_socialBtn\nuntil PromptOverlay\nexpect PromptOverlay/m_txtMessage There was an error getting "
         "your recieved gifts: oops\nsettle");
    // The tags are shown as they were sent: a prize's name is text, not markup.
    EXPECT_EQ(TextOf("InboxOverlay/m_message"), "You won the prize, <b>Hat</b>!");
    // Without the list of gifts no pending gift matches the post, so its button does not offer a
    // claim.
    EXPECT_EQ(TextOf(ButtonBeside("InboxItem", "From: Lucky Lucy")), "CLAIMED");
    Play("tap InboxOverlay/m_button[0]\nwait 1");
    // The id "a&b c" must be escaped as a%26b%20c; a bare "&" would end the parameter after the
    // "a".
    EXPECT_EQ(Requests("?prizeid=a%26b%20c").size(), 1);
}

TEST_F(SocialHubTest, AClaimThatFailsSaysSoAndTheGiftCanStillBeClaimedOnce)
{
    LaunchToLobby();
    Answer("prize/list", R"({"status":true,"unclaimedPrizeList":[{"prizeId":"","cur1":"Hat","prizeDate":1}]})", 2);
    OpenHub();
    Play("tap " + ButtonBeside("InboxItem", "From: Stellon Slots") +
         "\nuntil PromptOverlay\nexpect PromptOverlay/m_txtTitle Claim Prize\nexpect PromptOverlay/m_txtMessage There "
         "was an error claiming your prize, please try again.\nsettle");
    // The claim is given up before the web page opens, so no request for it may have gone out.
    EXPECT_FALSE(IsOpen("WebViewSheet"));
    EXPECT_TRUE(Requests("?prizeid=").empty());

    const std::uint64_t wallet = Account().coins;
    const std::string gift = ButtonBeside("InboxItem", "From: Lucky Lucy");
    // The refusal comes as an ordinary reply whose status is false, so the claim must look at the
    // body and not only at whether a reply came.
    Answer("gifts/claim", R"({"status":false,"message":"busy"})");
    Play("tap " + gift +
         "\nuntil PromptOverlay\nexpect PromptOverlay/m_txtTitle Claim Gift\nexpect PromptOverlay/m_txtMessage Sorry, "
         "there was an error claiming this gift, please try again.\nsettle");
    EXPECT_EQ(TextOf(gift), "CLAIM NOW!");
    // The second tap reaches the real backend. One gift of 25'000 in the wallet shows that the
    // failed attempt neither used it up nor credited it.
    Play("tap " + gift + "\ntap RewardOverlay/claimBtn\nsettle\nwait 3");
    EXPECT_EQ(TextOf(gift), "CLAIMED");
    EXPECT_EQ(Account().coins, wallet + 25'000);
    ExpectBalancesMatchSandbox();
}

TEST_F(SocialHubTest, RowsThatArriveAfterTheirTabWasLeftAreDropped)
{
    LaunchToLobby();
    OpenHub();
    // The three calls run in one frame, so the suggestions are still on their way when their tab
    // is left. Their late rows must not land in the list of invitations.
    InboxOverlay::Exist()->SuggestedToggle(true);
    InboxOverlay::Exist()->SuggestedToggle(false);
    InboxOverlay::Exist()->InviteFriendsToggle(true);
    Play("settle");
    EXPECT_FALSE(Shows("InboxOverlay/SuggestedFriendItem"));

    Play("tap InboxOverlay/m_button[0]\ntap InviteSheet/m_btnCancel\nexpect PromptOverlay/m_txtMessage Your invite via "
         "MESSENGER was canceled.\nsettle");
    // The back key is the sheet's cancel, and leaves the hub behind it open.
    Play("tap InboxOverlay/m_button[0]\nuntil InviteSheet\nback\nexpect PromptOverlay/m_txtMessage Your invite via "
         "MESSENGER was canceled.\nsettle");
    EXPECT_TRUE(IsOpen("InboxOverlay"));
    Play("tap InboxOverlay/m_button[1]\ntap InviteSheet/m_btnSend\nexpect PromptOverlay/m_txtMessage Your invite was "
         "successfully sent via EMAIL.");
    // Of the three attempts two were cancelled, and those leave no entry.
    EXPECT_EQ(Journal("invitations.jsonl").size(), 1);
}

TEST_F(SocialHubTest, OnlyPlayersWhoHaveSignedInAreSuggested)
{
    LaunchToLobby();
    OpenHub();
    Play("tap InboxOverlay/m_suggestedTog\nsettle");
    const auto rows = [] { return drive::Inspector::Find("InboxOverlay/SuggestedFriendItem").size(); };
    // The world suggests players of its own, so the test compares with the number of rows before
    // and not with a fixed one.
    const std::size_t before = rows();
    const auto user = [](std::map<std::string, std::string> identities) {
        return services::SuggestedFriend{.user = {.id = "u", .displayName = "Someone", .identities = identities}};
    };
    // Hands the four users straight to the handler, as if the graph had replied. Just one gets a
    // row: a suggested user needs both a player id of this game and a sign-in provider.
    engine::Node(InboxOverlay::Exist()->Root())
        .Get<SuggestedFriends>()
        ->ProcessSuggestedFriends({user({{"zadarezidevu", "p-1"}}), user({{"facebook", "f-1"}}),
                                   user({{"zadarezidevu", ""}, {"google", "g-1"}}),
                                   user({{"zadarezidevu", "p-2"}, {"facebook", "f-2"}})});
    Play("settle");
    EXPECT_EQ(rows(), before + 1);
}

TEST_F(SocialHubTest, TheFriendsSwitchTurnsTheSendTabIntoComingSoon)
{
    LaunchToLobby();
    // Set before the hub opens, so that the send tab finds the switch off. It then shows its
    // prompt and does not ask for friends at all.
    services::Config().resources[SwrveManager::ResourceId("facebook_perm_user_friends_{0}{1}")]["enabled"] = "FALSE";
    InboxOverlay::Instance()->SetTrue();
    OpenHub();
    Play("tap InboxOverlay/m_sendTog\nexpect PromptOverlay/m_txtTitle COMING SOON!");
    EXPECT_TRUE(Requests("social/friends").empty());
}

TEST_F(SocialHubTest, ALogInMovesTheDeviceToTheUserOfItsIdentity)
{
    using testing::Pair;
    const auto& graph = services::Get<services::SocialGraph>;
    // Linking an identity finishes only after replies from the graph, so the current user is read
    // once everything has settled.
    const auto link = [&](const std::string& provider, const std::string& id) {
        GetSocialManager::AddAuthIdentity(provider, id);
        Play("settle");
        return graph().CurrentUser();
    };
    LaunchToLobby();
    const services::SocialUser vera = graph().CurrentUser();
    EXPECT_THAT(vera.identities, testing::ElementsAre(Pair("facebook", "1030"), Pair("zadarezidevu", Account().id)));
    // Vera had no google identity so far, so "first" is added to her user instead of starting
    // another.
    EXPECT_EQ(link("google", "first").id, vera.id) << "a new provider joins the user";

    // The next log-in belongs to another player of the game. Vera's google place is taken by
    // "first", so "second" cannot join her and gets a user with these two identities.
    engine::Preferences::SetString("playerId", "another");
    const services::SocialUser second = link("google", "second");
    EXPECT_NE(second.id, vera.id) << "another account of that provider gets a user of its own";
    EXPECT_THAT(second.identities, testing::ElementsAre(Pair("google", "second"), Pair("zadarezidevu", "another")));
    EXPECT_EQ(link("zadarezidevu", "third").identities["zadarezidevu"], "third");

    // Puts Vera's player id back before her google account returns; that account is known, so the
    // device goes back to her user.
    engine::Preferences::SetString("playerId", vera.identities.at("zadarezidevu"));
    EXPECT_EQ(link("google", "first").id, vera.id) << "a known account switches back";
    // With another secret the game's token no longer matches what the graph expects, and the
    // identity is not added.
    services::Config().socialTokenSecret = "guessed";
    EXPECT_FALSE(link("apple", "forged").identities.contains("apple"));
}

TEST_F(SocialHubTest, AnAvatarIsPickedFromItsPageWhateverTheCaseOfItsTitle)
{
    LaunchToLobby();
    // The title has capitals, but the player's avatar is stored in lower case as "bigowl". The
    // picture must be found all the same, which a comparison by exact case would miss.
    AvatarManager::Instance()->File({.category = "avatar_cute",
                                     .title = "BigOwl",
                                     .description = "Big Owl",
                                     .currency = "free",
                                     .content = "avatars/owl.png"});
    Play(R"(tap TopBarHUD/m_avatarButton
        until AvatarOverlay
        expect AvatarOverlay/m_titleText[0] You
        tap AvatarOverlay/m_cuteTog
        tap AvatarOverlay/m_incrementButton
        tap AvatarOverlay/m_incrementButton
        tap AvatarOverlay/m_avatarItem
        settle)");
    const auto cells = drive::Inspector::Find("AvatarOverlay/m_avatarItem");
    // Two steps forward reach the last page, which holds one avatar alone; there is nothing
    // further, so the forward button is gone.
    ASSERT_EQ(cells.size(), 1);
    EXPECT_TRUE(engine::Button(cells.front()).IsSelected());
    EXPECT_FALSE(Shows("AvatarOverlay/m_incrementButton"));
    EXPECT_EQ(PlayerDataManager::Instance()->CurrentAvatar(), "bigowl");
    EXPECT_THAT(PlayerDataManager::Instance()->Avatar(), HasSubstr("/public/avatars/owl.png"));

    // Flags come in pages by their initial: eleven from A to F, five from V to Z.
    const auto shown = [] { return drive::Inspector::Find("AvatarOverlay/m_avatarItem").size(); };
    Play("tap AvatarOverlay/m_flagTog\nsettle");
    // A page holds eight cells: the eleven flags from A to F fill one and leave three for the
    // next. The five from V to Z fit on a single page, so neither arrow shows there.
    EXPECT_EQ(shown(), 8);
    Play("tap AvatarOverlay/m_incrementButton\nsettle");
    EXPECT_EQ(shown(), 3);
    // Steps back to the first page before the group changes.
    Play("tap AvatarOverlay/m_decrementButton\ntap AvatarOverlay/m_VtoZTog\nsettle");
    EXPECT_EQ(shown(), 5);
    EXPECT_FALSE(Shows("AvatarOverlay/m_incrementButton"));
    EXPECT_FALSE(Shows("AvatarOverlay/m_decrementButton"));
    EXPECT_FALSE(Shows("AvatarOverlay/loading"));
}

TEST_F(SocialHubTest, ASentenceThatBeginsWithARightToLeftNameEndsAtTheRight)
{
    const std::string name = "\u05E9\u05E8\u05D4 \u05DC\u05D5\u05D9";
    LaunchToLobby();
    Sandbox().Run([&](sandbox::World& world) {
        // Written straight into the world, since no sign-in of the sandbox has such a name. The
        // identities for the game and for a provider let her appear among the suggestions too.
        const sandbox::social::User sarah{
            "user-sarah", name, "avatars/queen.png", {{"zadarezidevu", "player-sarah"}, {"facebook", "7007"}}};
        world.Document("social user", sarah.id) = engine::json::Write(sarah);
        sandbox::social::PostToFeed(world, sarah, Api::PlayerId(), name + " added you as a friend.", nullptr,
                                    world.Now());
    });
    // Where the text's last character, its full stop, is drawn on its line: from 0 at the left end to 1 at the right.
    const auto placeOfTheEnd = [](const std::string& target) {
        const QString text = QString::fromStdString(TextOf(target));
        QTextLayout layout(text);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        return line.cursorToX(static_cast<int>(text.size()) - 1) / line.naturalTextWidth();
    };

    OpenHub();
    const std::string notice = ButtonBeside("InboxItem", "From: " + name);
    // The message lies in the same row as the button, so its path is had by exchanging the last
    // name.
    EXPECT_GT(placeOfTheEnd(engine::Strings::Replace(notice, "m_button", "m_message")), 0.9);
    Play("tap InboxOverlay/m_suggestedTog\nsettle\ntap " + ButtonBeside("SuggestedFriendItem", name) +
         "\nuntil PromptOverlay");
    EXPECT_GT(placeOfTheEnd("PromptOverlay/m_txtMessage"), 0.9);
}

/// A friends' screen whose request to the social graph comes back with a body that is neither the operation's value
/// nor an error.
struct GraphFailure {
    // Used as the end of the test's name, which allows only letters, digits and underscores.
    const char* name;
    const char* operation;
    // The steps from the open hub that send the request.
    const char* taps;
    const char* message;
};

// Runs the same failure through each screen that asks the graph for something.
class SocialGraphFailures : public SocialHubTest, public testing::WithParamInterface<GraphFailure> {};

TEST_P(SocialGraphFailures, AReplyWithoutValueOrErrorShowsTheFailure)
{
    LaunchToLobby();
    OpenHub();
    // Valid JSON whose fields have the wrong types: a list for the status, a number for the data
    // and text for the items. Reading it must end in the ordinary failure and not in an exception.
    Answer(fmt::format("/social/{}", GetParam().operation), R"({"status": [], "data": 7, "items": "x"})");
    // The reply is replaced after the hub has opened, so the failure falls on the request that
    // these taps send.
    Play(fmt::format("{}\nuntil PromptOverlay", GetParam().taps));
    EXPECT_EQ(TextOf("PromptOverlay/m_txtTitle"), "Error");
    EXPECT_EQ(TextOf("PromptOverlay/m_txtMessage"), GetParam().message);
}

// The two lists name the cause after their message, while adding a friend names only the friend.
INSTANTIATE_TEST_SUITE_P(
    SocialHubTest, SocialGraphFailures,
    testing::Values(GraphFailure{"AddFriend", "add-friends",
                                 "tap InboxOverlay/m_suggestedTog\ntap InboxOverlay/SuggestedFriendItem[0]/m_button",
                                 "There was an error adding TEX as a friend."},
                    GraphFailure{
                        "SuggestedFriends", "suggested-friends", "tap InboxOverlay/m_suggestedTog",
                        "There was an error getting your suggested friends: The service could not be reached."},
                    GraphFailure{"Friends", "friends", "tap InboxOverlay/m_sendTog",
                                 "There was an error getting your friends: The service could not be reached."}),
    [](const auto& each) { return each.param.name; });

TEST_F(SocialHubTest, OnlyThisBackendsOwnSecretVouchesForAPlayersIdentity)
{
    LaunchToLobby();
    // Vera's user is kept as the one that the switches below try to reach.
    const services::SocialUser vera = services::Get<services::SocialGraph>().CurrentUser();
    const std::string playerId = Account().id;
    // Whoever knows the secret can take any player's user on the graph, with their friends and their name on posts:
    // one that every copy of the program shares would let anyone do so.
    const auto switchWith = [&](const std::string& secret) {
        // The token is the SHA-1 of the player's id followed by the secret, written in hex. The
        // device is a different one, so the switch has to rest on the token and not on a session
        // that Vera already has.
        const Json request{{"device", "another device"},
                           {"provider", sandbox::social::GAME_PROVIDER},
                           {"userId", playerId},
                           {"accessToken", engine::Strings::ToHex(engine::Strings::Sha1(playerId + secret))}};
        // Sent directly and not through the game's own social code, so the test chooses the secret
        // and sees the whole reply.
        const engine::WebResponse response = engine::Web::SendBlocking(
            {.method = "POST",
             .url = fmt::format("https://{}/social/switch-user", services::Config().socialGraphHost),
             .headers = {{"content-type", "application/json"}},
             .body = request.dump()});
        return Json::parse(response.body);
    };

    const Json forged = switchWith("6f1c2a9e-4b7d-4e35-9a60-d28c51f7b3e4");
    // The refusal still names a current user for the device, so the code alone is not enough: that
    // user must not be Vera.
    EXPECT_EQ(forged["error"]["code"], 401);
    EXPECT_NE(forged["currentUser"]["id"], vera.id);
    // The same request with this backend's secret succeeds, which shows that the refusal came from
    // the secret and from nothing else in the request.
    EXPECT_EQ(switchWith(services::Config().socialTokenSecret)["currentUser"]["id"], vera.id);
}

} // namespace game
