#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "game/analytics/dormant/Applinking.h"
#include "game/analytics/links/DeepLinkManager.h"
#include "game/analytics/links/KochavaManager.h"
#include "game/backend/login/CasinoServer.h"
#include "game/designhome/room/DesignHomeTutorialOverlay.h"
#include "game/framework/Profile.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/lobby/topbar/SideMenuOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "services/Messaging.h"
#include "services/Services.h"
#include "services/local/LocalSocialGraph.h"
#include "support/GameTest.h"
#include "support/MachineTest.h"

namespace game {
namespace {

using engine::Json;
using namespace std::string_view_literals;
using testing::IsEmpty;

constexpr const char* STANDARD_COINS = "com.zadarezidevu.slots.coins.standard.499";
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

const std::vector<Word>& Words()
{
    static const std::vector<Word> words{
        {"opennews", "NewsFeedOverlay"},
        {"openmansion", "DesignHomeOverlay"},
        {"openshop", "ShopOverlay"},
        {"opensettings", "SettingsOverlay"},
        {"opensocial", "InboxOverlay"},
        {"opencollection", "CollectionOverlay"},
        {"openvip", "ShopOverlay/vipParent"},
        {"openbooster", "ShopOverlay/boosterParent"},
        {"openbriefcase", "ShopOverlay/briefcaseParent"},
        {"openavatar", "AvatarOverlay"},
        {"openslots", "ThemesOverlay"},
        {"openmachine", "MachineSelectionOverlay", "3"},
        {"opentournaments", "TournamentLobby"},
        {"openbroadcast", "BroadcastOverlay"},
        {"opencashprizes", "SweepstakesLobbyCarousel"},
        {"openrecentwinners", "SweepstakesLobbyCarousel/currentWinners"},
        {"openhowtowincash", "SweepstakesLobbyCarousel/m_infoPanels"},
        {"facebookconnect", "SignInSheet"},
        {"facebookconnect2", "SignInSheet"},
        {"googlelogin", "SignInSheet"},
        {"applelogin", "SignInSheet"},
        {"setlanguage", "", "French"},
        {"purchase", "PurchaseSheet", STANDARD_COINS},
        {"claimpromo", "RewardOverlay", "LUCKY7"},
        {"iosappstore", ""},
        {"googleplaystore", ""},
    };
    return words;
}

INSTANTIATE_TEST_SUITE_P(Links, ActionWord, testing::Combine(testing::ValuesIn(Words()), testing::Bool()),
                         [](const auto& each) {
                             return std::get<Word>(each.param).word +
                                    (std::get<bool>(each.param) ? "InMachine" : "InLobby");
                         });

/// The roads other than a push by which an action word reaches the game.
enum class Source { Banner, Post, MessageButton, AppLink, Referral };

std::string NameOf(Source source)
{
    constexpr std::array NAMES{"Banner", "Post", "MessageButton", "AppLink", "Referral"};
    return NAMES.at(static_cast<std::size_t>(source));
}

/// Every word, one after the other in one game, by one road.
class ActionFrom : public GameTest, public testing::WithParamInterface<Source> {
protected:
    static std::string AppLink(const Word& row, std::size_t number)
    {
        return fmt::format("zadarezidevu://open?action={}&arg1={}&n={}", row.word,
                           engine::Strings::PercentEncode(row.argument), number);
    }

    void Launch()
    {
        Json messages = Json::array();
        for (std::size_t number = 0; number < Words().size(); ++number) {
            messages.push_back({{"event", fmt::format("go-{}", number)},
                                {"title", "Hello"},
                                {"buttons", {{{"text", "GO"}, {"action", AppLink(Words()[number], number)}}}}});
        }
        LaunchToLobby({{"inAppMessages", messages}});
    }

    /// Replaces what the sandbox serves, for a road that starts on a lobby screen.
    void Serve(const std::string& content, Json items)
    {
        Sandbox().Run([&](sandbox::World& world) { world.ReplaceContent(content, std::move(items)); });
    }

    /// For a road that starts in the main lobby, as a banner leaves the player where its action led.
    void GoHome()
    {
        TopBarHUD::Instance()->ReturnToMainLobby(true);
        for (const char* screen : SCREENS_IN_FRONT) {
            if (IsOpen(screen))
                Play(fmt::format("tap {}/{}\nsettle", screen, screen == "ShopOverlay"sv ? "closeBtn" : "m_btnClose"));
        }
    }

    static constexpr std::array SCREENS_IN_FRONT{"ShopOverlay",     "SettingsOverlay",   "InboxOverlay",
                                                 "NewsFeedOverlay", "CollectionOverlay", "AvatarOverlay",
                                                 "BroadcastOverlay"};

    static long ScreensInFront() { return std::ranges::count_if(SCREENS_IN_FRONT, IsOpen); }

    void Deliver(const Word& row, std::size_t number)
    {
        switch (GetParam()) {
        case Source::Banner:
            GoHome();
            Serve("lobby/banners.json",
                  Json::array({{{"url", "banners/news.jpg"}, {"redirection", row.word}, {"arg1", row.argument}}}));
            MainMenuOverlay::Instance()->LoadBanners();
            return Play("wait 1\ntap MainMenuOverlay/sideBannerScroll");
        case Source::Post:
            GoHome();
            Serve(
                "lobby/announcements.json",
                Json::array({{{"text", "Go on"},
                              {"hoursOld", 1},
                              {"button",
                               {{"title", "Go"},
                                {"action",
                                 {{"type", "action"}, {"data", {{"action", row.word}, {"arg1", row.argument}}}}}}}}}));
            return Play("tap TopBarHUD/p_newsBtn\nuntil NewsFeedOverlay\ntap NewsFeedOverlay/m_button[0]");
        case Source::MessageButton:
            services::Get<services::Messaging>().NamedEvent(fmt::format("go-{}", number), {});
            return Play("until InAppMessageSheet\ntap \"GO\"");
        case Source::AppLink:
            return DeepLinkManager::Instance()->FBDeepLinkCallback(AppLink(row, number));
        case Source::Referral:
            return dynamic_cast<services::local::LocalSocialGraph&>(services::Get<services::SocialGraph>())
                .OpenReferral({.linkParams = {{"$token", fmt::format("T{}X", number)},
                                              {"action", row.word},
                                              {"arg1", row.argument}}});
        }
    }
};

TEST_P(ActionFrom, EveryWordWorks)
{
    Launch();
    for (std::size_t number = 0; number < Words().size(); ++number) {
        const Word& row = Words()[number];
        // A signed-in player is let in again without a question, and is not shown a banner that asks to sign in.
        if (row.result == "SignInSheet" && !CasinoServer::IsGuest()) {
            GoHome();
            Play(fmt::format("tap TopBarHUD/m_settingsButton\ntap SettingsOverlay/{}LoginButton\nsettle",
                             engine::Preferences::GetString("PreviousAuthLevel")));
        }
        const std::size_t opened = engine::Device::OpenedUrls().size();
        Deliver(row, number);
        Advance(3s);

        if (row.word == "setlanguage")
            EXPECT_EQ(engine::Localization::CurrentLanguage(), row.argument);
        else if (row.result.empty())
            EXPECT_EQ(engine::Device::OpenedUrls().size(), opened + 1) << row.word;
        else
            EXPECT_TRUE(IsOpen(row.result) || Shows(row.result)) << row.word << drive::Inspector::Describe();
        // Where the link returns home first, nothing that was open before stays in front of where it leads.
        EXPECT_LE(ScreensInFront(), 1) << row.word << drive::Inspector::Describe();
        engine::Localization::SetCurrentLanguage("English");
        Play("settle");
        EXPECT_FALSE(IsOpen("LoadingOverlay")) << row.word;
    }
}

INSTANTIATE_TEST_SUITE_P(Links, ActionFrom,
                         testing::Values(Source::Banner, Source::Post, Source::MessageButton, Source::AppLink,
                                         Source::Referral),
                         [](const auto& each) { return NameOf(each.param); });

using DeepLinks = GameTest;

TEST_F(DeepLinks, BadOnesDoNothingAndOnlyWebAddressesAreOpened)
{
    LaunchToLobby();
    Play(TO_MACHINE);
    DeepLinkManager* links = DeepLinkManager::Instance();
    for (const char* action : {"", "nonsense", "file:///etc/passwd#https://", "evil:https://a.example"})
        links->ProcessAction(action);
    for (const char* chapter : {"0", "23", "-1", "4294967299", "99999999999999999999", "-99999999999999999999"})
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

struct ResultScreen {
    std::string name;
    /// In the letters of the sandbox's screens: a loss, or three prize symbols.
    const char* spin;
    bool levelsUp;
    std::string screen;
    /// The player's answer to it.
    std::string answer;
};

class LinkOverAResult : public MachineTest, public testing::WithParamInterface<ResultScreen> {};

// Led out of the machine, these screens stayed in front of the lobby and the store, and a level-up collected there
// was counted once more on top of the machine's balance, which held its reward already.
TEST_P(LinkOverAResult, WaitsUntilTheMachineHasItsAnswer)
{
    const ResultScreen& result = GetParam();
    LaunchToMachine();
    if (result.levelsUp)
        EditAccount([](sandbox::World&, sandbox::Player& player) { player.expNextLevel = player.exp + 1; });
    Spin(result.spin);
    Play("until " + result.screen);
    Game().Link("openshop", "");
    Advance(3s);
    EXPECT_TRUE(IsOpen("SlotsHUD"));
    EXPECT_FALSE(IsOpen("ShopOverlay"));

    Play(result.answer + "\nsettle");
    EXPECT_TRUE(IsOpen("ShopOverlay"));
    EXPECT_FALSE(IsOpen("SlotsHUD") || IsOpen(result.screen));
    ExpectBalancesMatchSandbox();
}

INSTANTIATE_TEST_SUITE_P(Links, LinkOverAResult,
                         testing::Values(ResultScreen{"LevelUp", "D7S LPA QJT D7S LPA", true, "LevelUpOverlay",
                                                      "tap LevelUpOverlay/m_collectBtn"},
                                         ResultScreen{"Prize", "D1S L1A Q1T D1S L1A", false, "PromptQuestionOverlay",
                                                      "tap PromptQuestionOverlay/m_btnClose"}),
                         [](const auto& each) { return each.param.name; });

struct StayingLink {
    std::string name;
    bool fromRoom;
    std::string word;
    std::string argument;
    std::string result;
    GameMode mode;
};

class AnAreasLinkThatAsksToStay : public MachineTest, public testing::WithParamInterface<StayingLink> {};

// A message button may ask to stay where the player is. The words for the lobby's areas pressed the main lobby's
// buttons all the same, which close the other lobbies but not a machine or the room: the machine went on under the
// lobby that opened, its controls showing below the footer, and the back button led to a main lobby with it.
TEST_P(AnAreasLinkThatAsksToStay, LeadsOutAllTheSame)
{
    const StayingLink& link = GetParam();
    if (link.fromRoom) {
        LaunchToLobby();
        Play("tap MainMenuOverlay/designHomeButton\nuntil DesignHomeOverlay\nsettle");
    } else {
        LaunchToMachine();
    }
    DeepLinkManager::Instance()->ProcessAction(link.word, link.argument, false);
    Play("settle");
    EXPECT_TRUE(IsOpen(link.result));
    EXPECT_EQ(Profile::GetGameMode(), link.mode);
    EXPECT_FALSE(IsOpen("SlotsHUD") || IsOpen("DesignHomeOverlay"));
    ExpectBalancesMatchSandbox();
}

INSTANTIATE_TEST_SUITE_P(
    Links, AnAreasLinkThatAsksToStay,
    testing::Values(
        StayingLink{"Slots", false, "openslots", "", "ThemesOverlay", GameMode::SlotsMenu},
        StayingLink{"Machine", false, "openmachine", "3", "MachineSelectionOverlay", GameMode::SlotsMenu},
        StayingLink{"Tournaments", false, "opentournaments", "", "TournamentLobby", GameMode::TournamentLobby},
        StayingLink{"Prizes", false, "openrecentwinners", "", "SweepstakesLobbyCarousel", GameMode::Sweepstakes},
        StayingLink{"SlotsFromTheRoom", true, "openslots", "", "ThemesOverlay", GameMode::SlotsMenu}),
    [](const auto& each) { return each.param.name; });

// From the bet picker, such a link opened its lobby or the room under the picker, whose machine could then be entered
// from there: the tournament lobby or the room stayed open under the machine, and with the theme lobby after it.
TEST_F(DeepLinks, AnAreasLinkThatAsksToStayClosesTheBetPicker)
{
    LaunchToLobby();
    for (const auto& [word, screen] : {std::pair{"opentournaments", "TournamentLobby"},
                                       {"opencashprizes", "SweepstakesLobbyCarousel"},
                                       {"openmansion", "DesignHomeOverlay"},
                                       {"openmachine", "MachineSelectionOverlay"}}) {
        Play("link openmachine 16\nuntil MachineSelectionOverlay\nsettle");
        DeepLinkManager::Instance()->ProcessAction(word, "3", false);
        Play("settle");
        EXPECT_TRUE(IsOpen(screen)) << word;
        EXPECT_EQ(IsOpen("MachineSelectionOverlay"), word == "openmachine"sv) << word;
    }
}

class MachineLinks : public MachineTest {};

// A message button may ask to stay in the machine. Such a link acted at once, also during a spin, when the machine's
// own buttons wait: what a promo code or a purchase paid went from the counters as the spin's result set the balances
// that its reply had brought.
TEST_F(MachineLinks, ALinkThatStaysWaitsForTheSpinUnderWay)
{
    LaunchToMachine();
    const std::array links{
        std::tuple{"claimpromo", "WELCOME", "until RewardOverlay"},
        std::tuple{"purchase", STANDARD_COINS, "tap PurchaseSheet/buy"},
        std::tuple{"openshop", "",
                   "tap ShopOverlay/buyBtn[0]\ntap PurchaseSheet/buy\nsettle\ntap ShopOverlay/closeBtn"},
    };
    for (const auto& [word, argument, answer] : links) {
        Force({LOSS});
        Game().Tap("SlotsHUD/m_spinButton");
        DeepLinkManager::Instance()->ProcessAction(word, argument, false);
        Play(fmt::format("{}\nsettle", answer));
        EXPECT_TRUE(IsOpen("SlotsHUD")) << word;
        ExpectBalancesMatchSandbox();
    }
}

// The store lets one purchase run at a time. A purchase link did not ask it, so the same link twice, or one during a
// purchase from the store, put a second checkout behind the first, which the player met again after paying.
TEST_F(DeepLinks, APurchaseLinkWhileAPurchaseIsUnderWayOpensNoSecondCheckout)
{
    LaunchToLobby();
    const auto checkouts = [] {
        return std::ranges::count(drive::Inspector::OpenScreens(), std::string("PurchaseSheet"), &engine::Node::Name);
    };
    for (const std::string& first : {"link purchase " + std::string(STANDARD_COINS),
                                     std::string("tap TopBarHUD/m_buyButton\ntap ShopOverlay/buyBtn[0]")}) {
        Play(first + "\nuntil PurchaseSheet");
        Game().Link("purchase", STANDARD_COINS);
        Advance(2s);
        EXPECT_EQ(checkouts(), 1) << first;
        Play("tap PurchaseSheet/buy\nsettle");
        EXPECT_EQ(checkouts(), 0) << first;
        ExpectBalancesMatchSandbox();
    }

    Game().Link("purchase", STANDARD_COINS);
    Play("until PurchaseSheet\nback\nsettle");
    EXPECT_EQ(checkouts(), 0);
}

// A link that leads home closes the store on its way, as its close button does, and the store's visit ended there for
// analytics too; it was left open in their records.
TEST_F(DeepLinks, AStoreThatALinkClosesIsRecordedAsClosed)
{
    LaunchToLobby();
    const auto storeVisits = [] {
        std::vector<std::string> visits;
        for (const Json& line : Journal("messaging.jsonl")) {
            if (const std::string name = line.value("name", ""); name.ends_with("_get_coins"))
                visits.push_back(name.substr(name.find_last_of('.') + 1));
        }
        return visits;
    };
    Play("tap TopBarHUD/m_buyButton\nuntil ShopOverlay");
    for (const char* word : {"openshop", "opensocial"}) {
        Game().Link(word, "");
        Play("settle");
    }
    EXPECT_TRUE(IsOpen("InboxOverlay"));
    EXPECT_THAT(storeVisits(),
                testing::ElementsAre("open_get_coins", "close_get_coins", "open_get_coins", "close_get_coins"));
}

// A link opened the lobby under the side menu's panel and its dark backdrop, where it could not be touched.
TEST_F(DeepLinks, ALinkIntoALobbyOpensItInFrontOfTheSideMenu)
{
    LaunchToLobby();
    Play("tap TopBarHUD/m_sideMenuButton\nwait 1");
    Game().Link("openslots", "");
    Play("until ThemesOverlay\nwait 2");
    for (const engine::Node& tile : drive::Inspector::Find("ThemesOverlay/ZadarezIdevu"))
        EXPECT_TRUE(drive::Inspector::TouchPoint(tile));
    EXPECT_FALSE(SideMenuOverlay::isOpen);
}

// The room's tutorial takes only the taps that it points to. A link that stayed opened the store under it, which could
// not be closed, over the marker that the tutorial pointed to; one that led home cut the tutorial, which then started
// again from its beginning.
TEST_F(DeepLinks, LinksWaitForTheRoomsTutorial)
{
    LaunchToLobby();
    Rearrange([](sandbox::World&, sandbox::Player& player) { player.Section("designhome") = nullptr; });
    Play("tap MainMenuOverlay/designHomeButton\nuntil DesignHomeTutorialOverlay");
    const std::array steps{"m_tapAnywhere", "m_tapAnywhere", "m_tapAnywhere", "m_decorate",    "m_marker",
                           "m_sofa",        "m_submit",      "m_tapAnywhere", "m_tapAnywhere", "m_tapAnywhere"};
    for (std::size_t step = 0; step < steps.size(); ++step) {
        if (step == 4) {
            DeepLinkManager::Instance()->ProcessAction("openshop", false);
            Game().Link("opennews", "");
            Advance(3s);
            EXPECT_FALSE(IsOpen("ShopOverlay") || IsOpen("NewsFeedOverlay"));
        }
        Play(fmt::format("tap DesignHomeTutorialOverlay/{}", steps.at(step)));
    }
    Play("settle");
    EXPECT_TRUE(IsOpen("NewsFeedOverlay"));
    EXPECT_FALSE(IsOpen("ShopOverlay") || IsOpen("DesignHomeOverlay"));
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
                     message("second", "zadarezidevu://open?action=opensettings&returnToHome=False"),
                     message("third", "zadarezidevu://open?action=opensettings&returnToHome=False")}}});
    Play(TO_MACHINE + "tap TopBarHUD/m_backMenuButton\ntap TopBarHUD/m_newsButton\ntap NewsFeedOverlay/m_btnClose\n"
                      "until InAppMessageSheet");
    EXPECT_EQ(engine::Time::Scale(), 0);
    Play("tap \"GO ON\"\ntap \"GO ON\"\ntap SettingsOverlay/m_btnClose\ntap SlotsHUD/m_spinButton");
    EXPECT_EQ(engine::Time::Scale(), 1);

    // The back key dismisses a message without acting on it.
    Play("settle");
    services::Get<services::Messaging>().NamedEvent("third", {});
    Play("until InAppMessageSheet\nback\ngone InAppMessageSheet\nwait 1");
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(IsOpen("SettingsOverlay"));
    EXPECT_TRUE(IsOpen("SlotsHUD"));
}

TEST_F(DeepLinks, AMessageTooLongForTheScreenKeepsItsHeadingAndCrossOnIt)
{
    Json buttons = Json::array();
    for (const char* text : {"ONE", "TWO", "THREE"})
        buttons.push_back({{"text", text}, {"action", "zadarezidevu://open?action=openshop"}});
    std::string text;
    for (int sentence = 0; sentence < 60; ++sentence)
        text += "A message of many words that goes on. ";
    LaunchToLobby({{"inAppMessages", {{{"event", "long"}, {"title", "LONG"}, {"text", text}, {"buttons", buttons}}}}});
    services::Get<services::Messaging>().NamedEvent("long", {});
    Play("until InAppMessageSheet");
    const QRect screen(QPoint(0, 0), QPoint(1279, 719));
    for (const char* part : {"InAppMessageSheet/m_txtTitle", "InAppMessageSheet/m_btnClose", "\"THREE\""})
        EXPECT_TRUE(screen.contains(PixelsOf(drive::Inspector::Find(part).at(0)))) << part;
    Play("tap InAppMessageSheet/m_btnClose\ngone InAppMessageSheet");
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
