/*
 * Plays the broadcast overlay by scripted taps, replacing the replies for "/video" where a case
 * needs its own. Each test begins with the overlay open and its list filled. Joining runs from a
 * tap on a cell through a token reply to a channel, and the tests judge it by the text on screen,
 * the current channel and whether the music is muted.
 */
#include "game/competitions/broadcasts/AgoraManager.h"
#include "game/competitions/broadcasts/BroadcastOverlay.h"
#include "game/framework/audio/AudioManager.h"
#include "support/GameTest.h"

namespace game {

class BroadcastTest : public GameTest {
protected:
    void SetUp() override
    {
        LaunchToLobby();
        Play("link openbroadcast\nuntil BroadcastOverlay/joinButton\nsettle");
    }

    // The list and the token are both asked for under "/video", so the queued reply goes to
    // whichever request comes next. Call this just before the tap that joins.
    void AnswerToken(const std::string& channel, const std::string& token)
    {
        Answer("/video", engine::json::Dump(engine::json::Write(
                             BroadcastTokenResponseModel{true, {.channelName = channel, .token = token}})));
    }

    static bool IsMuted() { return AudioManager::Instance()->MusicSource().IsMuted(); }
};

TEST_F(BroadcastTest, TheLiveStellonsComeFirstInTheirOrder)
{
    const auto record = [](std::string stelId, bool isOnline) {
        return BroadcastDataModel{.stelId = std::move(stelId), .isOnline = isOnline};
    };
    const std::vector<Theme> machines = Theme::AvailableThemes();
    BroadcastInfoResponseModel reply{true};
    // The reply names machine 7 before machine 2, yet 2 is expected first: live ones keep the
    // order of the themes, and the others follow from machine 0. Machine 4 is listed but not live,
    // and "nobody" matches no theme and gets no cell.
    reply.data.tokens = {record(machines[7].ShortName(), true), record(machines[4].ShortName(), false),
                         record("nobody", true), record(machines[2].ShortName(), true)};
    Answer("/video", engine::json::Dump(engine::json::Write(reply)));
    // The list on screen was fetched during SetUp, so the overlay is closed and opened again to
    // ask for the new one.
    Play("tap BroadcastOverlay/m_btnClose\nsettle\nlink openbroadcast\nuntil BroadcastOverlay/joinButton\nsettle");

    const std::vector<engine::Node> cells =
        engine::ScrollList(drive::Inspector::Find("BroadcastOverlay/broadcastListParent").front())
            .Content()
            .DirectChildren();
    ASSERT_EQ(cells.size(), machines.size());
    std::vector<std::string> names;
    std::vector<bool> live;
    for (const engine::Node& cell : cells) {
        names.push_back(engine::Text(cell.FindChild("stelNameText")).GetText());
        live.push_back(cell.GetBool("live"));
    }
    EXPECT_EQ(std::vector(names.begin(), names.begin() + 3),
              (std::vector{machines[2].DisplayName(), machines[7].DisplayName(), machines[0].DisplayName()}));
    EXPECT_EQ(std::ranges::count(live, true), 2);
    EXPECT_TRUE(live[0] && live[1]);
}

TEST_F(BroadcastTest, AListThatCannotBeHadSaysSo)
{
    Answer("/video", R"({"status":false})");
    Play("tap BroadcastOverlay/m_btnClose\nsettle\nlink openbroadcast\nuntil BroadcastOverlay\nsettle");
    EXPECT_EQ(TextOf("BroadcastOverlay/noBroadcastText"),
              "There was an error getting live broadcasts, please try again.");
    // A failed fetch has to end the loading state too, or the list would go on waiting behind the
    // message.
    EXPECT_FALSE(drive::Inspector::Find("BroadcastOverlay/broadcastListParent").front().GetBool("loading"));
}

TEST_F(BroadcastTest, EachFailureSaysWhyAndLeavesTheChannel)
{
    // The cases share one overlay, so each failure also has to leave the list usable for the next
    // tap on joinButton.
    for (const auto& [channel, token, message] :
         {std::tuple{"M07", "M07:1", "The broadcast you were connecting to is no longer live."},
          {"empty", "empty:9999999999999", "The broadcast you were connecting to has no active broadcaster."},
          {"M07", "forged", "There was an error connecting to the broadcast, please try again."}}) {
        AnswerToken(channel, token);
        Play("tap BroadcastOverlay/joinButton[0]\nsettle");
        EXPECT_EQ(TextOf("BroadcastOverlay/noBroadcastText"), message);
        EXPECT_EQ(AgoraManager::Instance()->CurrentChannel(), "");
    }
}

TEST_F(BroadcastTest, TheGameIsSilentOnlyWhileAVideoPlays)
{
    Play("tap BroadcastOverlay/joinButton[0]\nuntil BroadcastOverlay/LiveShow\nsettle");
    EXPECT_TRUE(IsMuted());
    // The second join starts while the first channel is still playing, without leaving it, and has
    // to replace it.
    Play("tap BroadcastOverlay/broadcastListButton\nwait 1\ntap BroadcastOverlay/joinButton[1]\nsettle");
    EXPECT_EQ(AgoraManager::Instance()->CurrentChannel(), "HOUSE");
    Play("tap BroadcastOverlay/m_btnLeave\nwait 60");
    EXPECT_FALSE(IsMuted());
    EXPECT_TRUE(IsOpen("BroadcastOverlay")) << "the end of a channel that was left is not heard";
}

TEST_F(BroadcastTest, ClosingDuringAJoinEndsIt)
{
    // Joining this channel is still pending after two seconds, which leaves time to close the
    // overlay in the middle of it.
    AnswerToken("empty", "empty:9999999999999");
    Play("tap BroadcastOverlay/joinButton[0]\nwait 2\nexpect LoadingIndicatorOverlay");
    BroadcastOverlay::Exist()->Close();
    Advance(1s);
    // The indicator and the muting belong to the join, so closing has to undo both even though no
    // channel was reached.
    EXPECT_FALSE(IsOpen("LoadingIndicatorOverlay"));
    EXPECT_FALSE(IsMuted());
}

} // namespace game
