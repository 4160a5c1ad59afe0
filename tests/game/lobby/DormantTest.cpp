#include "engine/platform/Device.h"
#include "game/lobby/dormant/DownloadThemePrompt.h"
#include "game/lobby/dormant/FeedbackOverlay.h"
#include "game/lobby/dormant/NewsItem.h"
#include "support/GameTest.h"

namespace game {
namespace {

using DormantLobby = GameTest;

TEST_F(DormantLobby, ItsScreensWork)
{
    LaunchToLobby();
    DownloadThemePrompt::Instance()->Open(3);
    EXPECT_FALSE(DownloadThemePrompt::IfOpen());

    FeedbackOverlay::Instance()->Open();
    Play("tap FeedbackOverlay/m_txtMessage\ntype More & better\ntap FeedbackOverlay/m_btnSend");
    EXPECT_THAT(engine::Device::OpenedUrls(),
                testing::ElementsAre(
                    testing::AllOf(testing::StartsWith("mailto:"), testing::HasSubstr("More%20%26%20better"))));
    Play("settle");

    auto* row = engine::Instantiate<NewsItem>(Canvas::AppRoot());
    row->Root().SetSortingOrder(99);
    row->BindData(
        {.id = 7, .title = "Hello", .message = "one|two", .status = "unread", .datetime = engine::Time::UtcNow()});
    Play("expect NewsItem/m_dateUI 06-17-2026\ntap NewsItem/m_button");
    EXPECT_EQ(TextOf("NewsItem/m_messageUI"), "one\ntwo");
    EXPECT_EQ(row->Status(), "read");
    EXPECT_THAT(Requests("inbox/status").at(0).body, testing::EndsWith("inbox_id=7&status=read&"));
}

} // namespace
} // namespace game
