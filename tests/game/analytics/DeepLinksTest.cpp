#include "engine/platform/Device.h"
#include "engine/platform/Localization.h"
#include "game/analytics/dormant/Applinking.h"
#include "game/analytics/links/DeepLinkManager.h"
#include "game/analytics/links/KochavaManager.h"
#include "game/framework/Profile.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::Json;
using testing::IsEmpty;

const std::string TO_MACHINE = "link openmachine 16\ntap MachineSelectionOverlay/m_catbutton[0]\nsettle\n";

struct Word {
    std::string word;
    /// A screen that opens, or a target that shows; empty for a word whose effect lies outside the game.
    std::string result;
    std::string argument = {};
};

class ActionWord : public GameTest, public testing::WithParamInterface<std::tuple<Word, bool>> {};

TEST_P(ActionWord, Works)
{
    const auto& [row, fromMachine] = GetParam();
    LaunchToLobby();
    // A signed-in player is let in again without a question.
    if (row.word.starts_with("facebook"))
        Play("tap TopBarHUD/m_settingsButton\ntap SettingsOverlay/FacebookLoginButton\nsettle");
    if (fromMachine)
        Play(TO_MACHINE);
    Game().Link(row.word, row.argument);
    Advance(3s);

    if (row.word == "setlanguage")
        EXPECT_EQ(engine::Localization::CurrentLanguage(), row.argument);
    else if (row.result.empty())
        EXPECT_EQ(engine::Device::OpenedUrls().size(), 1U);
    else
        EXPECT_TRUE(IsOpen(row.result) || Shows(row.result)) << drive::Inspector::Describe();
    Play("settle");
    EXPECT_FALSE(IsOpen("SlotsHUD"));
}

INSTANTIATE_TEST_SUITE_P(
    Links, ActionWord,
    testing::Combine(
        testing::Values(Word{"opennews", "NewsFeedOverlay"}, Word{"openmansion", "DesignHomeOverlay"},
                        Word{"openshop", "ShopOverlay"}, Word{"opensettings", "SettingsOverlay"},
                        Word{"opensocial", "InboxOverlay"}, Word{"opencollection", "CollectionOverlay"},
                        Word{"openvip", "ShopOverlay/vipParent"}, Word{"openbooster", "ShopOverlay/boosterParent"},
                        Word{"openbriefcase", "ShopOverlay/briefcaseParent"}, Word{"openavatar", "AvatarOverlay"},
                        Word{"openslots", "ThemesOverlay"}, Word{"openmachine", "MachineSelectionOverlay", "3"},
                        Word{"opentournaments", "TournamentLobby"}, Word{"openbroadcast", "BroadcastOverlay"},
                        Word{"opencashprizes", "SweepstakesLobbyCarousel"},
                        Word{"openrecentwinners", "SweepstakesLobbyCarousel/currentWinners"},
                        Word{"openhowtowincash", "SweepstakesLobbyCarousel/m_infoPanels"},
                        Word{"facebookconnect", "SignInSheet"}, Word{"facebookconnect2", "SignInSheet"},
                        Word{"googlelogin", "SignInSheet"}, Word{"applelogin", "SignInSheet"},
                        Word{"setlanguage", "", "French"},
                        Word{"purchase", "PurchaseSheet", "com.zadarezidevu.slots.coins.standard.499"},
                        Word{"claimpromo", "RewardOverlay", "LUCKY7"}, Word{"iosappstore", ""},
                        Word{"googleplaystore", ""}),
        testing::Bool()),
    [](const auto& each) {
        return std::get<Word>(each.param).word + (std::get<bool>(each.param) ? "InMachine" : "InLobby");
    });

using DeepLinks = GameTest;

TEST_F(DeepLinks, BadOnesDoNothingAndOnlyWebAddressesAreOpened)
{
    LaunchToLobby();
    Play(TO_MACHINE);
    DeepLinkManager* links = DeepLinkManager::Instance();
    for (const char* action : {"", "nonsense", "file:///etc/passwd#https://", "evil:https://a.example"})
        links->ProcessAction(action);
    for (const char* chapter : {"0", "23", "-1", "4294967299"})
        links->ProcessAction("openmachine", chapter);
    for (const char* url : {"no link?action=opennews", "://?action=opennews", "app://open?action"})
        links->FBDeepLinkCallback(url);
    Advance(2s);
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Slots);
    EXPECT_FALSE(IsOpen("LoadingOverlay"));
    EXPECT_THAT(engine::Device::OpenedUrls(), IsEmpty());

    links->ProcessAction(" https://a.example/Path ", false);
    EXPECT_THAT(engine::Device::OpenedUrls(), testing::ElementsAre("https://a.example/Path"));
}

TEST_F(DeepLinks, ALinkToTheLobbyThatIsShowingEndsInIt)
{
    LaunchToLobby();
    for (const auto& [word, screen] :
         {std::pair{" OpenSlots ", "ThemesOverlay"}, {"opentournaments", "TournamentLobby"}}) {
        for (int time = 0; time < 2; ++time) {
            Game().Link(word, "");
            Play("settle");
            EXPECT_TRUE(IsOpen(screen)) << word;
        }
    }
}

TEST_F(DeepLinks, AnAppLinkAndAPushWaitForTheStartAndTheLinkIsActedOnOnce)
{
    LaunchToLobby(
        {{"appLink", "zadarezidevu://open?action=open%6Eews"}, {"openedPush", {{"action", "openslots"}, {"arg1", 7}}}});
    EXPECT_TRUE(IsOpen("NewsFeedOverlay"));
    Play("tap NewsFeedOverlay/m_btnClose");
    DeepLinkManager::Instance()->FetchLinks();
    Play("settle");
    EXPECT_FALSE(IsOpen("NewsFeedOverlay"));
    EXPECT_EQ(Requests("player-unlocked-machines").size(), 1U);
}

TEST_F(DeepLinks, AMessageHoldsTheGameStillAndItsButtonsAct)
{
    const auto message = [](const char* event, const char* action) {
        return Json{{"event", event}, {"title", "Hello"}, {"buttons", {{{"text", "GO ON"}, {"action", action}}}}};
    };
    LaunchToLobby({{"inAppMessages",
                    {message("zadarezidevu.player.close_news", "swrve://track?event=second"),
                     message("second", "zadarezidevu://open?action=opensettings&returnToHome=False")}}});
    Play(TO_MACHINE + "tap TopBarHUD/m_backMenuButton\ntap TopBarHUD/m_newsButton\ntap NewsFeedOverlay/m_btnClose\n"
                      "until InAppMessageSheet");
    EXPECT_EQ(engine::Time::Scale(), 0);
    Play("tap \"GO ON\"\ntap \"GO ON\"\ntap SettingsOverlay/m_btnClose\ntap SlotsHUD/m_spinButton");
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(DeepLinks, AReferralsAttributionHoldsOverTheInstalls)
{
    const Json link{{"$campaign_name", "spring.2"}, {"$link_name", "a"}};
    LaunchToLobby({{"attribution", {{"attribution", true}}},
                   {"referral", {{"isFirstMatch", true}, {"referrerChannelId", "email"}, {"linkParams", link}}}});
    KochavaManager::AttributionCallback(R"({"attribution": true, "attribution.campaign": "late"})");

    std::vector<std::string> referrers;
    for (const Json& line : Journal("messaging.jsonl")) {
        if (line.contains("properties") && line["properties"].contains("swrve.referrer_id"))
            referrers.push_back(line["properties"]["swrve.referrer_id"]);
    }
    EXPECT_THAT(referrers, testing::ElementsAre("organic.organic", "spring_2.a"));
}

TEST(LinkData, ReadsThePrizeOrTheRedirection)
{
    const LinkData friends("https://a.example%3Fsub1%3Dfriend%2F7%3A1");
    EXPECT_EQ(friends.applinkType, ApplinkType::ApplinkReward);
    EXPECT_EQ(friends.p_prize_id, "friend/7:1");
    EXPECT_EQ(LinkData("https://a.example?redirect=shop=1").p_redirection, "shop");
    EXPECT_EQ(LinkData("https://a.example?sub1").applinkType, ApplinkType::InstallReward);
}

} // namespace
} // namespace game
