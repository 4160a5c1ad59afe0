/*
 * Plays tournaments through the game's own screens, from the lobby's rows and the cost popup to
 * the machine and back, with a sandbox standing in for the server. A test usually opens the lobby,
 * taps a row, pays with Enter and spins on a screen that it has chosen beforehand. In between it
 * may change the player's seat in the sandbox or replace a server reply, which the game learns of
 * with its next request. Results are read from the texts on screen, the requests sent, and two
 * separate purses: the tournament's stack of coins and the player's wallet.
 */
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "game/competitions/tournaments/TournamentHUD.h"
#include "game/framework/Profile.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/hud/SlotsHUD.h"
#include "sandbox/slots/Spin.h"
#include "support/GameTest.h"

#include <set>

namespace game {

using testing::HasSubstr;

namespace {

// Five groups of three letters. Neighbouring groups share no letter here, so nothing can match
// from one to the next.
constexpr const char* NO_WIN = "AKQ JTL AKQ JTL AKQ";
// The letter A opens each of the first three groups, which makes the win.
constexpr const char* A_WIN = "AKQ AJL AJT JTL JTL";
/// Three bonus symbols, for the pick game.
constexpr const char* BONUS_GAME = "B7S LBA QJT D7S LPB";
/// The row of the Daily Showdown: 60,000 coins or three adverts, for a stack of 100,000.
const std::string JOIN = "tap TournamentLobby/joinButton[3]\n";
// The popups' texts in the tests spell the amount out again, so a change of the fee has to be made
// there too.
constexpr std::uint64_t FEE = 60'000;
/// 4:3, 16:9 and 20:9.
const std::vector<std::pair<int, int>> SHAPES{{1024, 768}, {1280, 720}, {1600, 720}};

} // namespace

class TournamentTest : public GameTest {
protected:
    void OpenLobby()
    {
        LaunchToLobby();
        // The rows come with a reply of the server, so the script waits for a join button before a
        // test may tap one.
        Play("tap MainMenuOverlay/tournamentButton\nsettle\nuntil TournamentLobby/joinButton");
    }

    // Needs the lobby with a tournament chosen. It returns once the lobby is gone and the machine
    // has settled, which makes Stack usable.
    void Enter() { Play("tap TournamentLobby/m_btnPay\ngone TournamentLobby\nsettle"); }

    void Spin(const char* screen)
    {
        // The screen has to be set before the tap, because the tap sends the spin that uses it.
        Sandbox().Run([screen](sandbox::World& world) { sandbox::slots::ForceSpin(world, screen); });
        Play("tap SlotsHUD/m_spinButton\nwait 5\nsettle");
    }

    // Reads the coins of the tournament, not the wallet. It follows SlotsHUD::Exist() without a
    // check, so call it only while the machine is open.
    static std::uint64_t Stack() { return SlotsHUD::Exist()->Tournament_HUD()->Coins(); }

    // Replaces the list of active tournaments, so it has to be called before the lobby is opened.
    // The time left counts from this call, not from the moment the rows appear.
    void AnswerTournaments(const std::vector<std::pair<std::string, Seconds>>& idsAndTimeLeft)
    {
        std::vector<ActiveTournamentDataModel> list;
        // The end is a Unix time in milliseconds. Dividing by 1ms gives a fractional count that
        // the cast cuts off: 12.3s becomes 12300.
        for (const auto& [id, left] : idsAndTimeLeft)
            list.push_back({.tournamentId = id,
                            .stelId = "nobody",
                            .endEpoch = engine::Time::ToUnixMilliseconds(engine::Time::UtcNow()) +
                                        static_cast<std::int64_t>(left / 1ms)});
        Answer("type=active", engine::json::Dump(engine::json::Write(ActiveTournamentsResponseModel{true, list})));
    }
};

TEST_F(TournamentTest, SpinsScoreAndRunOutWithoutTouchingTheWalletAndARebuyKeepsTheScore)
{
    OpenLobby();
    // Taken before the first fee, so that each later check can count whole fees from it.
    const std::uint64_t wallet = Account().coins;
    Play(JOIN + "until TournamentLobby/costPopup");
    EXPECT_EQ(TextOf("TournamentLobby/costText"), "Pay 60,000 coins,\nor watch 3 ads.");
    Enter();
    EXPECT_EQ(Stack(), 100'000);
    EXPECT_EQ(TextOf("SlotsHUD/topPlayers[4]/m_name"), "YOU");

    Play("tap SlotsHUD/m_maxBetButton\nsettle");
    const std::uint64_t before = Stack();
    Spin(A_WIN);
    // The bet of 50,000 has left the stack, so it is added back to get the win alone. From 100,000
    // a win of 20,000 would leave 70,000, and 70,000 + 50,000 - 100,000 is 20,000 again.
    const std::uint64_t score = Stack() + 50'000 - before;
    ASSERT_GT(score, 0);
    EXPECT_EQ(Account().coins, wallet - FEE);
    ExpectBalancesMatchSandbox();

    // The server's word counts when it knows of fewer coins than the game.
    Sandbox().Run([id = Account().id](sandbox::World& world) {
        for (const std::string& key : world.DocumentKeys("tournament"))
            world.Document("tournament", key)[id]["coins"] = 0;
    });
    // The game still holds coins of its own and finds out through this spin. No screen is forced,
    // since the answer is expected to be the prompt.
    Play("tap SlotsHUD/m_spinButton\nuntil PromptQuestionOverlay");
    EXPECT_EQ(TextOf("PromptQuestionOverlay/m_txtTitle"), "Out of Coins");
    EXPECT_THAT(TextOf("PromptQuestionOverlay/m_txtMessage"), HasSubstr("score of " + engine::Strings::Grouped(score)));
    Play("tap \"Rebuy\"");
    // "Rebuy" leads back to the cost popup, so the second fee is paid in the same way as the
    // first.
    Enter();
    EXPECT_EQ(Stack(), 100'000);
    EXPECT_TRUE(Shows(fmt::format("\"{} Points\"", engine::Strings::Grouped(score))));
    // Two lost spins of 50,000 are to use up the new stack of 100,000 exactly: one now, the other
    // after a visit to the lobby.
    Play("tap SlotsHUD/m_maxBetButton\nsettle");
    Spin(NO_WIN);
    EXPECT_EQ(Account().coins, wallet - 2 * FEE);
    ExpectBalancesMatchSandbox();

    // There is no tap on the pay button here. The row of a tournament with coins left leads
    // straight back to the machine.
    Play("tap TopBarHUD/m_backButton\nsettle\nuntil TournamentLobby/joinButton\n" + JOIN +
         "gone TournamentLobby\nsettle");
    EXPECT_EQ(Requests("tournaments/buyin").size(), 2) << "coming back with coins left is free";

    Play("tap SlotsHUD/m_maxBetButton\nsettle");

    Spin(NO_WIN);
    // This tap comes at a stack of 0. Closing the prompt gives the tournament up, so the profile
    // must no longer name one.
    Play("tap SlotsHUD/m_spinButton\nexpect PromptQuestionOverlay/m_txtTitle Out of Coins\ntap "
         "\"Close\"\nsettle\nuntil TournamentLobby/joinButton");
    EXPECT_EQ(Profile::GetOnTournament(), 0);
    ExpectBalancesMatchSandbox();
}

// Coins below the smallest bet are out, whatever bet the player turns to: the spin button stays there to say so.
TEST_F(TournamentTest, AStackBelowTheSmallestBetEndsAtTheSpinButtonAfterTheBetIsChanged)
{
    OpenLobby();
    Play(JOIN);
    Enter();
    // The numbers below rest on this bet: 1,500 coins pay for one spin of 1,000 and leave 500,
    // which is not nothing but too little for another.
    ASSERT_EQ(SlotsHUD::Exist()->TotalBet(), 1'000U);
    Sandbox().Run([id = Account().id](sandbox::World& world) {
        for (const std::string& key : world.DocumentKeys("tournament"))
            world.Document("tournament", key)[id]["coins"] = 1'500;
    });
    Spin(NO_WIN);
    ASSERT_EQ(Stack(), 500U);

    // Up and down again ends at the same 1K, yet each tap changes the bet, and neither may switch
    // the spin button off.
    Play("tap SlotsHUD/m_addBetButton\ntap SlotsHUD/m_lessBetButton\nexpect SlotsHUD/m_totalBetLabel 1K");
    EXPECT_TRUE(engine::Button(SlotsHUD::Exist()->Root().Child("m_spinButton")).IsInteractable());
    Play("tap SlotsHUD/m_spinButton\nexpect PromptQuestionOverlay/m_txtTitle Out of Coins");
}

TEST_F(TournamentTest, ARebuyKeepsTheRankingsPicturesWithoutFetchingThemAgain)
{
    OpenLobby();
    Play(JOIN);
    Enter();
    // The rivals' pictures and the player's own.
    const auto pictures = [this] { return Requests("/public/avatars/").size() + Requests("/public/accounts/").size(); };
    const std::size_t before = pictures();
    // Without this check the test would also pass if the pictures' addresses changed and neither
    // pattern matched.
    ASSERT_GT(before, 0U);
    Sandbox().Run([id = Account().id](sandbox::World& world) {
        for (const std::string& key : world.DocumentKeys("tournament"))
            world.Document("tournament", key)[id]["coins"] = 0;
    });
    Play("tap SlotsHUD/m_spinButton\nuntil PromptQuestionOverlay\ntap \"Rebuy\"");
    Enter();
    EXPECT_EQ(Stack(), 100'000);
    EXPECT_EQ(TextOf("SlotsHUD/topPlayers[4]/m_name"), "YOU");
    EXPECT_EQ(pictures(), before) << "the same addresses were fetched again";
}

TEST_F(TournamentTest, TheCoinCounterTakesTheWinOfASpinWhenTheReelsStop)
{
    OpenLobby();
    Play(JOIN + "until TournamentLobby/costPopup");
    Enter();
    Play("tap SlotsHUD/m_maxBetButton\nsettle");
    Spin(A_WIN);
    // A lost spin at the highest bet would leave exactly 50,000, so anything above it is a win.
    ASSERT_GT(Stack(), 100'000 - 50'000) << "the spin should have won";
    // During a tournament the top bar shows the stack in place of the wallet, and it has to
    // include the win by now.
    EXPECT_EQ(TextOf("TopBarHUD/m_coinsText"), engine::Strings::Grouped(Stack()));
}

TEST_F(TournamentTest, AdvertsPayForTheWholeFeeOrTheirShareOfIt)
{
    OpenLobby();
    const std::uint64_t wallet = Account().coins;
    const std::string watch = "tap AdvertSheet/done\ngone AdvertSheet\n";
    // The first advert is watched to its end and the second closed. One of three paid leaves two
    // thirds of 60,000, which is 40,000 coins.
    Play(JOIN + "tap TournamentLobby/m_btnWatch\n" + watch + "tap AdvertSheet/close\nuntil PromptQuestionOverlay");
    EXPECT_EQ(TextOf("PromptQuestionOverlay/m_txtMessage"),
              "You've watched 1 of 3 needed ads to enter the tournament.\nPay the rest of the fee with 40,000 coins?");
    Play("tap \"Pay\"\ngone TournamentLobby\nsettle");
    EXPECT_EQ(Account().coins, wallet - 40'000);

    // Another tournament, entered with five adverts and nothing else.
    Play("tap TopBarHUD/m_backButton\nsettle\nuntil TournamentLobby/joinButton\ntap TournamentLobby/joinButton[4]\ntap "
         "TournamentLobby/m_btnWatch");
    for (int advert = 0; advert < 5; ++advert)
        Play(watch);
    Play("gone TournamentLobby\nsettle");
    EXPECT_EQ(Stack(), 100'000);
    // The one request is that of the first tournament, paid partly in coins. The entry by adverts
    // alone adds none and leaves the wallet as it was.
    EXPECT_EQ(Requests("tournaments/buyin").size(), 1);
    EXPECT_EQ(Account().coins, wallet - 40'000);
}

TEST_F(TournamentTest, AdvertsWatchedForOneTournamentPayNoPartOfAnother)
{
    OpenLobby();
    const std::uint64_t wallet = Account().coins;
    // Two of the Daily Showdown's three adverts, and the rest of its fee declined.
    const std::string watch = "tap AdvertSheet/done\ngone AdvertSheet\n";
    Play(JOIN + "tap TournamentLobby/m_btnWatch\n" + watch + watch +
         "tap AdvertSheet/close\nuntil PromptQuestionOverlay\ntap \"Cancel\"\nsettle");

    // They are as many as the House Cup asks for, yet it still has its fee.
    Play("tap TournamentLobby/joinButton[1]\nuntil TournamentLobby/costPopup");
    EXPECT_EQ(TextOf("TournamentLobby/costText"), "Pay 20,000 coins,\nor watch 2 ads.");
    Play("tap TournamentLobby/m_btnCloseCost\nsettle");

    Play(JOIN + "until TournamentLobby/costPopup");
    // The two adverts are not kept either once another tournament has been opened in between: the
    // first one asks for its whole fee again.
    EXPECT_EQ(TextOf("TournamentLobby/costText"), "Pay 60,000 coins,\nor watch 3 ads.");
    Enter();
    EXPECT_EQ(Account().coins, wallet - FEE);
    // The game's own count of the coins must agree with the account's after paying.
    EXPECT_EQ(PlayerDataManager::Instance()->Coins(), wallet - FEE);
    EXPECT_EQ(Requests("tournaments/buyin").size(), 1);
}

TEST_F(TournamentTest, AFeePartlyPaidWithAdvertsAsksOnlyForWhatIsLeftWhenJoinedAgain)
{
    OpenLobby();
    const std::uint64_t wallet = Account().coins;
    // Two of the Daily Showdown's three adverts, and the rest of its fee declined.
    const std::string watch = "tap AdvertSheet/done\ngone AdvertSheet\n";
    const std::string closeEarly = "tap AdvertSheet/close\nuntil PromptQuestionOverlay\n";
    Play(JOIN + "tap TournamentLobby/m_btnWatch\n" + watch + watch + closeEarly + "tap \"Cancel\"\nsettle");

    Play(JOIN + "until TournamentLobby/costPopup");
    // Two of three adverts are paid, and a third of 60,000 is left, which is 20,000 coins or one
    // advert.
    EXPECT_EQ(TextOf("TournamentLobby/costText"), "Pay 20,000 coins,\nor watch 1 ads.");
    // Closed before the advert is done, so the prompt counts from what was still needed, 0 of 1,
    // and not from the original three.
    Play("tap TournamentLobby/m_btnWatch\n" + closeEarly);
    EXPECT_EQ(TextOf("PromptQuestionOverlay/m_txtMessage"),
              "You've watched 0 of 1 needed ads to enter the tournament.\nPay the rest of the fee with 20,000 coins?");
    Play("tap \"Pay\"\ngone TournamentLobby\nsettle");
    EXPECT_EQ(Stack(), 100'000);
    // The adverts watched before the first refusal have saved 40,000 of the 60,000.
    EXPECT_EQ(Account().coins, wallet - 20'000);
}

TEST_F(TournamentTest, AFeeOfCoinsAloneOffersNoAdvertsInItsPlace)
{
    OpenLobby();
    // Opened and closed once to have the game ask for the details, as the address of that request
    // carries the tournament's id.
    Play(JOIN + "until TournamentLobby/costPopup\ntap TournamentLobby/m_btnCloseCost\nsettle");
    const std::string url = Requests("tournaments/details").back().url;
    // The id stands between "details/" and the next slash. If no slash follows, find gives npos
    // and substr takes the rest of the address.
    const std::size_t id = url.find("details/") + std::string_view("details/").size();
    Answer("tournaments/details", engine::json::Dump(engine::json::Write(TournamentDetailsReponseModel{
                                      .status = true,
                                      .tournamentId = url.substr(id, url.find('/', id) - id),
                                      .buyInRequired = true,
                                      .buyInCost = {{.cur3 = static_cast<std::int64_t>(FEE), .rewardedVideo = 0}}})));
    Play(JOIN + "until TournamentLobby/costPopup");
    EXPECT_EQ(TextOf("TournamentLobby/costText"), "Pay 60,000 coins,\nor watch 0 ads.");
    // The text still mentions 0 adverts, so it is the button that must refuse them.
    EXPECT_FALSE(engine::Button(drive::Inspector::Find("TournamentLobby/m_btnWatch").front()).IsInteractable());

    const std::uint64_t wallet = Account().coins;
    Enter();
    EXPECT_EQ(Stack(), 100'000);
    EXPECT_EQ(Account().coins, wallet - FEE);

    // A button switched off for one tournament must not stay off for the next one.
    Play("tap TopBarHUD/m_backButton\nsettle\nuntil TournamentLobby/joinButton\ntap "
         "TournamentLobby/joinButton[4]\nuntil "
         "TournamentLobby/costPopup");
    EXPECT_TRUE(engine::Button(drive::Inspector::Find("TournamentLobby/m_btnWatch").front()).IsInteractable())
        << "a fee that adverts can pay offers them again";
}

TEST_F(TournamentTest, EveryFailedEntryLeavesThePlayerInTheLobby)
{
    OpenLobby();
    // First failure: the details of the tournament cannot be read, so there is no fee to show.
    Spoil("tournaments/details", {});
    Play(JOIN + "until PromptOverlay");
    EXPECT_THAT(TextOf("PromptOverlay/m_txtMessage"), HasSubstr("getting this tournament's info"));

    const std::uint64_t wallet = Account().coins;
    // Second failure: one coin short by the game's own count. It refuses by itself, which is why
    // no buy-in request may follow.
    PlayerDataManager::Instance()->SetCoins(FEE - 1);
    Play("settle\n" + JOIN + "tap TournamentLobby/m_btnPay\nuntil PromptOverlay");
    EXPECT_EQ(TextOf("PromptOverlay/m_txtMessage"), "You do not have enough coins to enter this tournament.");
    EXPECT_TRUE(Requests("tournaments/buyin").empty());

    // The coins are put back so that the last failure is not again a lack of them.
    PlayerDataManager::Instance()->SetCoins(wallet);

    // Third failure: the fee can be paid this time, but the requests to these addresses on the way
    // into the machine fail. The player must stay in the lobby with no tournament in the profile,
    // and both sides must agree on the coins.
    Spoil("/android/", {}, 9);
    Play("settle\n" + JOIN + "tap TournamentLobby/m_btnPay\nuntil PromptOverlay\nsettle");
    EXPECT_TRUE(IsOpen("TournamentLobby"));
    EXPECT_FALSE(IsOpen("SlotsHUD"));
    EXPECT_EQ(Profile::GetOnTournament(), 0);
    ExpectBalancesMatchSandbox();
}

TEST_F(TournamentTest, ARowAsksInItsLastTenMinutesAndEndsWhenItsCountdownPassesZero)
{
    LaunchToLobby();
    // Given in reverse, as the rows are ordered by their end: row 0 is the one with 12.3 seconds
    // and row 1 the one with 9 minutes, which is inside the last ten and so asks first.
    AnswerTournaments({{"later", 9min}, {"sooner", 12.3s}});
    Play("tap MainMenuOverlay/tournamentButton\ntap TournamentLobby/joinButton[1]\nexpect "
         "PromptQuestionOverlay/m_txtTitle Tournament Ends Soon\ntap \"No\"");
    // The countdown is hidden while its time runs out.
    Play("tap TournamentLobby/m_historyToggle\nwait 5\ntap TournamentLobby/m_tournamentToggle\nwait 9\nexpect "
         "TournamentLobby/endsText[0] Ended");
    EXPECT_FALSE(engine::Button(drive::Inspector::Find("TournamentLobby/joinButton").front()).IsInteractable());
    // The answer was "No", so not even the details of the tournament were asked for.
    EXPECT_TRUE(Requests("tournaments/details").empty());
}

TEST_F(TournamentTest, ARowsCountdownKeepsOneSizeAsItTicks)
{
    // Ones are the narrowest digits and noughts the widest: fitted to each second by itself, the countdown grew and
    // shrank as it ticked.
    LaunchToLobby();
    // Starting a little above eight minutes, twenty readings a second apart can run from 08:11
    // past 08:00, through narrow digits and wide ones.
    AnswerTournaments({{"soon", 8min + 11.5s}});
    Play("tap MainMenuOverlay/tournamentButton\nuntil TournamentLobby/endsText[0]");
    std::set<std::string> texts;
    std::set<double> heights;
    for (int second = 0; second < 20; ++second) {
        const engine::Node countdown = drive::Inspector::Find("TournamentLobby/endsText[0]").front();
        texts.insert(engine::Text(countdown).GetText());
        heights.insert(countdown.GetNumber("contentHeight"));
        Advance(1s);
    }
    // More than ten different texts prove that the countdown did tick. Without that, a single
    // height would mean nothing.
    EXPECT_GT(texts.size(), 10U);
    EXPECT_EQ(heights.size(), 1U);
}

TEST_F(TournamentTest, TheLeaderAtTheEndFindsTheResultAndThePrize)
{
    OpenLobby();
    Play("tap TournamentLobby/joinButton[0]\nwait 1");
    // The first row is the one that ends soonest. Whether it is already in its last ten minutes is
    // left open, so the question is answered only if it comes up.
    if (IsOpen("PromptQuestionOverlay"))
        Play("tap \"Yes\"");
    Enter();
    Sandbox().Run([id = Account().id](sandbox::World& world) {
        for (const std::string& key : world.DocumentKeys("tournament")) {
            // The sandbox may hold the player in several tournaments. The seat that still has
            // coins is the one just joined, and its score is lifted to 99,000,000 to lead the
            // ranking.
            if (engine::Json& seat = world.Document("tournament", key)[id]; seat["coins"] != 0)
                seat["score"] = 99'000'000;
        }
    });
    // A lost spin adds nothing, so the score stays at the round number that the prompt is expected
    // to name.
    Spin(NO_WIN);
    // Goes on a minute at a time and stops at the prompt. After 30 minutes the loop gives up, and
    // the check of the text fails instead of the test hanging.
    for (int minutes = 0; minutes < 30 && !IsOpen("PromptOverlay"); ++minutes)
        Advance(1min);
    EXPECT_EQ(TextOf("PromptOverlay/m_txtMessage"),
              "The tournament has ended!\nYou have a score of 99,000,000 and are currently rank 1.");
    Play("settle\ntap TournamentLobby/m_historyToggle\nsettle\nexpect TournamentLobby/rankText[0] 1st");
    EXPECT_EQ(Profile::GetOnTournament(), 0);
    Play("tap TopBarHUD/p_socialBtn\nuntil InboxOverlay/InboxItem\nexpect InboxOverlay/m_message[0] You won the prize, "
         "$5 Gift Card!");
}

// The clock stands in the panel that the player may slide away, and the tournament ends all the same, once.
// A popular tournament draws entrants by the ten thousand.
TEST_F(TournamentTest, EntrantsOfTensOfThousandsShowWholeOnTheirRows)
{
    LaunchToLobby();
    const int entrants[] = {999, 9'999, 99'999};
    std::vector<ActiveTournamentDataModel> list;
    // Each tournament ends in an hour, too far off for the question about the last ten minutes or
    // for an end during the test.
    for (const int count : entrants)
        list.push_back({.tournamentId = fmt::format("crowded-{}", count),
                        .stelId = "nobody",
                        .endEpoch = engine::Time::ToUnixMilliseconds(engine::Time::UtcNow()) + 3'600'000,
                        .numParticipants = count});
    Answer("type=active", engine::json::Dump(engine::json::Write(ActiveTournamentsResponseModel{true, list})));
    Play("tap MainMenuOverlay/tournamentButton\nsettle\nuntil TournamentLobby/joinButton");
    // The braces take the row's index. The counts are expected without a separator, 9999 and not
    // 9,999, on each of the three shapes.
    ExpectRowsWholeAtEachShape("TournamentLobby/entrantsText[{}]", {"999", "9999", "99999"}, SHAPES);
}

// In a crowded tournament the player's own row, last in the ranking, can stand in the thousands.
TEST_F(TournamentTest, RanksOfThousandsShowWholeInTheRanking)
{
    OpenLobby();
    Play(JOIN);
    Enter();
    std::vector<TournamentPlayerData> rows;
    for (const int rank : {1, 100, 999, 1'000, 9'999})
        rows.push_back({.rank = rank, .score = 1'000'000, .playerName = "Mia", .isPlayer = rank == 9'999});
    // The rows are handed straight to the HUD, since ranks this high would need thousands of
    // rivals. Passing the present stack leaves the coins as they are.
    SlotsHUD::Exist()->Tournament_HUD()->UpdateData(Stack(), 12'000, rows);
    // A rank of one digit is padded to two, so rank 1 reads 01.
    ExpectRowsWholeAtEachShape("SlotsHUD/topPlayers[{}]/m_rankingText", {"01", "100", "999", "1000", "9999"}, SHAPES);
}

TEST_F(TournamentTest, ThePointsInTheRankingKeepOneSizeAsTheyChange)
{
    OpenLobby();
    Play(JOIN);
    Enter();
    // Ones are the narrowest digits and noughts the widest: each score fitted by itself took a size of its own.
    std::set<double> heights;
    // All four scores have seven digits and two separators, so their texts differ in the width of
    // the digits and not in length.
    for (const int score : {1'000'000, 1'111'111, 8'888'888, 1'010'101}) {
        SlotsHUD::Exist()->Tournament_HUD()->UpdateData(
            Stack(), 12,
            {{.rank = 1, .score = score, .playerName = "Mia"}, {.rank = 2, .score = 9, .playerName = "Leo"}});
        Advance(0.5s);
        const engine::Node points = drive::Inspector::Find("SlotsHUD/topPlayers[0]/m_pointsText").front();
        // Makes sure that the new score is on screen before its height is taken, or the old text
        // could be measured twice.
        ASSERT_EQ(engine::Text(points).GetText(), engine::Strings::Grouped(score) + " Points");
        heights.insert(points.GetNumber("contentHeight"));
    }
    EXPECT_EQ(heights.size(), 1U);
}

TEST_F(TournamentTest, ItRunsOutOfTimeWithItsPanelSlidAway)
{
    OpenLobby();
    Play("tap TournamentLobby/joinButton[0]\nwait 1");
    if (IsOpen("PromptQuestionOverlay"))
        Play("tap \"Yes\"");
    Enter();
    // Slides the panel with the clock away before the time runs out.
    Play("tap SlotsHUD/m_btnHide\nwait 1");
    // Most of the time passes while the player is away, and the second after each absence lets the
    // game notice it.
    for (int minutes = 0; minutes < 30 && !IsOpen("PromptOverlay"); ++minutes)
        Play("away 60\nwait 1");
    ASSERT_TRUE(IsOpen("PromptOverlay"));
    EXPECT_EQ(TextOf("PromptOverlay/m_txtTitle"), "Out of Time");
    EXPECT_TRUE(Requests("/slots/").empty()) << "no spin had to find out";

    Play("tap PromptOverlay/m_btnOkay\nsettle");
    EXPECT_TRUE(IsOpen("TournamentLobby"));
    // The prompt must not come up a second time once the lobby is back.
    EXPECT_FALSE(IsOpen("PromptOverlay"));
}

// Auto-spin may be running as the clock runs out: it stops there, and the tournament is submitted once, not again
// for the spin that the server would refuse.
TEST_F(TournamentTest, ItRunsOutOfTimeDuringAutoSpinOnce)
{
    OpenLobby();
    Play("tap TournamentLobby/joinButton[0]\nwait 1");
    if (IsOpen("PromptQuestionOverlay"))
        Play("tap \"Yes\"");
    Enter();
    // The texts have a fixed width with leading zeros, so comparing them as strings orders them by
    // time. Steps of 30 seconds lead down to the last minute, and steps of 2 then stop close below
    // 12 seconds without passing the end.
    while (TextOf("SlotsHUD/m_timerText") > "00:01:00")
        Advance(30s);
    while (TextOf("SlotsHUD/m_timerText") > "00:00:12")
        Advance(2s);
    // Holding the button starts auto-spin, which has the remaining seconds to send several spins.
    Play("hold SlotsHUD/m_spinButton 1.7\nuntil PromptOverlay");
    EXPECT_EQ(TextOf("PromptOverlay/m_txtTitle"), "Out of Time");
    const std::size_t spins = Requests("/slots/").size();
    // More than one spin from a single hold shows that auto-spin was really running when the time
    // ended.
    ASSERT_GT(spins, 1U);
    Advance(20s);
    EXPECT_EQ(Requests("/slots/").size(), spins) << "no spin goes on under the prompt";

    // The journal has a line for each event, so a second submission would make the sum 2.
    int submitted = 0;
    for (const engine::Json& event : Journal("analytics.jsonl"))
        submitted += event.value("name", "") == "zadarezidevu_slots_tournament_submit" ? 1 : 0;
    EXPECT_EQ(submitted, 1);
    Play("tap PromptOverlay/m_btnOkay\nsettle\nuntil TournamentLobby/joinButton");
    EXPECT_EQ(Profile::GetOnTournament(), 0);
}

// Vozida Reda, opened from the machine's menu, stands over it when the clock runs out, and the answer leaves both,
// also from the middle of decorating a room.
TEST_F(TournamentTest, ItRunsOutOfTimeInVozidaRedaOpenedFromTheMachine)
{
    OpenLobby();
    // The first pass lets the overlay stand idle and the second is in the middle of decorating.
    // Each joins from the lobby anew, so the first must have left nothing open behind it.
    for (const char* inVozidaReda : {"settle", "tap \"DECORATE\"\nwait 2"}) {
        SCOPED_TRACE(inVozidaReda);
        Play("tap TournamentLobby/joinButton[0]\nwait 1");
        if (IsOpen("PromptQuestionOverlay"))
            Play("tap \"Yes\"");
        Enter();
        Play(std::string("tap TopBarHUD/m_backMenuButton\ntap TopBarHUD/m_mansionButton\nuntil "
                         "DesignHomeOverlay\n") +
             inVozidaReda);
        for (int minutes = 0; minutes < 30 && !IsOpen("PromptOverlay"); ++minutes)
            Advance(1min);
        ASSERT_EQ(TextOf("PromptOverlay/m_txtTitle"), "Out of Time");

        Play("tap PromptOverlay/m_btnOkay\nsettle\nuntil TournamentLobby/joinButton");
        // One answer has to close both the overlay and the machine beneath it.
        EXPECT_FALSE(IsOpen("DesignHomeOverlay"));
        EXPECT_FALSE(IsOpen("SlotsHUD"));
        EXPECT_EQ(Profile::GetOnTournament(), 0);
    }
    EXPECT_TRUE(Requests("/slots/").empty()) << "no spin had to find out";
}

/// A screen shape, in pixels.
struct Shape {
    const char* name;
    int width;
    int height;
};

class TournamentPanels : public GameTest, public testing::WithParamInterface<Shape> {
protected:
    /// The left and right edges on the screen, in reference units, of a node drawn at `scale`.
    static std::pair<double, double> Across(std::string_view target, double scale)
    {
        // Takes the screen position as the middle of the node. One of width 200 at 300, drawn at
        // 0.75, reaches from 225 to 375. A target that is not found makes at(0) throw.
        const engine::Node node = drive::Inspector::Find(target).at(0);
        const double half = node.Size().x * scale / 2;
        return {node.ScreenPosition().x - half, node.ScreenPosition().x + half};
    }
};

TEST_P(TournamentPanels, StandReadableBesideTheReelsAndTheirLineMarkers)
{
    Launch({.player = Player::Veteran, .width = GetParam().width, .height = GetParam().height});
    Play("settle\ntap MainMenuOverlay/tournamentButton\nsettle\n" + JOIN +
         "tap TournamentLobby/m_btnPay\ngone TournamentLobby\nsettle\ntap SlotsHUD/infoBtn\nwait 1");
    // The camera's size is half the height it shows, so this is how many reference units one unit
    // of the machine's world takes up. A height of 720 and a size of 360 give 1, and a larger size
    // draws the machine smaller.
    const double world = engine::Camera::ScreenSize().y / (2 * engine::Camera::Size());
    const double left = drive::Inspector::Find("SlotsHUD/leftPanel").at(0).Scale();
    const double right = drive::Inspector::Find("SlotsHUD/rightPanel").at(0).Scale();
    EXPECT_GE(left, 0.75);
    EXPECT_GE(right, 0.75);
    if (engine::Camera::Aspect() >= 16.0 / 9)
        EXPECT_DOUBLE_EQ(world, 1) << "a wide screen has room for the panels beside a machine of full size";

    const auto [frameLeft, frameRight] = Across("SlotsGameController/m_BG", world);
    // The line markers may stick out beyond the frame, so the panel has to end before whichever of
    // the two reaches further left. The right side below mirrors this.
    EXPECT_LE(Across("SlotsHUD/leftPanel", left).second,
              std::min(frameLeft, Across("SlotsGameController/m_lineButtons[0]", world).first));
    EXPECT_GE(Across("SlotsHUD/rightPanel", right).first,
              std::max(frameRight, Across("SlotsGameController/m_lineButtons[1]", world).second));
}

TEST_P(TournamentPanels, LeaveThePickGameOverTheReelsBetweenThem)
{
    Launch({.player = Player::Veteran, .width = GetParam().width, .height = GetParam().height});
    Play("settle\ntap MainMenuOverlay/tournamentButton\nsettle\n" + JOIN +
         "tap TournamentLobby/m_btnPay\ngone TournamentLobby\nsettle\ntap SlotsHUD/infoBtn\nwait 1");
    const auto drawn = [](std::string_view target) {
        return drive::Inspector::DrawnBounds(drive::Inspector::Find(target).at(0));
    };
    // The edges are taken before the spin, while the panels stand beside the machine and the pick
    // game is not yet open.
    const double leftPanelsEdge = drawn("SlotsHUD/leftPanel").right;
    const double rightPanelsEdge = drawn("SlotsHUD/rightPanel").left;
    Sandbox().Run([](sandbox::World& world) { sandbox::slots::ForceSpin(world, BONUS_GAME); });
    Play("tap SlotsHUD/m_spinButton\nuntil MinigameGameOverlay/m_minigameItems\nwait 1");
    // Touching a panel's edge is allowed, covering it is not.
    EXPECT_GE(drawn("MinigameGameOverlay/m_panel").left, leftPanelsEdge);
    EXPECT_LE(drawn("MinigameGameOverlay/m_panel").right, rightPanelsEdge);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TournamentPanels,
                         testing::Values(Shape{"FourToThree", 1024, 768}, Shape{"SixteenToNine", 1280, 720},
                                         Shape{"TwentyToNine", 1600, 720}),
                         [](const auto& each) { return std::string(each.param.name); });

} // namespace game
