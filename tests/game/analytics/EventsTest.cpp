/*
 * Launches the game to the lobby, sets off analytics events, configuration switches and help desk
 * actions, and reads back the journals that the services write. Records are picked by position
 * (first, last, or past a remembered count), so the checks rely on journals being appended in
 * order. The help desk tests work through scripts instead, and look at the ticket journal once the
 * sheets have done their part.
 */
#include "engine/platform/Files.h"
#include "game/analytics/SwrveManager.h"
#include "game/analytics/events/EventManager.h"
#include "game/analytics/support/ZendeskManager.h"
#include "game/backend/tarnel/TarnelLog.h"
#include "game/framework/Profile.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::Json;
using testing::ElementsAre;

struct Events : GameTest {
    /// What the messaging service is told during `action`: event names and economy reports.
    static std::vector<std::string> Told(const Action& action)
    {
        // Start-up has already written records, so their count is taken first and skipped in the
        // result.
        const std::size_t before = Journal("messaging.jsonl").size();
        action();
        std::vector<std::string> told;
        // The span in the loop merely views the records, so the vector needs a name that outlives
        // the loop.
        const std::vector<Json> all = Journal("messaging.jsonl");
        // A record without a name gives its type and currency, so a purchase in Coins becomes
        // "purchase Coins".
        for (const Json& record : std::span(all).subspan(before))
            told.push_back(record.value("name", record.value("type", "") + " " + record.value("currency", "")));
        return told;
    }
};

TEST_F(Events, EachServiceGetsTheEventInItsOwnForm)
{
    LaunchToLobby();
    EventManager::Instance()->Record_Player_Purchase(
        {.rewardAmount = 5, .rewardType = "Coins", .price = 4.99, .purchaseCount = 2});
    // This service gets the price as a JSON number, hence the tolerance; analytics below gets the
    // text "4.99".
    EXPECT_NEAR(Journal("app-events.jsonl").back()["valueToSum"].get<double>(), 4.99, 1e-6);

    const Json analytics = Journal("analytics.jsonl").back();
    EXPECT_EQ(analytics["name"], "zadarezidevu_player_purchase");
    EXPECT_EQ(analytics["parameters"]["price"], "4.99");
    EXPECT_EQ(analytics["parameters"]["purchaseCount"], 2);
    EXPECT_EQ(analytics["parameters"]["playerId"], Account().id);
    EXPECT_FALSE(analytics["parameters"].contains("stellonCode"));

    // Messaging writes the event with dots and analytics with underscores, so the second name
    // below is the same event in the other form.
    const Json first = Journal("messaging.jsonl").at(1);
    EXPECT_EQ(first["name"], "zadarezidevu.app.start_loading_screen");
    EXPECT_NE(Journal("analytics.jsonl").front()["name"], "zadarezidevu_app_start_loading_screen")
        << "it was not ready yet";
    EXPECT_THROW(GameEvent(""), std::invalid_argument);
}

TEST_F(Events, OnlySpinsOutsideATournamentMoveTheEconomy)
{
    LaunchToLobby();
    // Outside a tournament this spin must give four records: the spin, the bet as a purchase, the
    // two entries given, and the event for receiving them.
    const auto spin = [] { EventManager::Instance()->Record_Slots_Spin({.betAmount = 100, .entriesAwarded = 2}); };
    EXPECT_THAT(Told(spin), ElementsAre("zadarezidevu.slots.spin", "purchase Coins", "currency_given Entries",
                                        "zadarezidevu.player.receive_entries"));
    // The same bet and entries now give one event under another name and no economy report.
    Profile::SetOnTournament(1);
    EXPECT_THAT(Told(spin), ElementsAre("zadarezidevu.slots.tournament_spin"));
    // The payload holds the flag as capitalised text, not as a JSON boolean.
    EXPECT_EQ(Journal("messaging.jsonl").back()["payload"]["isBigWin"], "False");
}

TEST_F(Events, RemoteSwitchesComeFromTheConfigurationAndSecretsStayOutOfJournals)
{
    LaunchToLobby(
        {{"platform", "ios"},
         {"swrveApiKey", "SECRET0123456789ab"},
         {"resources", {{"a_" + engine::Device::AppVersion() + "ios", {{"enabled", false}, {"count", "many"}}}}}});
    // The passed default is true, so false can come only from the configured resource, whose key
    // is the template filled with version and platform; "b" has no resource and keeps its default.
    EXPECT_FALSE(SwrveManager::IsEnabled("a_{0}{1}", true));
    EXPECT_TRUE(SwrveManager::IsEnabled("b_{0}{1}", true));
    // The configured count is the text "many", which is no number, so the default 3 is returned.
    EXPECT_EQ(SwrveManager::Attribute(SwrveManager::ResourceId("a_{0}{1}"), "count", 3), 3);
    EXPECT_THAT(*engine::Files::Read(engine::Files::DataFolder() / "messaging.jsonl"),
                testing::Not(testing::HasSubstr("SECRET")));

    Tarnel::Log("dropped", "ERR");
    // Both calls log at the same level; the final true is what sends this one to the crash
    // reports.
    Tarnel::Log("kept", "ERR", "NONE", true);
    ASSERT_EQ(Journal("crash-reports.jsonl").size(), 1U);
    EXPECT_EQ(Journal("crash-reports.jsonl").front()["exception"], "kept");
}

TEST_F(Events, TheHelpDeskShowsItsSectionAndFilesATicket)
{
    LaunchToLobby();
    ZendeskManager::Instance()->OnClickTermsAndPrivacy();
    EXPECT_FALSE(Shows("\"Tournaments\""));
    Play(R"(tap "Privacy Policy"
            expect HelpCenterSheet/m_txtHeading Privacy Policy
            tap "CONTACT US"
            tap HelpRequestSheet/m_message
            type Where are my coins?
            tap "SEND"
            tap "DONE"
            tap HelpCenterSheet/m_btnClose
            gone HelpCenterSheet)");
    const Json ticket = Journal("tickets.jsonl").at(0);
    EXPECT_EQ(ticket["subject"], "Stellon Slots [Terms + Privacy]");
    EXPECT_EQ(ticket["description"], "Where are my coins?");
    EXPECT_EQ(ticket["customFields"].size(), 18U);
    EXPECT_EQ(ticket["customFields"]["360029587492"], "30");
}

TEST_F(Events, SettlingClosesTheHelpDesksSheets)
{
    LaunchToLobby();
    ZendeskManager::Instance()->OnClickTermsAndPrivacy();
    // The request sheet is opened from the help centre, so settling has to close two sheets, not
    // just the upper one.
    Play("tap \"CONTACT US\"\nsettle");
    EXPECT_FALSE(IsOpen("HelpRequestSheet"));
    EXPECT_FALSE(IsOpen("HelpCenterSheet"));
}

TEST_F(Events, ATicketThatAFullDiskRefusesIsToldAndCanBeSentAgain)
{
    LaunchToLobby();
    ZendeskManager::Instance()->OnClickTermsAndPrivacy();
    Play(R"(tap "CONTACT US"
            tap HelpRequestSheet/m_message
            type Where are my coins?)");
    {
        // The disk is full for the life of this object; the block ends it before SEND is tapped
        // again.
        const engine::FullDisk disk(0);
        Play("tap \"SEND\"\nexpect \"Your message could not be saved.\"");
    }
    Play("tap \"SEND\"\ntap \"DONE\"");
    // One ticket shows that the refused attempt left no record, and its text, never typed again,
    // that the sheet kept the message.
    ASSERT_EQ(Journal("tickets.jsonl").size(), 1U);
    EXPECT_EQ(Journal("tickets.jsonl").front()["description"], "Where are my coins?");
}

} // namespace
} // namespace game
