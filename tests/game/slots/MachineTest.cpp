/*
 * Plays whole journeys on the slot machines: a screen is forced on the sandbox server, the spin is
 * tapped, and the script waits for what the player should see. Most journeys end by letting the
 * game settle and comparing its balances with the sandbox's, so a wrong amount on either side
 * shows. The first tests take one kind of machine each; the later ones cover the turning reels,
 * failed or abandoned spins, bets and tournaments, and what level-ups bring. Counts of spin
 * requests serve as the clock for free and automatic spins.
 */
#include "support/MachineTest.h"

#include "game/backend/api/Api.h"
#include "game/competitions/tournaments/TournamentHUD.h"
#include "game/framework/Profile.h"
#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/lobby/machines/MachineEntry.h"
#include "game/player/briefcases/MysteryGiftUnlockPopupOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/features/FeaturePools.h"
#include "game/slots/reels/SlotsWheelSpin.h"

namespace game {
namespace {

using engine::Json;
using testing::HasSubstr;

// Adds to the machine fixture what these tests share: amounts read from the sandbox, checks of the
// pays on show, and a way to wait for a reply.
class Slots : public MachineTest {
protected:
    static std::uint64_t Coins() { return PlayerDataManager::Instance()->Coins(); }

    // Run hands the sandbox's world to its callback, so the amount is carried out through the
    // capture. These are the server's own figures for the spin, to hold against what the game
    // shows.
    std::int64_t LastSpin(const char* key)
    {
        std::int64_t amount = 0;
        Sandbox().Run([&](sandbox::World& world) { amount = sandbox::slots::LastSpin(world).at(key); });
        return amount;
    }

    // A line's amount is counted per unit of the bet, so it is multiplied by the bet value before
    // it is summed: lines of 5 and 10 at a bet value of 100 make 1,500.
    void ExpectShownPaysAreTheLineWin()
    {
        std::int64_t shown = 0;
        for (const auto& win : Machine().WinningLines())
            shown += win.amount * static_cast<std::int64_t>(Hud().BetValue());
        // A spin without lines would compare 0 with 0 and prove nothing.
        EXPECT_GT(shown, 0);
        EXPECT_EQ(shown, LastSpin("lineWin"));
    }

    // The balances can be compared only once the spin has played out, so the game settles first.
    void SettleAndCompare()
    {
        Play("settle");
        ExpectBalancesMatchSandbox();
        EXPECT_FALSE(Machine().IsInBonusOverlay());
    }

    // Lets the game run on until the reply is there, then takes it as a coroutine would. The test
    // itself is a plain function and cannot use co_await.
    template <class Model>
    Api::Reply<Model> Await(engine::Future<Api::Reply<Model>> reply)
    {
        Game().WaitUntil([&] { return reply.await_ready(); }, "the reply");
        return reply.await_resume();
    }
};

// One journey for each kind

TEST_F(Slots, ProgressiveMachineWinsAPrizeThatIsClaimedOnItsPage)
{
    LaunchToMachine(1);
    // Three prizes for the three ways out of the claim: putting it off, going back from the page,
    // and claiming it. Each must leave the balances equal.
    Spin(PRIZE);
    Play(R"(until "Won a prize!"
            tap "CLAIM NOW"
            tap "NOT NOW"
            expect "Claim Prize Canceled")");
    SettleAndCompare();

    Spin(PRIZE);
    Play("tap \"CLAIM NOW\"\nuntil \"CLAIM PRIZE\"\nback\ngone WebViewSheet");
    SettleAndCompare();

    Spin(PRIZE);
    Play(R"(tap "CLAIM NOW"
            tap "CLAIM PRIZE"
            until "Your prize is now pending.")");
    SettleAndCompare();
}

TEST_F(Slots, CumulativeMachinePaysThePotThatItsBarShows)
{
    LaunchToMachine(2);
    // One group for each reel and one letter for each row, so the last three reels are full of
    // kings.
    constexpr const char* NINE_KINGS = "D7S LPA KKK KKK KKK";
    for (const char* progress : {"9/20", "18/20"}) {
        Spin(NINE_KINGS);
        Play("settle");
        EXPECT_EQ(TextOf("CumulativeOverlay/m_progressText"), progress);
    }
    // The third spin brings the count to 27, past the 20 that the pot needs, and all 27 are paid.
    // Multiplying first keeps the fraction: a total bet of 1,000 gives 6,750, while 27 / 4 on its
    // own would be cut to 6.
    const std::uint64_t pot = Hud().TotalBet() * 27 / 4;
    Spin(NINE_KINGS);
    // The chest is made only as the pot is won, and shows whole in that frame.
    Play(fmt::format("until \"{}\"\nuntil CumulativeOverlay/m_chestAnimation\nexpect \"POT WON!\"",
                     Tools::ConvertChips(pot)));
    SettleAndCompare();
    EXPECT_EQ(LastSpin("featureWin"), pot);
    // The seven kings beyond 20 are not carried over to the next pot.
    EXPECT_EQ(TextOf("CumulativeOverlay/m_progressText"), "0/20");
}

TEST_F(Slots, ExpandedWildsCoverTheirReelAndAreGoneAfterTheNextSpin)
{
    LaunchToMachine(3);
    Spin("DJS WWW WJT D7W LWA");
    SettleAndCompare();
    ExpectShownPaysAreTheLineWin();
    // Writes one character for each reel: the index of the first cell of height 3 among the cells
    // at the head of the wheel, or a dash where there is none.
    const auto tallCells = [] {
        std::string found;
        for (const SlotsWheelSpin* reel : Machine().Reels()) {
            const auto head = std::span(reel->ReelWheel()->Cells()).first(SlotsWheel::HEAD_CELLS);
            const auto tall = std::ranges::find(head, 3, &SlotsCell::Height);
            found += tall == head.end() ? "-" : std::to_string(tall - head.begin());
        }
        return found;
    };
    // The middle three reels have their tall cell at 2, 0 and 4. The last reel has none, although
    // a wild stands in it.
    EXPECT_EQ(tallCells(), "-204-");
    Spin(LOSS);
    Play("settle");
    EXPECT_EQ(tallCells(), "-----");
}

TEST_F(Slots, WildConverterPaysTheLinesOfItsConvertedReels)
{
    LaunchToMachine(4);
    // The wild stands in the third reel, behind jacks in the first two.
    Spin("JJJ JJA QWT D7S LPA");
    SettleAndCompare();
    ExpectShownPaysAreTheLineWin();
    EXPECT_EQ(TimesPlayed("sfx_slots_converter"), 1);
}

TEST_F(Slots, WildMultiplierDoublesTheLinesWithAWild)
{
    LaunchToMachine(5);
    Spin("DJS LWA QJT D7S LPA");
    SettleAndCompare();
    ExpectShownPaysAreTheLineWin();
    // The lines on show and the sandbox's line win both hold the pay before doubling; the total on
    // the HUD holds it doubled.
    EXPECT_EQ(TextOf("SlotsHUD/m_totalWinLabel"), Tools::ConvertChips(2 * LastSpin("lineWin")));
}

TEST_F(Slots, StickyWildsStayThroughTheFreeSpinsWhichCostNothing)
{
    LaunchToMachine(6);
    // The border has its picture only while it shows.
    const engine::Node border = Machine().Root().FindChild("m_freeSpinAnimation");
    const std::string picture = UnpackedThemeStorage::Instance()->freeSpinBorder.Url();
    ASSERT_FALSE(picture.empty());
    EXPECT_FALSE(border.IsActive());
    EXPECT_EQ(border.GetText("source"), "");
    Spin(FREE_SPINS);
    // One screen for each of the five free spins. Wilds fall in the fourth reel on the first and
    // in the fifth reel on the third.
    Force({"D7S LPA QJT DWS LPA", LOSS, "D7S LPA QJT D7S WPA", LOSS, LOSS});
    Play("until AdditionalSpinOverlay\nexpect AdditionalSpinOverlay/m_countText 5");
    EXPECT_TRUE(border.IsActive());
    EXPECT_EQ(border.GetText("source"), picture);
    // Read when the paid spin has already taken its bet, so any later change would come from the
    // free spins.
    const std::uint64_t coins = Coins();
    // Six requests are the paid spin and its five free ones.
    Game().WaitUntil([&] { return Requests(SPIN).size() == 6; }, "the last free spin");
    // One marker for each of the two wilds that have stuck.
    EXPECT_EQ(Machine().Pool()->InUse().size(), 2);
    SettleAndCompare();
    EXPECT_EQ(Coins(), coins);
    // The last screens forced no wild here, so this one was kept from the first free spin.
    EXPECT_EQ(Machine().Reels()[3]->Cell(SlotsWheel::MIDDLE_CELL)->Symbol(), SlotSymbol::Wild);
    EXPECT_FALSE(border.IsActive());
    EXPECT_EQ(border.GetText("source"), "");

    // The next paid spin must clear the wilds.
    Spin(LOSS);
    SettleAndCompare();
    EXPECT_FALSE(Machine().Reels()[3]->HasWild());
}

TEST_F(Slots, StickyWildsOfFreeSpinsThatTheMachineBringsBackStayStuck)
{
    LaunchToMachine(6);
    Spin(FREE_SPINS);
    Force({"D7S LPA QJT DWS LPA"});
    // The request count alone tells that the free spin was sent; the reels must have stopped as
    // well before the machine is closed.
    Game().WaitUntil([&] { return Requests(SPIN).size() == 2 && Machine().DoneSpinning(); }, "the first free spin");
    CloseMachine();
    Play("settle");
    Enter(6);

    // One of the five free spins was played before leaving, so four remain.
    Force({LOSS, LOSS, LOSS, LOSS});
    Play("tap SlotsHUD/m_spinButton");
    // The wild of the first free spin is stuck by now, and its marker turns with the reels of the next.
    Game().WaitUntil([&] { return Requests(SPIN).size() == 4; }, "the next free spin");
    EXPECT_EQ(Machine().Pool()->InUse().size(), 1);
    SettleAndCompare();
}

TEST_F(Slots, NormalMachinePlaysTheBonusGameAndABigWin)
{
    LaunchToMachine(7);
    // The bonus scene's picture is there only while the scene shows.
    const engine::Image scene = Machine().Root().Child("m_minigameBG");
    EXPECT_FALSE(scene.GetSprite());
    const std::uint64_t before = Coins();
    Spin(BONUS_GAME);
    Play("until MinigameGameOverlay");
    EXPECT_TRUE(scene.IsActive());
    EXPECT_EQ(scene.GetSprite(), UnpackedThemeStorage::Instance()->minigameBackground);
    // The third pick ends the game and brings the result.
    Play(R"(tap MinigameGameOverlay/m_minigameItems[0]
            tap MinigameGameOverlay/m_minigameItems[4]
            tap MinigameGameOverlay/m_minigameItems[9]
            until ResultOverlay)");
    EXPECT_THAT(TextOf("ResultOverlay/m_messageText"),
                HasSubstr(Tools::ConvertChips(LastSpin("bonusWin")) + " Coins!"));
    SettleAndCompare();
    // The bet is paid once and the bonus win is added once; the picks themselves cost nothing.
    EXPECT_EQ(Coins(), before - Hud().TotalBet() + LastSpin("bonusWin"));
    EXPECT_FALSE(scene.IsActive());
    EXPECT_FALSE(scene.GetSprite());

    Spin(BIG_WIN);
    // The big win screen is left untouched here and must go by itself.
    Play("until BigWinOverlay\ngone BigWinOverlay");
    SettleAndCompare();
    ExpectShownPaysAreTheLineWin();
}

TEST_F(Slots, TheBonusScreensAndWhatTheyCoverComeOutAsPaintedWhole)
{
    // The machine of the journey above, since its bonus game has the screens to look at.
    LaunchToMachine(7);
    Spin(BONUS_GAME);
    Play("until MinigameOverlay");
    // The intro turns its rays over the machine's backdrop, and fades out over the bonus game's background.
    EXPECT_THAT(SpoiltWhilePaintedInParts(
                    {{"the backdrop's left", QRect(0, 80, 200, 520)}, {"its right", QRect(1080, 80, 200, 520)}}, 2.6s),
                testing::IsEmpty());
    Play(R"(until MinigameGameOverlay
            tap MinigameGameOverlay/m_minigameItems[0]
            tap MinigameGameOverlay/m_minigameItems[4]
            tap MinigameGameOverlay/m_minigameItems[9]
            until ResultOverlay)");
    // The result's stars, repainted one by one; they reach past the coins by half their size.
    const QRect coins = PixelsOf(drive::Inspector::Find("ResultOverlay/m_coins").at(0)).adjusted(-24, -24, 24, 24);
    // The check returns the names of the areas that came out wrong, so a failure tells which one
    // it was.
    EXPECT_THAT(SpoiltWhilePaintedInParts({{"the coins and their sparkles", coins}}, 2s), testing::IsEmpty());
}

// The reels

/// The picture of each cell in the window, sharp or not, by its height on the screen. Wilds have none.
std::map<double, std::string> PicturesOf(const SlotsWheelSpin& reel)
{
    // The height is the key, so the cells come out in their order on the screen, whatever their
    // order on the wheel.
    std::map<double, std::string> pictures;
    for (const SlotsCell* cell : reel.ReelWheel()->Cells()) {
        // A reel changes between the sharp and the blurred picture of a symbol as it turns. With
        // the suffix removed both count as the same picture.
        const std::string url = engine::Strings::Replace(cell->BaseSpriteRenderer().GetSprite().Url(), "_blurred", "");
        if (cell->IsActive())
            pictures[cell->Root().ScreenPosition().y] = cell->ShowsWildIcon() ? "" : url;
    }
    return pictures;
}

TEST_F(Slots, NoPictureJumpsInTheWindowAndTheReelsStopInOrder)
{
    // The farthest that a cell may move between two frames. It is also the reach of the search for
    // the cell's earlier place.
    constexpr double LONGEST_STEP = 80;
    LaunchToMachine();
    for (const char* screen : {LOSS, "B7S LBA QWT D7S LPA", SMALL_WIN}) {
        std::array<std::map<double, std::string>, REEL_COUNT> before;
        std::string stopped;
        Spin(screen);
        while (stopped.size() < REEL_COUNT) {
            for (int index = 0; index < REEL_COUNT; ++index) {
                const SlotsWheelSpin& reel = *Machine().Reels()[index];
                const auto now = PicturesOf(reel);
                // The loop below steps in from both ends of the map, which would be invalid on an
                // empty one.
                ASSERT_GE(now.size(), ROW_COUNT);
                // The cells at the edges may have just come in.
                for (auto cell = std::next(now.begin()); !before[index].empty() && cell != std::prev(now.end());
                     ++cell) {
                    // Finds where the cell was a frame ago. For a cell now at 360 it takes the
                    // first earlier one from 280 up, which must lie below 440 and have the same
                    // picture.
                    const auto earlier = before[index].lower_bound(cell->first - LONGEST_STEP);
                    ASSERT_TRUE(earlier != before[index].end() && earlier->first < cell->first + LONGEST_STEP);
                    ASSERT_EQ(earlier->second, cell->second);
                }
                before[index] = now;
                // A reel is written down once, when it is first seen at rest, so "12345" means
                // that none stopped before its left neighbour. Two that stop in the same frame
                // count as in order.
                if (const char name = static_cast<char>('1' + index);
                    reel.DoneSpinning() && stopped.find(name) == std::string::npos)
                    stopped += name;
            }
            // A single frame at a time, since the comparison allows for no more than one short
            // step.
            Game().Step();
        }
        EXPECT_EQ(stopped, "12345");
        Play("settle");
    }
}

// Failures

TEST_F(Slots, AFailedSpinGivesTheBetBack)
{
    LaunchToMachine(2);
    // A reply that the machine accepts. Each patch below spoils one thing in it, so a failure can
    // come from nothing else.
    const Json good = Json::parse(
        R"({"status": true, "cumulativeData": {}, "coins": 5, "wheelList": [["A","A","A"],["Q","Q","Q"],["J","J","J"],["A","A","A"],["A","A","A"]]})");
    const std::uint64_t before = Coins();
    // The bet leaves the balance when the spin starts, so the same coins after the failure mean
    // that it came back.
    const auto expectFailure = [&] {
        Play("tap SlotsHUD/m_spinButton\nuntil \"SPIN FAILED\"\nsettle");
        EXPECT_EQ(Coins(), before);
    };
    for (const char* patch :
         {R"({"status": false})", R"({"wheelList": [["A","A","A"]]})",
          R"({"wheelList": [["A"],["A"],["A"],["A"],["A"]]})",
          R"({"wheelList": [["A","A","A"],["Q","Q","Q"],["J","J","J"],["A","A","A"],["A","A","Pear"]]})",
          R"({"cumulativeData": null})", R"({"coins": -1})", R"({"coins": "many"})"}) {
        SCOPED_TRACE(patch);
        Json data = good;
        // A merge patch replaces lists whole and removes a key whose patch is null. The cumulative
        // case therefore tests a reply without that data.
        data.merge_patch(Json::parse(patch));
        Answer(SPIN, Json{{"status", true}, {"data", data}}.dump());
        expectFailure();
    }
    // The same must hold when no reply arrives, whether the connection is refused or hangs.
    for (const auto kind : {engine::WireFault::Kind::Refuse, engine::WireFault::Kind::Stall}) {
        Spoil(SPIN, {kind});
        expectFailure();
    }
    // After all the failures the machine must still play an ordinary spin.
    Spin(SMALL_WIN);
    SettleAndCompare();
}

TEST_F(Slots, ADefinitionThatCannotBePlayedFailsTheOpening)
{
    LaunchToLobby();
    // The reply is well-formed JSON with a good status, but its five paylines hold no places.
    Answer("slots?", R"({"status": true, "data": {"m_paylines": [[], [], [], [], []]}})");
    Enter(1);
    EXPECT_TRUE(Shows("\"SLOT LOADING FAILED\""));
}

TEST_F(Slots, LeavingInTheMiddleOfASpinOrABonusLosesNothing)
{
    LaunchToMachine(1);
    // The free spins come last because the checks after the loop need the machine to bring them
    // back.
    for (const auto& [screen, moment] : {std::pair{BIG_WIN, "wait 0.6"},
                                         {BONUS_GAME, "tap MinigameGameOverlay/m_minigameItems[0]"},
                                         {FREE_SPINS, "until AdditionalSpinOverlay"}}) {
        SCOPED_TRACE(moment);
        Spin(screen);
        Play(moment);
        CloseMachine();
        SettleAndCompare();
        EXPECT_FALSE(IsOpen("SlotsHUD") || IsOpen("MinigameGameOverlay") || IsOpen("AdditionalSpinOverlay"));
        Enter(1);
    }

    EXPECT_EQ(TextOf("SlotsHUD/m_freeSpinLabel"), "5");
    // Free spins are played at the bet that won them, so it cannot be changed while they last.
    EXPECT_FALSE(engine::Button(Hud().Root().Child("m_addBetButton")).IsInteractable());
    const std::uint64_t coins = Coins();
    // Four losses here and the one from Spin make up the five free spins.
    Force({LOSS, LOSS, LOSS, LOSS});
    Spin(LOSS);
    SettleAndCompare();
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(Shows("SlotsHUD/m_freeSpin"));
}

// Leaving before the reply ended the request, often before it had gone out, and the bet stayed taken on screen. Leaving
// before the rest of the result, a level-up never showed.
TEST_F(Slots, ALinkThatLeadsOutOfASpinWaitsUntilItHasPlayedOut)
{
    LaunchToMachine();
    for (const std::string ending :
         {"", "until \"SPIN FAILED\"", "until LevelUpOverlay\ntap LevelUpOverlay/m_collectBtn"}) {
        SCOPED_TRACE(ending);
        const std::size_t spins = Requests(SPIN).size();
        // The ending decides how the spin is prepared: a fault on the wire for the failure, a
        // single missing point of experience for the level-up.
        if (ending.starts_with("until \"SPIN"))
            Spoil(SPIN, {});
        if (ending.ends_with("m_collectBtn"))
            EditAccount([](sandbox::World&, sandbox::Player& player) { player.expNextLevel = player.exp + 1; });
        Spin(LOSS);
        Play("link openslots\n" + ending + "\nsettle");
        // Exactly one more request: the link neither kept the spin from going out nor let another
        // follow.
        EXPECT_EQ(Requests(SPIN).size(), spins + 1);
        EXPECT_FALSE(IsOpen("SlotsHUD") || IsOpen("LevelUpOverlay"));
        SettleAndCompare();
        // The link has led out of the machine, so the next case has to enter it again.
        Enter(Theme::ZadarezIdevu.Chapter());
    }
}

// The frame goes round the reels while free spins are to come. The pick game covers it, and it stayed away after the
// game until the reels of the next free spin had stopped; free spins that the machine brought back from an earlier
// visit showed their count without it until the first of them had stopped.
TEST_F(Slots, TheFreeSpinFrameShowsWhileFreeSpinsAreToCome)
{
    LaunchToMachine(7);
    // The machine is made anew at each entry.
    const auto border = [] { return Machine().Root().FindChild("m_freeSpinAnimation"); };
    const std::string picture = UnpackedThemeStorage::Instance()->freeSpinBorder.Url();
    const auto expectFrame = [&](const char* count) {
        EXPECT_TRUE(border().IsActive());
        EXPECT_EQ(border().GetText("source"), picture);
        EXPECT_EQ(TextOf("SlotsHUD/m_freeSpinLabel"), count);
    };
    Spin(FREE_SPINS);
    // The first free spin wins a bonus game, and the other four lose.
    Force({BONUS_GAME, LOSS, LOSS, LOSS, LOSS});
    Play(R"(until MinigameGameOverlay
            tap MinigameGameOverlay/m_minigameItems[0]
            tap MinigameGameOverlay/m_minigameItems[1]
            tap MinigameGameOverlay/m_minigameItems[2]
            until ResultOverlay)");
    EXPECT_FALSE(border().IsActive());
    // The next free spin is on its way.
    Game().WaitUntil([&] { return Requests(SPIN).size() == 3; }, "the free spin after the game");
    // The bonus game used up one of five, and the spin now turning is still counted.
    expectFrame("4");

    Game().WaitUntil([&] { return Requests(SPIN).size() == 3 && Machine().DoneSpinning(); }, "that free spin");
    CloseMachine();
    Play("settle");
    Enter(7);
    // That spin has ended, so the count has gone from 4 to 3 and must survive leaving and
    // entering.
    expectFrame("3");
    Play("tap SlotsHUD/m_spinButton");
    SettleAndCompare();
    EXPECT_FALSE(border().IsActive());
    // One paid spin and five free ones over both visits: none was lost or played twice.
    EXPECT_EQ(Requests(SPIN).size(), 6);
}

// The server plays them for nothing, at the bet that won them, which the texts of their bonus games name.
TEST_F(Slots, FreeSpinsThatTheMachineBringsBackWaitAtTheirBetThroughAFailedSpinAndCostNothing)
{
    LaunchToMachine(1);
    Spin(FREE_SPINS);
    Play("until AdditionalSpinOverlay");
    CloseMachine();
    Play("settle");
    // Too few coins for their bet.
    constexpr std::uint64_t COINS = 100;
    EditAccount([](sandbox::World&, sandbox::Player& player) { player.coins = COINS; });
    // The account on the server was changed above; the game holds its own balance, which has to be
    // set to match.
    PlayerDataManager::Instance()->SetCoins(COINS);
    Enter(1);
    // The bet that won the free spins, kept to find it again in the text of the bonus result.
    const std::string bet = TextOf("SlotsHUD/m_totalBetLabel");

    // A spin that fails must not use up a free spin, so the count is still 5 afterwards.
    Spoil(SPIN, {});
    Play("tap SlotsHUD/m_spinButton");
    // They stay in sight while the first of them spins.
    EXPECT_EQ(TextOf("SlotsHUD/m_freeSpinLabel"), "5");
    Play("until \"SPIN FAILED\"\nsettle");
    EXPECT_EQ(Coins(), COINS);
    EXPECT_EQ(TextOf("SlotsHUD/m_freeSpinLabel"), "5");
    EXPECT_TRUE(Shows("SlotsHUD/m_freeSpin"));
    for (const char* button : {"m_addBetButton", "m_lessBetButton", "m_maxBetButton"})
        EXPECT_FALSE(engine::Button(Hud().Root().Child(button)).IsInteractable()) << button;

    Force({BONUS_GAME, LOSS, LOSS, LOSS, LOSS});
    Play("tap SlotsHUD/m_spinButton");
    // Read right after the tap, when a paid spin would have taken its bet.
    EXPECT_EQ(Coins(), COINS);
    EXPECT_EQ(TextOf("SlotsHUD/m_freeSpinLabel"), "5");
    Play(R"(until MinigameGameOverlay
            tap MinigameGameOverlay/m_minigameItems[0]
            tap MinigameGameOverlay/m_minigameItems[1]
            tap MinigameGameOverlay/m_minigameItems[2]
            until ResultOverlay)");
    EXPECT_THAT(TextOf("ResultOverlay/m_messageText"), HasSubstr("Bet of " + bet + " times"));
    SettleAndCompare();
    EXPECT_FALSE(Shows("SlotsHUD/m_freeSpin"));
}

TEST_F(Slots, ABonusWithoutItsGameEndsAtOnce)
{
    LaunchToMachine();
    // In the first case the reply has no bonus data at all; in the second it has a prize but no
    // game to pick it from. Both must go straight to the result.
    for (const int prize : {0, 777}) {
        Json data = Json::parse(
            R"({"status": true, "coins": 90000000, "wheelList": [["Bonus","A","A"],["Bonus","Q","Q"],["Bonus","J","J"],["A","A","A"],["A","A","A"]]})");
        if (prize > 0)
            data["minigameData"]["prizeValue"] = prize;
        Answer(SPIN, Json{{"status", true}, {"data", data}}.dump());
        Play("tap SlotsHUD/m_spinButton\nuntil ResultOverlay\nsettle");
        EXPECT_EQ(TextOf("SlotsHUD/m_totalWinLabel"), std::to_string(prize));
    }
}

TEST_F(Slots, TheSandboxRefusesBetsThatAreNotOnTheTableOrNotCovered)
{
    LaunchToLobby();
    EditAccount([](sandbox::World&, sandbox::Player& player) { player.coins = 2'000; });
    // Each path names the bet, the machine and the bet category. The locked machine is asked for a
    // bet that 2,000 coins do not cover either, so the lock must be checked before the coins.
    for (const auto& [path, code] : {std::pair{"1001/Machine01/M01-0", "SLOTS_INVALID_BET"},
                                     {"-1000/Machine01/M01-0", "SLOTS_INVALID_BET"},
                                     {"1000/Machine01/M01-1", "SLOTS_INVALID_BET"},
                                     {"2500/Machine01/M01-0", "SLOTS_PLAYER_NO_COINS"},
                                     {"5000000/Machine02/M02-2", "SLOTS_LOCKED"},
                                     {"1000/Machine99/M01-0", "SLOTS_UNKNOWN_MACHINE"}}) {
        EXPECT_EQ(Await(Api::Post(fmt::format("slots/{}/{}", Api::PlayerId(), path))).json["data"]["errorCode"], code);
    }
    // No refused bet may take coins.
    EXPECT_EQ(Account().coins, 2'000);
}

// Betting

TEST_F(Slots, AutoSpinRunsUntilItIsStoppedOrTheCoinsRunOut)
{
    LaunchToMachine();
    // Losses add no coins, which the exact balance at the end depends on.
    Force({LOSS, LOSS, LOSS, LOSS});
    Play("hold SlotsHUD/m_spinButton 1.7");
    Game().WaitUntil([&] { return Requests(SPIN).size() == 2 && Machine().DoneSpinning(); }, "two spins");
    Play("tap SlotsHUD/m_stopButton\nsettle");
    // Two spins were seen before the tap on stop, and no third may have followed it.
    EXPECT_EQ(Requests(SPIN).size(), 2);

    // Enough for exactly two more spins: the requests go from 2 to 4, the balance ends at 0, and
    // the shop opens in place of a fifth.
    EditAccount([](sandbox::World&, sandbox::Player& player) { player.coins = 2 * Hud().TotalBet(); });
    Play("hold SlotsHUD/m_spinButton 1.7\nuntil ShopOverlay");
    EXPECT_EQ(Requests(SPIN).size(), 4);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(Slots, ATournamentPlaysFromItsOwnBalance)
{
    LaunchToLobby();
    const auto tournament =
        Await(Api::Get<ActiveTournamentsResponseModel>("tournaments/list/", "type=active"))->data.at(0);
    ASSERT_TRUE(Await(Api::Post(fmt::format("tournaments/buyin/{}/{}", tournament.tournamentId, Api::PlayerId()))));
    // With no coins of the player's own, a bet can be covered only by the tournament's balance.
    PlayerDataManager::Instance()->SetCoins(0);
    Enter(Theme::FromString(tournament.stelId).Chapter(), tournament);

    // The tournament's row ends in filler.
    Hud().SetBet(0);
    // From the lowest bet, one step down goes round to the highest real one, 50K, and one step up
    // returns to 1K. The filler must not show in either direction.
    Play("tap SlotsHUD/m_lessBetButton\nexpect SlotsHUD/m_totalBetLabel 50K\ntap SlotsHUD/m_addBetButton\nexpect "
         "SlotsHUD/m_totalBetLabel 1K");

    const std::uint64_t balance = Hud().Balance();
    Spoil(SPIN, {});
    // Holding the button starts automatic spins, and the failure of the first must end them with
    // its bet returned.
    Play("hold SlotsHUD/m_spinButton 1.7\nuntil \"SPIN FAILED\"\nsettle");
    EXPECT_EQ(Hud().Balance(), balance);
    Spin(SMALL_WIN);
    Play("settle");
    // The bet is the 1K chosen above.
    EXPECT_EQ(Hud().Balance(), balance - 1'000 + LastSpin("lineWin"));
    EXPECT_EQ(Coins(), 0);

    CloseMachine();
    Profile::SetOnTournament(0);
    // The test had emptied the balance in the game alone, so it is restored from the account
    // before the two are compared.
    PlayerDataManager::Instance()->SetCoins(Account().coins);
    Play("settle");
    // The tournament's bet category is still set when an ordinary machine opens. The request must
    // name the machine's own first category instead.
    Profile::SetBetCategory(TOURNAMENT_BET_CATEGORY);
    Enter(1);
    Spin(LOSS);
    SettleAndCompare();
    EXPECT_THAT(Requests(SPIN).back().url, testing::EndsWith("/M01-0"));
}

// Levels

TEST_F(Slots, ANewPlayerReachesLevelTwoAtTheThirdSpinAndFiveInAboutTenMinutes)
{
    Launch();
    // The first three spins are played while the new game settles, without a tap from this test.
    Play("settle");
    EXPECT_EQ(Account().spins, 3);
    EXPECT_EQ(Account().level, 2);

    Enter(Theme::ZadarezIdevu.Chapter());
    const engine::Button spin = Hud().Root().Child("m_spinButton");
    // The limit of 20 minutes ends the loop if the player gets stuck, and the time check below
    // then fails.
    while (PlayerDataManager::Instance()->Level() < 5 && engine::Time::RealNow() < 20min) {
        // Popups are answered first, and a spin is tapped only when the button takes it and no
        // bonus is open.
        if (!Game().AnswerPopup() && spin.IsInteractable() && !Machine().IsInBonusOverlay())
            Hud().OnClickSpin();
        Advance(2s);
    }
    // Between 7 and 13 minutes will do.
    EXPECT_NEAR(engine::Time::RealNow() / 1min, 10, 3);
}

TEST_F(Slots, DoubledBigWinsAndLevelUpsSurviveTheSpinsBalance)
{
    LaunchToMachine();
    // One point short of the next level, so the same spin brings both the big win and the
    // level-up.
    EditAccount([](sandbox::World&, sandbox::Player& player) { player.expNextLevel = player.exp + 1; });
    const std::uint64_t before = Coins();
    Spin(BIG_WIN);
    Play("tap BigWinOverlay/m_doubleReward\ntap AdvertSheet/done\nuntil BigWinOverlay/m_x2\ntap "
         "BigWinOverlay/m_collect");
    EXPECT_EQ(TextOf("SlotsHUD/m_totalWinLabel"), Tools::ConvertChips(2 * LastSpin("lineWin")));
    Play("until LevelUpOverlay\nexpect LevelUpOverlay/m_levelText 31\nexpect LevelUpOverlay/m_prizeText 340K");
    Play("tap LevelUpOverlay/m_newAdButton\ntap AdvertSheet/done\ngone LevelUpOverlay/m_newAdButton");
    SettleAndCompare();
    // Each advert doubles its own prize: the line win counts twice, and so do the 340,000 coins of
    // the level-up.
    EXPECT_EQ(Coins(), before - Hud().TotalBet() + 2 * LastSpin("lineWin") + 2 * 340'000);
}

// The game may close while the gift's popup shows: the gift is still the player's, and the next level-up brings it.
TEST_F(Slots, AMysteryGiftLeftUnopenedComesWithTheNextLevelUp)
{
    LaunchToMachine();
    EditAccount([](sandbox::World&, sandbox::Player& player) {
        player.level = 32;
        // The gift belongs to level 30, and the next level reached is 33, so it can come only as
        // one left over.
        player.mysteryGifts = {30};
        player.expNextLevel = player.exp + 1;
    });
    Spin(LOSS);
    CollectALevelUpAndItsMysteryGift();
    SettleAndCompare();
    EXPECT_THAT(Account().mysteryGifts, testing::IsEmpty());

    // The gift of level 5 comes at level 53 as the popup names it: gold, whose last prize is millions of coins.
    EditAccount([](sandbox::World&, sandbox::Player& player) {
        player.level = 52;
        player.mysteryGifts = {5};
        player.expNextLevel = player.exp + 1;
    });
    const std::uint64_t before = Account().coins;
    Spin(LOSS);
    Play(R"(tap LevelUpOverlay/m_collectBtn
            tap MysteryGiftUnlockPopupOverlay/m_collectButton
            until "GOLD BRIEFCASE"
            tap GachaOverlay/m_nextButton
            tap GachaOverlay/m_nextButton
            tap GachaOverlay/m_nextButton
            tap GachaOverlay/m_closeButton)");
    SettleAndCompare();
    // The two million is far more than the level-up needs to explain, and leaves room for the bet
    // that the spin took.
    EXPECT_GT(Account().coins, before + 2'000'000);

    // With none left, the next level-up goes on to its booster.
    EditAccount([](sandbox::World&, sandbox::Player& player) { player.expNextLevel = player.exp + 1; });
    Spin(LOSS);
    Play("tap LevelUpOverlay/m_collectBtn\nuntil SpecialOfferOverlay");
    EXPECT_EQ(MysteryGiftUnlockPopupOverlay::Exist(), nullptr);
    SettleAndCompare();
}

TEST_F(Slots, ALevelUpsFreeBoosterIsTheSandboxsTooAndDoublesTheExperienceOfSpins)
{
    LaunchToMachine();
    // Measured on the account in the sandbox, so it tells what the server granted and not what the
    // game shows.
    const auto experienceOfASpin = [this] {
        const std::int64_t before = Account().exp;
        Spin(LOSS);
        Play("settle");
        return Account().exp - before;
    };
    const std::int64_t plain = experienceOfASpin();
    // If a spin gave nothing, twice nothing would pass as doubled.
    ASSERT_GT(plain, 0);

    // Level 34 brings a free experience booster.
    EditAccount([](sandbox::World&, sandbox::Player& player) {
        player.level = 33;
        player.expNextLevel = player.exp + 1;
    });
    Spin(LOSS);
    Play("tap LevelUpOverlay/m_collectBtn\nuntil SpecialOfferOverlay\nsettle");
    const engine::UtcTime shown = PlayerDataManager::Instance()->XPBoosterExpirationDate();
    // The booster lasts an hour, and less than a minute of it may have gone.
    EXPECT_GT(shown, engine::Time::UtcNow() + 59min);
    // The client starts the hour when the player claims it, the sandbox when it granted it a few seconds earlier.
    EXPECT_LT(std::chrono::abs(shown - sandbox::ToTime(Account().boosters.at(sandbox::Player::EXP))), 30s);

    EXPECT_EQ(experienceOfASpin(), 2 * plain);
    // Moves the calendar past the end of the booster, after which a spin must give the plain
    // amount again.
    Game().App().Engine().SkipCalendar(1h);
    EXPECT_EQ(experienceOfASpin(), plain);
}

} // namespace
} // namespace game
