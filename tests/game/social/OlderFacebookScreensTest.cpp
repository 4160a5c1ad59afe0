/*
 * Drives the older sharing, friends, gifts and inbox screens by creating them directly in the
 * lobby. Outgoing shares and requests are read back from a journal, which shows both how many were
 * sent and to whom. Other tests replace the backend's replies or set the scroll position, and then
 * look at the badge or the fades that result.
 */
#include "game/backend/tarnel/Tarnel.h"
#include "game/social/dormant/GiftsOverlay.h"
#include "game/social/dormant/InboxSummary.h"
#include "game/social/dormant/InvokeAppRequest.h"
#include "game/social/dormant/ShareSideOverlay.h"
#include "support/GameTest.h"

namespace game {

using testing::HasSubstr;

using OlderFacebookScreensTest = GameTest;

TEST_F(OlderFacebookScreensTest, TheSharePanelPostsOnceWithAnEncodedLink)
{
    LaunchToLobby();
    ShareSideOverlay::Instance()->Open(ShareType::BigWin);
    Play("wait 1\nexpect ShareSideOverlay/m_titleText BIIIIG WIN!\ntap ShareSideOverlay/m_btnShare");
    // Calls the handler directly, since a tap might no longer reach the button. Neither this call
    // nor the one six seconds after the Flush opening may add a second post.
    ShareSideOverlay::Instance()->OnTapShareButton();
    ShareSideOverlay::Instance()->Open(ShareType::Flush);
    Advance(6s);
    ShareSideOverlay::Instance()->OnTapShareButton();
    Advance(1s);

    const auto shares = Journal("shares.jsonl");
    ASSERT_EQ(shares.size(), 1);
    const engine::Json& fields = shares.front().at("fields");
    EXPECT_EQ(fields.size(), 5);
    EXPECT_THAT(fields.at("name").get<std::string>(), testing::EndsWith(" Just got a big win!"));
    // The header and the inner link are values inside the outer link, so their spaces, question
    // marks and equals signs must be escaped. Unescaped, "?af_sub1=friend" would be read as part
    // of the outer address.
    EXPECT_THAT(fields.at("link").get<std::string>(),
                testing::AllOf(HasSubstr("&header=BIIIIG%20WIN%21&content="), HasSubstr("%3Faf_sub1%3Dfriend"),
                               testing::Not(HasSubstr(" "))));
}

TEST_F(OlderFacebookScreensTest, FriendsAreInvitedAndChipsSentBack)
{
    LaunchToLobby();
    auto* friends = engine::Instantiate<FriendsOverlay>(Canvas::AppRoot());
    friends->LoadInviteFriend();
    Play("settle\ntap FriendsOverlay/m_btnInviteAll\nuntil PromptOverlay\nexpect PromptOverlay/m_txtMessage Invites "
         "have been sent to your friends.\nsettle");

    const engine::Node list = drive::Inspector::Find("FriendsOverlay/content").front();
    // One of these friends plays the game and the other does not; the row of the other removes
    // itself once its chips have been looked up.
    for (const char* id : {"9002", "9010"})
        engine::Instantiate<FriendItem>(list, FacebookFriends::Person{.id = id});
    Play("settle\nexpect FriendItem/chipsText 2.5M");
    EXPECT_EQ(drive::Inspector::Find("FriendItem").size(), 1) << "the other does not play";
    friends->Root().Destroy();

    GiftsOverlay::Instance()->Open();
    Play("until GiftsOverlay/InviteFriendItem[6]\ntap GiftsOverlay/m_receiveTog\ntap "
         "GiftsOverlay/ReceivedGiftItem[1]/m_button\nsettle");
    EXPECT_EQ(drive::Inspector::Find("ReceivedGiftItem").size(), 2) << "an invitation is no gift";
    const auto requests = Journal("shares.jsonl");
    ASSERT_EQ(requests.size(), 2);
    // The first request is the invitation to all three friends, the second the chips sent back to
    // the one whose gift was tapped.
    EXPECT_EQ(requests[0]["fields"]["to"], "9008,9009,9010");
    EXPECT_EQ(requests[1]["fields"]["to"], "9003");

    FacebookFriends::ReportGiftRequest({.error = "No luck"});
    EXPECT_EQ(TextOf("PromptOverlay/m_txtMessage"), "There's a problem sending your gifts\nNo luck");
}

TEST_F(OlderFacebookScreensTest, TheDotCountsWhatWaitsOnBothBackends)
{
    LaunchToLobby();
    Tarnel::CreateCurrentUser(TarnelCurrentUserType::FACEBOOK);
    Tarnel::CurrentUser->SetField("id", "77");
    // A count may come as text or as a number, and the items are added up: 3 + 1 = 4 of the 6
    // expected below. The failed news count must not wipe out the rest.
    Answer("count_gifts", R"({"items":[{"count":"3"},{"count":1}]})");
    Spoil("count_news", {});
    auto* badge = engine::Instantiate<InvokeAppRequest>(Canvas::AppRoot());
    badge->QueryAppRequest();
    Play("settle\nexpect InvokeAppRequest/m_notifObj");
    EXPECT_EQ(badge->NotifCounter(), 6);
}

TEST_F(OlderFacebookScreensTest, TheSummaryMarksWhereItsMessageGoesOn)
{
    LaunchToLobby();
    auto* summary = engine::Instantiate<InboxSummary>(Canvas::AppRoot());
    // Forty line breaks make the message taller than its view, so there is something to scroll to.
    engine::Text(summary->Root().Child("m_messageText")).SetText(std::string(40, '\n'));
    summary->StartRoutine(summary->EndFrame());
    Play("wait 0.1\nexpect m_alphaBelow\ngone m_alphaTop");
    // Position 1 is the end of the text, where the fades change places: more lies above and
    // nothing below.
    engine::ScrollList(summary->Root().Child("m_message")).SetScrollPosition(1);
    Play("expect m_alphaTop\ngone m_alphaBelow");
}

} // namespace game
