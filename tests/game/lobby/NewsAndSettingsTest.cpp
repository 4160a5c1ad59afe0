/*
 * Tests the news feed and the settings as the player meets them: promo codes, the age, text and
 * dates of posts, the name, the music, signing out and the rating prompt. The tests drive the
 * screens with scripts and read back the texts shown, the saved preferences and the player's
 * balances. Server answers and the calendar are changed before the feed is opened, since the feed
 * is read as it opens.
 */
#include "engine/host/Stage.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "game/backend/login/CasinoServer.h"
#include "game/framework/audio/AudioManager.h"
#include "game/lobby/settings/RateOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "support/GameTest.h"

#include <QImage>

#include <regex>

namespace game {
namespace {

using News = GameTest;
using Settings = GameTest;

TEST_F(News, APromoCodePaysOnceFromAPostOrALink)
{
    LaunchToLobby();
    // The balance before either claim. The check at the end allows one gift of 250,000 on top, so
    // a second payment through the link would fail it.
    const std::uint64_t coins = PlayerDataManager::Instance()->Coins();
    Play("tap TopBarHUD/p_newsBtn\ntap \"CLAIM GIFT\"\nuntil RewardOverlay\nsettle\nexpect NewsFeedOverlay/m_button[0] "
         "CLAIMED");
    // Opened afresh, the feed must still know that the gift was claimed, and not only remember it
    // on the button just tapped.
    Play("tap NewsFeedOverlay/m_btnClose\ntap TopBarHUD/p_newsBtn\nsettle\nexpect NewsFeedOverlay/m_button[0] CLAIMED");
    Play("link claimpromo WELCOME\nuntil PromptOverlay\n"
         "expect \"Sorry, there was an error claiming this promo code, please try again.\"\nsettle");
    EXPECT_EQ(PlayerDataManager::Instance()->Coins(), coins + 250'000);
    EXPECT_EQ(PlayerDataManager::Instance()->Diamonds(), 405);
}

TEST_F(News, AGuestIsAskedToSignInForAMembersCodeAndAPostsActionIsNotCoveredByTheFeed)
{
    Launch();
    Play("settle\ntap TopBarHUD/p_newsBtn\ntap \"CLAIM NOW!\"\nuntil PromptOverlay\n"
         "expect \"Please log in via Facebook to claim this promo code.\"\nsettle");
    // The action of a post opens another screen, and the feed has to go, or it would lie over what
    // the player asked for.
    Play("tap \"PLAY NOW\"\nuntil MachineSelectionOverlay\ngone NewsFeedOverlay");
}

TEST_F(News, OldPostsAreLeftOutAndMarkupIsPlainText)
{
    LaunchToLobby();
    const auto daysAgo = [](int days) {
        return engine::Time::ToUnixMilliseconds(engine::Time::UtcNow() - days * 24h) / 1000;
    };
    // The two ages lie one day to either side of a limit of 30 days, so one post must show and the
    // other must not.
    const engine::Json posts{{{"text", "<b>new</b>"}, {"createdAt", daysAgo(29)}},
                             {{"text", "old"}, {"createdAt", daysAgo(31)}}};
    Answer("announcements", engine::Json{{"value", posts}}.dump());
    Play("tap TopBarHUD/p_newsBtn\nsettle");
    EXPECT_EQ(TextOf("NewsFeedOverlay/m_message"), "<b>new</b>");
    EXPECT_FALSE(Shows("\"old\""));
}

TEST_F(News, APostKeepsItsDateFromOneDayToTheNext)
{
    LaunchToLobby();
    Play("tap TopBarHUD/p_newsBtn\nsettle");
    const std::string sent = TextOf("NewsFeedOverlay/m_sent[0]");
    Play("tap NewsFeedOverlay/m_btnClose\nsettle");
    // More than a whole day, so the date changes whatever the hour at which the test runs. A post
    // dated from the present moment would then read differently.
    Game().App().Engine().SkipCalendar(26h);
    Play("tap TopBarHUD/p_newsBtn\nsettle");
    EXPECT_EQ(TextOf("NewsFeedOverlay/m_sent[0]"), sent);
}

TEST_F(News, TheNewsTheInboxAndTheWinnersWriteTheirDatesAlike)
{
    LaunchToLobby();
    // Month, day and hour without a leading zero, as in "6/7/2026 3:05 PM".
    const std::regex dateAndTime(R"([1-9]\d?/[1-9]\d?/\d{4} [1-9]\d?:\d\d [AP]M)");
    Play("tap TopBarHUD/p_newsBtn\nsettle");
    // The match covers the whole text, so a leading zero or anything added at the end fails. The
    // text is repeated in the message, as a failed match alone does not show it.
    EXPECT_TRUE(std::regex_match(TextOf("NewsFeedOverlay/m_sent[0]"), dateAndTime))
        << TextOf("NewsFeedOverlay/m_sent[0]");
    Play("tap NewsFeedOverlay/m_btnClose\ntap TopBarHUD/p_socialBtn\nsettle");
    EXPECT_TRUE(std::regex_match(TextOf("InboxOverlay/m_sent[0]"), dateAndTime)) << TextOf("InboxOverlay/m_sent[0]");
    Play("tap InboxOverlay/m_btnClose\ntap MainMenuOverlay/sweepsButton\ntap "
         "SweepstakesLobbyCarousel/m_recentToggle\nsettle");
    // The winners' list gives the day without the hour, in the same order and again without
    // leading zeros.
    EXPECT_TRUE(
        std::regex_match(TextOf("SweepstakesLobbyCarousel/dateText[0]"), std::regex(R"([1-9]\d?/[1-9]\d?/\d{4})")))
        << TextOf("SweepstakesLobbyCarousel/dateText[0]");
}

TEST_F(Settings, SwitchesTheMachinesMusicRenamesAndSignsOutFromInsideAMachine)
{
    LaunchToLobby();
    // Asks for the clip anew at each call, since the toggle changes it: no clip while the music is
    // off, the machine's own when it is on again.
    const auto music = [] { return AudioManager::Instance()->MusicSource().Clip(); };
    Play("link openmachine 16\ntap MachineSelectionOverlay/m_catbutton[0]\nsettle\ntap TopBarHUD/m_settingsButton");
    Play("tap SettingsOverlay/musicToggle");
    EXPECT_FALSE(music());
    // The default is 1, so a preference that was never written cannot pass for one that was
    // switched off.
    EXPECT_EQ(engine::Preferences::GetInt("EnableMusic", 1), 0);
    Play("tap SettingsOverlay/musicToggle");
    EXPECT_EQ(music().Name(), "house_bgm");

    // Sixteen characters are typed and fourteen kept: two of the three sevens are cut. The tag
    // counts as plain characters and is kept as typed.
    Play("tap SettingsOverlay/editNameButton\ntype <b>Lady Luck 777\ntap SettingsOverlay/editNameButton");
    EXPECT_EQ(TextOf("SettingsOverlay/playerName"), "<b>Lady Luck 7");
    EXPECT_EQ(engine::Preferences::GetString("ChangedName"), "<b>Lady Luck 7");
    // The limit falls in the middle of the seventh face: it is left out, not kept as half a character.
    Play("tap SettingsOverlay/editNameButton\ntype A😀😀😀😀😀😀😀😀\ntap SettingsOverlay/editNameButton");
    // The limit counts UTF-16 units, of which a face takes two. A and six faces make 13; a seventh
    // would need 15, one more than the 14 allowed.
    EXPECT_EQ(engine::Preferences::GetString("ChangedName"), "A😀😀😀😀😀😀");
    // Ordinary spaces, then an ideographic and a no-break space, which a trim that knows only
    // ASCII would leave standing as a name.
    for (const char* blank : {"   ", "\u3000\u00A0 "}) {
        Play("tap SettingsOverlay/editNameButton");
        Game().Type(blank);
        Play("tap SettingsOverlay/editNameButton");
        EXPECT_EQ(TextOf("SettingsOverlay/playerName"), "A😀😀😀😀😀😀") << "a name of spaces alone is no name";
    }
    Play("tap SettingsOverlay/editNameButton");
    Game().Type("  Zed Q  ");
    Play("tap SettingsOverlay/editNameButton");
    // Only the outer spaces go; the one between the words belongs to the name.
    EXPECT_EQ(TextOf("SettingsOverlay/playerName"), "Zed Q");
    EXPECT_EQ(engine::Preferences::GetString("ChangedName"), "Zed Q");

    Play("tap \"Sign Out of Facebook\"\nsettle");
    EXPECT_TRUE(CasinoServer::IsGuest());
    // Signing out inside a machine has to leave the machine as well, since it was opened for the
    // player before.
    EXPECT_FALSE(IsOpen("SlotsHUD"));
    Play("tap TopBarHUD/m_settingsButton\nexpect \"Sign in With Google\"");
    EXPECT_FALSE(Shows("SettingsOverlay/AppleLoginButton"));
}

TEST_F(Settings, ANamesEmojiAreDrawnInColour)
{
    LaunchToLobby();
    // Faces that the fallback of the system draws in outline.
    Play("tap TopBarHUD/m_settingsButton\ntap SettingsOverlay/editNameButton\ntype 😀❤\ntap "
         "SettingsOverlay/editNameButton\n"
         "wait 1");
    // A copy, so that the pixels stay as they are while the name is looked up and counted.
    const QImage frame = engine::Stage::Current().Render().copy();
    const QRect name = PixelsOf(drive::Inspector::Find("SettingsOverlay/playerName").at(0));
    int warm = 0;
    // The right and bottom of a QRect are its last pixels and not one past them, hence the <= in
    // both loops.
    for (int y = name.top(); y <= name.bottom(); ++y)
        for (int x = name.left(); x <= name.right(); ++x) {
            const QRgb pixel = frame.pixel(x, y);
            // Adds one for a pixel with much red and little blue, which yellow and red both have.
            // White or grey outlines have as much blue as red and are not counted.
            warm += qRed(pixel) > 180 && qBlue(pixel) < 90;
        }
    EXPECT_GT(warm, 100) << "the yellow face and the red heart";
}

TEST_F(Settings, TheRatingPromptShowsOnce)
{
    LaunchToLobby();
    RateOverlay::Instance()->Open();
    Play("tap RateOverlay/rateButton\nexpect \"THANK YOU!\"\nsettle");
    // One address opened in all: the rating leads out of the game a single time, and the second
    // Open must show nothing.
    EXPECT_EQ(engine::Device::OpenedUrls().size(), 1U);
    RateOverlay::Instance()->Open();
    EXPECT_FALSE(IsOpen("RateOverlay"));
}

} // namespace
} // namespace game
