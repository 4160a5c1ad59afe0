/*
 * Drives slot screens and tables through a launched game with scripted taps, and checks them by
 * the texts and balances they leave. The jackpot test feeds a prepared reply to the manager and
 * follows one amount on its overlay, so its loads and its win must stay in their order. The last
 * test needs no game: it works on the probability table and the card deck alone.
 */
#include "engine/platform/Files.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/dormant/jackpots/JackpotOverlays.h"
#include "game/slots/dormant/jackpots/ProgressiveOverlay.h"
#include "game/slots/dormant/screens/SpareOverlays.h"
#include "game/slots/dormant/screens/SpareViews.h"
#include "game/slots/dormant/tables/Deck.h"
#include "game/slots/dormant/tables/MinigameData.h"
#include "game/slots/dormant/tables/TestValues.h"
#include "support/MachineTest.h"

namespace game {
namespace {

using DormantSlots = MachineTest;

TEST_F(DormantSlots, JackpotsLoadGrowAndStartAgainWhenWon)
{
    LaunchToMachine(1);
    ProgressiveJackpotManager::Create();
    ProgressiveJackpotManager& jackpots = *ProgressiveJackpotManager::Instance();
    Answer("fetch_all_jackpot", R"({"items": [
        {"data": "Machine01", "prizeType": "Huge", "betting_category": "Beginner", "currentPrize": 1},
        {"data": "Machine01", "prizeType": "Mega", "betting_category": "Beginner", "currentPrize": 99000000}]})");
    jackpots.LoadAllJackpots();
    Advance(1s);
    // The reply lists two items, but one prize is kept: the Mega one, which the overlay shows as
    // 99,000,000 below.
    EXPECT_EQ(jackpots.GetSlotsPrizes(Theme::Machine01, BettingTier::Beginner).size(), 1);
    jackpots.LoadAllJackpots();
    Advance(61s);
    ProgressiveOverlay::Instance()->Open();
    Play("expect ProgressiveOverlay/m_megaAmountText 99,000,000\nexpect ProgressiveOverlay/m_minorAmountText 100,000");

    // Loading this one machine replaces the 99,000,000 on show. The win then empties the pot to 0,
    // and the load after it brings the 10,000,000 from which the pot starts again.
    jackpots.LoadSlotsJackpot(Theme::Machine01);
    Play("wait 1\nexpect ProgressiveOverlay/m_megaAmountText 10,001,000");
    ProgressiveJackpotManager::WinSlotsJackpot(Theme::Machine01, PrizeType::Mega);
    Play("wait 1\nexpect ProgressiveOverlay/m_megaAmountText 0");
    jackpots.LoadSlotsJackpot(Theme::Machine01);
    Play("wait 1\nexpect ProgressiveOverlay/m_megaAmountText 10,000,000");
}

TEST_F(DormantSlots, TheBannerAnnouncesAWinnerAndTheSpareScreensWork)
{
    LaunchToMachine(1);
    JackpotSideOverlay::Instance()->Open(0);
    Advance(7s);
    JackpotSideOverlay::Instance()->OpenPanel();
    Advance(1s);
    // The winner varies, so the text is matched by its shape. The pattern must cover the whole
    // text.
    EXPECT_THAT(TextOf("JackpotSideOverlay/m_name"), testing::MatchesRegex(".+ won the M.+ Jackpot!"));
    EXPECT_NE(engine::Image(JackpotSideOverlay::Instance()->Root().Child("m_avatarImage")).GetSprite(),
              engine::Sprite::Named("Sprites/cute01"));

    // Opened from minor to mega and closed in the reverse order.
    MinorJackpotOverlay::Instance()->Open();
    MajorJackpotOverlay::Instance()->Open();
    MegaJackpotOverlay::Instance()->Open();
    Play("tap MegaJackpotOverlay/m_btnOkay\ntap MajorJackpotOverlay/m_btnOkay\ntap MinorJackpotOverlay/m_btnOkay\ngone "
         "MinorJackpotOverlay");

    // Counts the callbacks of both overlays, so 2 means that each ran. The first overlay gets a
    // time of 0s and goes without a tap; the second pays its 500 coins once it is confirmed.
    int calls = 0;
    const std::uint64_t coins = PlayerDataManager::Instance()->Coins();
    FreeSpinConfirmOverlay::Instance()->Open([&] { ++calls; }, 0s);
    Play("gone FreeSpinConfirmOverlay");
    GameOverOverlay::Instance()->Open("GAME OVER", 500, [&] { ++calls; });
    Play("tap GameOverOverlay/m_btnOkay\ngone GameOverOverlay");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(PlayerDataManager::Instance()->Coins(), coins + 500);

    WinRateOverlay::Instance()->Open();
    Play("tap WinRateOverlay/m_btnReset\nexpect \"0%\"\ntap WinRateOverlay/m_btnClose");
    // One tap on the next button reaches the page where that button is gone.
    engine::Instantiate<InfoTable>(Canvas::AppRoot())->Open();
    Play("tap InfoTable/m_nextBtn\ngone InfoTable/m_nextBtn\ntap InfoTable/m_btnClose");

    auto* counter = engine::Instantiate<SlotsJackpot>(Hud().Root());
    counter->Init();
    const int count = counter->JackPotValue();
    counter->AddJackpotCount();
    counter->ClaimJackpot();
    // The one that was added must still be counted after the claim and a second Init.
    counter->Init();
    EXPECT_EQ(counter->JackPotValue(), count + 1);
}

TEST_F(DormantSlots, TheProbabilityEditorSavesOnlyInItsOwnFolder)
{
    LaunchToLobby();
    // The second text is not JSON, and the editor must still open and show the first table, with
    // 0.256 rounded to 0.26.
    const auto* editor = engine::Instantiate<TestValues>(
        Canvas::AppRoot(), std::array<std::string, 5>{R"({"probabilities": [0.256]})", "damaged"});
    Play("wait 3\nexpect TestValues/probabilityValuesTxt[0] 0.26");
    // The first name tries to climb out of the Resources folder. Had it worked, odds.txt would lie
    // in the data folder itself, where the check below looks for it.
    for (const char* name : {"../odds", "odds"}) {
        engine::InputField(editor->Root().Child("fileName")).SetText(name);
        Play("tap TestValues/m_btnSaveAs");
    }
    EXPECT_FALSE(engine::Files::Read(engine::Files::DataFolder() / "odds.txt"));
    EXPECT_THAT(engine::Files::Read(engine::Files::DataFolder() / "Resources/odds.txt").value_or(""),
                testing::StartsWith("reel 0\n{\nDiamond:0.26\n"));
}

TEST(DormantTables, DrawAndShuffleAsTheyPromise)
{
    // The table goes through JSON and back first, so the draws test what was read as well as how
    // it is drawn.
    const auto table = ProbabilityTable::JsonDeserialize(
        ProbabilityTable{{{0.5, SlotSymbol::K}, {0.25, SlotSymbol::Q}}}.JsonSerialize());
    // The chances add up in order: K reaches to 0.5 inclusive and Q to 0.75, so 0.6 draws Q. 0.8
    // lies past both and falls to Apple.
    EXPECT_EQ(table.SymbolAt(0.5), SlotSymbol::K);
    EXPECT_EQ(table.SymbolAt(0.6), SlotSymbol::Q);
    EXPECT_EQ(table.SymbolAt(0.8), SlotSymbol::Apple);

    Deck deck;
    deck.Shuffle();
    // A set drops duplicates, so 52 ids mean that shuffling neither repeated nor lost a card.
    std::set<int> ids;
    for (const Card& card : deck.cards)
        ids.insert(card.id());
    EXPECT_EQ(ids.size(), 52);
    EXPECT_EQ(Deck().cards.front().id(), 12);
}

} // namespace
} // namespace game
