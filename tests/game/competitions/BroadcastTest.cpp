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

    void AnswerToken(const std::string& channel, const std::string& token)
    {
        Answer("/video", engine::json::Dump(engine::json::Write(
                             BroadcastTokenResponseModel{true, {.channelName = channel, .token = token}})));
    }

    static bool IsMuted() { return AudioManager::Instance()->MusicSource().IsMuted(); }
};

TEST_F(BroadcastTest, EachFailureSaysWhyAndLeavesTheChannel)
{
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
    Play("tap BroadcastOverlay/broadcastListButton\nwait 1\ntap BroadcastOverlay/joinButton[1]\nsettle");
    EXPECT_EQ(AgoraManager::Instance()->CurrentChannel(), "HOUSE");
    Play("tap BroadcastOverlay/m_btnLeave\nwait 60");
    EXPECT_FALSE(IsMuted());
    EXPECT_TRUE(IsOpen("BroadcastOverlay")) << "the end of a channel that was left is not heard";
}

TEST_F(BroadcastTest, ClosingDuringAJoinEndsIt)
{
    AnswerToken("empty", "empty:9999999999999");
    Play("tap BroadcastOverlay/joinButton[0]\nwait 2\nexpect LoadingIndicatorOverlay");
    BroadcastOverlay::Exist()->Close();
    Advance(1s);
    EXPECT_FALSE(IsOpen("LoadingIndicatorOverlay"));
    EXPECT_FALSE(IsMuted());
}

} // namespace game
