/*
 * Puts texts that resemble markup, paths, format strings, links or broken encodings wherever the
 * game takes text from outside: typed input, account data, dialogs, news posts, links and promo
 * codes. SetUp brings the game to the veteran's lobby, and one running game then takes all the
 * texts in turn, so a loop has to close what it opened before the next text. The checks are that
 * labels stay unformatted, and that links change no balance and open no address.
 */
#include "engine/platform/Device.h"
#include "game/analytics/links/DeepLinkManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "support/GameTest.h"
#include "support/Soak.h"

namespace game {
namespace {

using namespace std::string_literals;

/// Every pair of these; in the short form, each with its neighbour only.
std::vector<std::string> HostileTexts()
{
    // The "s" suffix on "a\0b" makes a std::string of three bytes; as a plain literal it would end
    // at the zero. "\xff\xfe\xc3" is not valid UTF-8, and -2147483649 is one below the smallest
    // 32-bit integer.
    const std::vector<std::string> pieces{"<b><size=900>",
                                          "<img src='file:///etc/passwd'>",
                                          "<link=\"terms\">x</link>",
                                          "&lt;&#0;",
                                          std::string(5000, 'W'),
                                          "\u202Eمرحبا שלום",
                                          "a\0b"s,
                                          "\n\n\n\r\t",
                                          "'; DROP TABLE documents; --",
                                          "\"\\",
                                          "../../../etc/passwd",
                                          "%s%n%00%zz",
                                          "{0}{}{[PARAM]}",
                                          "\xff\xfe\xc3",
                                          "👨‍👩‍👧‍👦Z\u0351\u036B\u0343",
                                          "?a=1&action=x#",
                                          "$(reboot)`id`",
                                          "-2147483649"};
    std::vector<std::string> texts;
    for (std::size_t first = 0; first < pieces.size(); ++first) {
        // The modulo wraps the last piece round to the first. With these 18 pieces the short form
        // gives 18 texts and the soak 18 * 18 = 324, where step 18 joins a piece to itself.
        for (std::size_t step = 1; step <= (IsSoak() ? pieces.size() : 1); ++step)
            texts.push_back(pieces[first] + pieces[(first + step) % pieces.size()]);
    }
    return texts;
}

struct HostileText : GameTest {
    void SetUp() override { LaunchToLobby(); }

    /// Nothing in a text may turn into formatting.
    void ExpectPlain(std::string_view target)
    {
        const auto labels = drive::Inspector::Find(target);
        // Stops before front() is called on an empty list. An ASSERT leaves only this helper, so
        // the calling test goes on to its next step.
        ASSERT_FALSE(labels.empty()) << target;
        EXPECT_EQ(labels.front().GetNumber("textFormat"), 0) << target;
    }
};

TEST_F(HostileText, AsANameOrAMessage)
{
    for (const std::string& text : HostileTexts()) {
        Play("tap TopBarHUD/m_settingsButton\ntap SettingsOverlay/editNameButton\ntap SettingsOverlay/m_inputField");
        // Cuts at 60 bytes, not characters, so a multi-byte character may be split. Where the 5000
        // letters come first, nothing of the second piece is typed.
        Game().Type(text.substr(0, 60));
        Play("tap SettingsOverlay/editNameButton");
        ExpectPlain("SettingsOverlay/playerName");
        Play("back\ngone SettingsOverlay");

        // Sets the uncut text straight in the sandbox, past the input field, before the
        // leaderboard opens.
        EditAccount([&](sandbox::World&, sandbox::Player& player) { player.name = text; });
        Play("tap TopBarHUD/m_leaderboardButton\nwait 1\nback\ngone LeaderboardsOverlay");

        PromptOverlay::Instance()->Open(text, text);
        ExpectPlain("PromptOverlay/m_txtMessage");
        Play("tap PromptOverlay/m_btnOkay\ngone PromptOverlay");
    }
    ExpectBalancesMatchSandbox();
}

TEST_F(HostileText, AsAPost)
{
    for (const std::string& text : HostileTexts()) {
        const engine::Json post = {{"text", text},
                                   {"createdAt", engine::Time::ToUnixMilliseconds(engine::Time::UtcNow()) / 1000},
                                   {"author", {{"displayName", text}}},
                                   {"imageUrls", {text}}};
        // Answers one request only, so each round of the loop queues its own post just before the
        // tap that opens the news.
        Answer("announcements", engine::json::Dump({{"value", engine::Json::array({post})}}));
        Play("tap TopBarHUD/p_newsBtn\nuntil NewsFeedOverlay/m_message");
        ExpectPlain("NewsFeedOverlay/m_message");
        Play("back\ngone NewsFeedOverlay");
    }
}

TEST_F(HostileText, AsAPromoCodeOrALink)
{
    // Read before the first link, so that a promo code granted along the way would show as a
    // difference at the end.
    const std::uint64_t coins = Account().coins;
    for (const std::string& text : HostileTexts()) {
        DeepLinkManager::Instance()->FBDeepLinkCallback(text);
        // The same text goes in bare, as the value of an action, between two URL schemes and as a
        // promo code, because each form enters the link handling differently.
        DeepLinkManager::Instance()->FBDeepLinkCallback("zadarezidevu://open?action=" + text);
        Game().Link("file:" + text + "https://", text);
        Game().Link("claimpromo", text);
        Play("settle");
    }
    EXPECT_EQ(Account().coins, coins);
    EXPECT_THAT(engine::Device::OpenedUrls(), testing::IsEmpty());
    // A code such as "../../../etc/passwd" must not reach the address of a claim as it stands,
    // where its dots could lead to another path.
    for (const engine::WebRequest& claim : Requests("promocodes"))
        EXPECT_THAT(claim.url, testing::Not(testing::HasSubstr("..")));
    ExpectBalancesMatchSandbox();
}

} // namespace
} // namespace game
