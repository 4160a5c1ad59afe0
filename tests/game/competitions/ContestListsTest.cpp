/*
 * Plays the contest screens from the lobby and reads the results off their nodes: the
 * leaderboards, the sweepstakes carousel, and the older sweepstakes and result screens. Replies
 * that a case needs are queued before the screen that asks for them opens. The carousel tests turn
 * the cell at rest into a chapter number, so that movement can be checked by counting. The draw
 * test also works on the sandbox's world directly, moving the calendar past the end of a draw
 * before it compares the winner with the list on screen.
 */
#include "engine/core/Time.h"
#include "engine/host/Stage.h"
#include "game/competitions/dormant/SweepstakesLobby.h"
#include "game/competitions/dormant/TournamentResultOverlay.h"
#include "game/competitions/leaderboards/LeaderboardsOverlay.h"
#include "game/competitions/sweepstakes/SweepstakesLobbyCarousel.h"
#include "game/player/data/PlayerDataManager.h"
#include "sandbox/competitions/Competitions.h"
#include "sandbox/competitions/Rivals.h"
#include "support/GameTest.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QWheelEvent>

namespace game {

class ContestListsTest : public GameTest {
protected:
    static std::size_t Count(std::string_view target) { return drive::Inspector::Find(target).size(); }
    /// The chapter of the Stellon that rests in the middle of the carousel; 0 while none does.
    static int InTheMiddle()
    {
        for (const engine::Node& cell :
             drive::Inspector::Find("SweepstakesLobbyCarousel/cells").front().DirectChildren()) {
            // Positions run across the view with 0.5 in the middle. The narrow tolerance accepts
            // only a cell that has come to rest there, so a carousel that is still gliding gives
            // 0.
            if (std::abs(cell.GetNumber("position") - 0.5) < 1e-6)
                return Theme::FromString(cell.Name()).Chapter();
        }
        return 0;
    }
};

TEST_F(ContestListsTest, ALeaderboardGrowsByTensUpToAHundredAndHoldsThePlayer)
{
    LaunchToLobby();
    LeaderboardsOverlay::Instance()->Open();
    Play("settle");
    EXPECT_EQ(Count("LeaderboardItem"), 10);
    const engine::ScrollList list = drive::Inspector::Find("LeaderboardsOverlay/m_scroll").front();
    // Each move to position 1 brings ten more rows, from 10 to 20 and on to 100. The second 100
    // tries once more at the limit, and the exact count after the loop shows that nothing was
    // added.
    for (const std::size_t rows : {20, 30, 40, 50, 60, 70, 80, 90, 100, 100}) {
        list.SetScrollPosition(1);
        Game().Step();
        ASSERT_GE(Count("LeaderboardItem"), rows);
    }
    EXPECT_EQ(Count("LeaderboardItem"), 100);
    EXPECT_TRUE(Shows("\"VERA\""));
}

TEST_F(ContestListsTest, ALeaderboardSkipsBadScoresAndDropsTheReplyOfTheBoardThatWasLeft)
{
    LaunchToLobby();
    // Of five records two remain. Scores of 0, "many" and -4 are dropped, while "9000" is accepted
    // as text. The record without a name stays and is ranked 2, so ranks count the rows that are
    // kept and not the places in the reply.
    Answer(
        "key=biggest_win",
        R"({"items":[{"name":"<b>ann</b>","score":"9000"},{"name":"zero","score":0},{"name":"word","score":"many"},{"name":"minus","score":-4},{"score":500}]})");
    LeaderboardsOverlay::Instance()->Open();
    // No time passes between opening and switching, so the first board's request is still open
    // when the second is made, and its late reply must not add rows.
    LeaderboardsOverlay::Instance()->BiggestWinningsToggle();
    Play("settle\nexpect m_nameText[0] <B>ANN</B>\nexpect m_valueText[0] 9,000\nexpect m_rankText[1] 2.\nexpect "
         "m_valueText[1] 500");
    EXPECT_EQ(Count("LeaderboardItem"), 2);
}

TEST_F(ContestListsTest, TheCarouselLoopsGlidesAndSnaps)
{
    LaunchToLobby();
    Play("tap MainMenuOverlay/sweepsButton\nuntil SweepstakesLobbyCarousel/ZadarezIdevu\nsettle");
    EXPECT_EQ(InTheMiddle(), 16);

    std::vector<int> stops;
    for (int drag = 0; drag < 5; ++drag) {
        // Three seconds let the glide and the snap finish; read earlier, the middle could still be
        // empty.
        Play("drag SweepstakesLobbyCarousel/m_carouselScrollView -700 0\nwait 3");
        stops.push_back(InTheMiddle());
    }
    EXPECT_GT(stops.front(), 17) << "it glides on beyond the finger";
    EXPECT_THAT(stops, testing::Each(testing::Gt(0))) << "it rests on a Stellon";
    // Chapters rise as the carousel turns, so a fall somewhere among the five stops shows that it
    // passed from the end to the beginning.
    EXPECT_FALSE(std::ranges::is_sorted(stops)) << "the first follows the last";
    // The cells are reused: seven nodes serve the whole loop, however far it has turned.
    EXPECT_EQ(drive::Inspector::Find("SweepstakesLobbyCarousel/cells").front().DirectChildren().size(), 7);
}

// A mouse's wheel turns up and down only, and the carousel runs across: each notch turns it by one Stellon.
TEST_F(ContestListsTest, AMouseWheelTurnsTheCarouselAStellonANotch)
{
    LaunchToLobby();
    Play("tap MainMenuOverlay/sweepsButton\nuntil SweepstakesLobbyCarousel/ZadarezIdevu\nsettle");
    const QPointF point = PixelsOf(drive::Inspector::Find("SweepstakesLobbyCarousel/cells").front()).center();
    // A positive count sends a negative delta, which is the wheel turning down. Qt reports one
    // notch as 120, so a delta of 40 is a third of one.
    const auto turn = [&](int notches, QPoint delta = {0, 120}) {
        for (int notch = 0; notch < std::abs(notches); ++notch) {
            QWheelEvent wheel(point, point, {}, notches > 0 ? -delta : delta, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // An event built by hand has no time of its own, so it is stamped from the engine's
            // clock.
            wheel.setTimestamp(std::chrono::round<std::chrono::milliseconds>(engine::Time::RealNow()).count());
            QCoreApplication::sendEvent(&engine::Stage::Current().Window(), &wheel);
            // A tenth of a second is too short for the carousel to settle, so several notches
            // arrive during one movement and each still has to count.
            Advance(0.1s);
        }
        Advance(3s);
        return InTheMiddle();
    };
    EXPECT_EQ(turn(1), 17) << "down shows the next";
    EXPECT_EQ(turn(3), 20) << "at one Stellon a notch, however fast they come";
    EXPECT_EQ(turn(-5), 15);
    EXPECT_EQ(turn(3), 18);
    // Twenty back from 18 would be -2, and the loop brings that round to 20.
    EXPECT_EQ(turn(-20), 20) << "back past the first to the last";
    EXPECT_EQ(turn(1, {0, 40}), 20) << "a third of a notch waits for the rest";
    // The 40 left over from the call before is kept through its three-second pause: 40 + 80 makes
    // 120, one full notch, so 20 becomes 21.
    EXPECT_EQ(turn(2, {0, 40}), 21);
}

// A finger that touches the gliding carousel stops it: the Stellon that it then taps is the one left in the middle, and
// not one that glided on under the tab while it was open.
TEST_F(ContestListsTest, AFingerHoldsTheGlidingCarouselWhereItTouchesIt)
{
    LaunchToLobby();
    Play(R"(tap MainMenuOverlay/sweepsButton
            until SweepstakesLobbyCarousel/ZadarezIdevu
            settle
            drag SweepstakesLobbyCarousel/m_carouselScrollView -3000 0
            wait 0.1
            hold SweepstakesLobbyCarousel/m_carouselScrollView 1
            wait 2)");
    // The name is read while the tab is open, because closing the tab is what lets the carousel
    // underneath be compared with it.
    const std::string opened = TextOf("SweepstakesLobbyCarousel/m_stellonTab/nameText");
    Play("tap SweepstakesLobbyCarousel/m_btnCloseStellon\nwait 2");
    EXPECT_EQ(Theme::FromChapter(InTheMiddle()).DisplayName(), opened);
}

TEST_F(ContestListsTest, AFailedListIsFetchedAgainAndOddRecordsShowWhatTheyHave)
{
    LaunchToLobby();
    Spoil("list-active-sweeps", {});
    // The newest winner comes first although the reply lists it last. Its date lies close to the
    // limit of a signed 64-bit number and must still count as the later one, and a stelId that
    // matches nothing does not hide the record.
    Answer(
        "category=recent-winners",
        R"({"status":true,"recentWinners":[{"playerName":"Old","dateWon":1},{"playerName":"New","stelId":"nobody","dateWon":9000000000000000000}]})");
    Answer("list-active-sweeps",
           R"({"status":true,"activeInstantWins":[{"gameId":"g","reportingShortCode":"nobody"}]})", 2);
    Play(R"(tap MainMenuOverlay/sweepsButton
        until PromptOverlay
        expect PromptOverlay/m_txtTitle CURRENT SWEEPSTAKES ERROR
        settle
        tap SweepstakesLobbyCarousel/m_recentToggle
        settle
        expect RecentWinnerPrefab[0]/nameText New
        tap SweepstakesLobbyCarousel/m_sweepstakesToggle
        tap SweepstakesLobbyCarousel/m_scrollViewToggle
        settle
        expect SweepstakesLobbyCarousel/prizeText ???
        expect SweepstakesLobbyCarousel/endsText Ended)");
    // Records are stored by gameId, and the short code gains an underscore at its end on the way
    // in.
    EXPECT_EQ(PlayerDataManager::Instance()->Sweepstakes()["g"]->reportingShortCode, "nobody_");
}

TEST_F(ContestListsTest, ADrawHasOneWinnerAmongAllThePlayersWhomTheWinnersListNames)
{
    LaunchToLobby();
    // The three-hour draw of two machines, in which two players hold nearly every entry.
    const sandbox::Series flash{"flash", 180};
    // Ids are kept rather than references to players, so that the second visit to the world can
    // look each player up again.
    std::vector<std::string> players{Account().id};
    std::string draw;
    Seconds toItsEnd{};
    Sandbox().Run([&](sandbox::World& world) {
        sandbox::Player& other = world.CreatePlayer();
        other.name = "Nova";
        players.push_back(other.id);
        for (const std::string& id : players)
            sandbox::AddSweepstakesEntries(world, *world.FindPlayer(id), "M11", 1'000'000);
        const std::int64_t round = flash.RoundAt(world.Now());
        draw = flash.IdOf(round);
        // The extra minute puts the calendar beyond the end of the round and not exactly on it.
        // With an hour left, 61 minutes are skipped.
        toItsEnd = sandbox::ToTime(flash.End(round)) - world.Now() + 1min;
    });
    Game().App().Engine().SkipCalendar(toItsEnd);

    std::vector<std::string> winners;
    Sandbox().Run([&](sandbox::World& world) {
        for (const std::string& id : players) {
            sandbox::Player& player = *world.FindPlayer(id);
            // Both players are settled, each in turn. If settling drew a winner for each player
            // separately, two with equal entries could both win or both lose.
            sandbox::SettleSweepstakes(world, player);
            for (const engine::Json& prize : player.Section("prizes")) {
                // A player may hold prizes from other draws that ended in the meantime, so only
                // those of this round are counted.
                if (sandbox::FindPrize(world, prize.get<std::string>())->gameId == draw)
                    winners.push_back(player.name);
            }
        }
    });
    ASSERT_EQ(winners.size(), 1);

    Play("tap MainMenuOverlay/sweepsButton\ntap SweepstakesLobbyCarousel/m_recentToggle\nsettle");
    const auto names = drive::Inspector::Find("SweepstakesLobbyCarousel/RecentWinnerPrefab/nameText");
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(std::ranges::count_if(names, [&](const engine::Text& name) { return name.GetText() == winners.front(); }),
              1);
}

TEST_F(ContestListsTest, TheOlderSweepstakesScreenListsInstantWinsLast)
{
    LaunchToLobby();
    // The blanks around the tab's name are deliberate input: the tab is still found, as the wait
    // for a winner's row shows.
    SweepstakesLobby::Instance()->OpenTab(" RecentWinners ");
    Play("until SweepstakesLobby/RecentWinnerPrefab\ntap SweepstakesLobby/m_sweepstakesToggle\nsettle");
    const auto prizes = drive::Inspector::Find("SweepstakesLobby/prizeText");
    ASSERT_FALSE(prizes.empty());
    // A list with no instant win at all would pass this check too, so the next one makes sure that
    // the last entry is one.
    EXPECT_TRUE(std::ranges::is_partitioned(
        prizes, [](const engine::Text& prize) { return prize.GetText() != "Instant Win"; }));
    EXPECT_EQ(engine::Text(prizes.back()).GetText(), "Instant Win");
}

TEST_F(ContestListsTest, TheResultScreenLeadsToTheTournamentsAndShowsItsQueueInOrder)
{
    LaunchToLobby();
    // The queue is given this function along with its two arguments and calls it when the turn
    // comes, so opening the screen and filling it stay together.
    const auto show = [](int rank, int theme) {
        TournamentResultOverlay::Instance()->Open();
        TournamentResultOverlay::Instance()->DisplayNameAndRank(rank, theme);
    };
    show(6, 0);
    TournamentResultQueue::Instance()->EnQueue(show, 40, 0);
    TournamentResultQueue::Instance()->EnQueue(show, 2, 0);
    Play("tap TournamentResultOverlay/m_button\nuntil TournamentLobby\nsettle");
    // The queued results wait until this call, which shows the first. After that the screen's own
    // button brings up the next, so rank 2 needs no second call.
    TournamentResultQueue::Instance()->Dequeue();
    // Rank 40 appears in a different label from rank 2, so each expectation also checks which
    // layout was chosen.
    Play("expect m_RankLoser 40\ntap TournamentResultOverlay/m_button\nwait 1\nexpect m_Rank 2");
    // The second argument picks the medal, here 1 for silver. With the queue empty, the button now
    // closes the screen.
    TournamentResultOverlay::Instance()->DisplayReward(250'000, 1);
    Play("expect m_Silver\nexpect m_Prize 250,000\ntap TournamentResultOverlay/m_button\ngone TournamentResultOverlay");
}

} // namespace game
