/*
 * Opens lobby screens and carousels through their own classes and then works them by script, as a
 * player would. The clock is moved on by set amounts, so each check of a carousel depends on the
 * time already spent before it.
 */
#include "engine/platform/Device.h"
#include "game/lobby/dormant/DownloadThemePrompt.h"
#include "game/lobby/dormant/FeedbackOverlay.h"
#include "game/lobby/dormant/NewsItem.h"
#include "game/lobby/dormant/PromotionalScroll.h"
#include "game/lobby/dormant/SlotsScrollButton.h"
#include "game/lobby/main/MainMenuOverlay.h"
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
    // The space and the ampersand must arrive as %20 and %26, since a bare & would end the body
    // field of a mailto link.
    Play("tap FeedbackOverlay/m_txtMessage\ntype More & better\ntap FeedbackOverlay/m_btnSend");
    EXPECT_THAT(engine::Device::OpenedUrls(),
                testing::ElementsAre(
                    testing::AllOf(testing::StartsWith("mailto:"), testing::HasSubstr("More%20%26%20better"))));
    Play("settle");

    auto* row = engine::Instantiate<NewsItem>(Canvas::AppRoot());
    row->Root().SetSortingOrder(99);
    row->BindData(
        {.id = 7, .title = "Hello", .message = "one|two", .status = "unread", .datetime = engine::Time::UtcNow()});
    // The row is dated with the current time, so a fixed date can be expected only because the
    // test's clock is fixed too.
    Play("expect NewsItem/m_dateUI 06-17-2026\ntap NewsItem/m_button");
    EXPECT_EQ(TextOf("NewsItem/m_messageUI"), "one\ntwo");
    EXPECT_EQ(row->Status(), "read");
    EXPECT_THAT(Requests("inbox/status").at(0).body, testing::EndsWith("inbox_id=7&status=read&"));
}

TEST_F(DormantLobby, TheOlderCarouselsTurnOnTheirOwnAndLeadIntoTheGame)
{
    LaunchToLobby();
    auto* news = engine::Instantiate<SlotsScrollButton>(Canvas::AppRoot());
    Advance(2.9s);
    EXPECT_EQ(news->CurrentPage(), 0);
    // This brings the total to 3.5 seconds, so the two checks lie on either side of the turn.
    Advance(0.6s);
    EXPECT_EQ(news->CurrentPage(), 1) << "it turns by itself after three seconds";

    news->ImportImage();
    const std::vector<engine::Node> pages = news->Root().Child("pages").DirectChildren();
    EXPECT_EQ(engine::Image(pages[0]).GetSprite(), MainMenuOverlay::Instance()->news.at(0).image);
    // Page 1 is still the current one, so it alone keeps its alpha.
    news->DisableOtherNews();
    EXPECT_EQ(std::vector({pages[0].Alpha(), pages[1].Alpha(), pages[2].Alpha()}), std::vector({0.0, 1.0, 0.0}));
    news->EnableAllNews();
    EXPECT_TRUE(news->isAllNewsOn);
    EXPECT_EQ(pages[2].Alpha(), 1);

    // The second picture leads to the machines.
    Play("tap SlotsScrollButton\nuntil ThemesOverlay\nsettle");
    news->Root().Destroy();
    // Called on the class, so it works although the carousel has just been destroyed.
    SlotsScrollButton::Link(2);
    Play("until ShopOverlay\nsettle");

    auto* strip = engine::Instantiate<PromotionalScroll>(Canvas::AppRoot());
    const engine::Node content = strip->Root().Child("Content");
    const engine::Node first = content.DirectChildren().front();
    Advance(30s);
    EXPECT_NEAR(content.Position().x, -3000, 20);
    // At 100 a second to the left, 41 seconds would give -4100 without wrapping.
    Advance(11s);
    EXPECT_GT(content.Position().x, -4000) << "it has wrapped";
    // The first child now stands fourth from the end, with three others behind it.
    EXPECT_EQ(content.DirectChildren().at(content.DirectChildren().size() - 4), first);
    strip->OnDrag();
    const double held = content.Position().x;
    Advance(1s);
    EXPECT_EQ(content.Position().x, held);
}

} // namespace
} // namespace game
