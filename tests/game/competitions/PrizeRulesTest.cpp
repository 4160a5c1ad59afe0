/*
 * Calls the prize and carousel rules directly on small values built in place, so no game is
 * launched and each case stands alone. The sweeps' tests share two helpers, one that makes a sweep
 * from a code and a value and one that reads the codes back, so an expected order can be written
 * as a list of codes. The remaining tests are mostly tables of input and expected text or number,
 * picked at the edges of a rule.
 */
#include "game/competitions/carousel/LoopingScrollView.h"
#include "game/competitions/prizes/CountdownLabel.h"
#include "game/competitions/sweepstakes/SweepCards.h"
#include "game/competitions/sweepstakes/SweepstakesLobbyCarousel.h"
#include "game/competitions/tournaments/TournamentLobby.h"
#include "game/competitions/tournaments/TournamentRows.h"

#include <gmock/gmock.h>

namespace game {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

namespace {

// The code serves as both game id and short code, so a result can be read back by id while the
// rules judge the code. The second retail value is the same 999 for every sweep, so it cannot
// decide an order.
SweepstakesDataModel Sweep(const std::string& code, int value, const std::string& type = "SWEEPSTAKES",
                           std::int64_t end = 0)
{
    SweepstakesDataModel sweep{.gameId = code, .reportingShortCode = code, .subEndDate = end, .gameType = type};
    sweep.prizeList.emplace_back().estimatedRetailValue = {value, 999};
    return sweep;
}

std::vector<std::string> Ids(const std::vector<SweepstakesDataModel>& sweeps)
{
    std::vector<std::string> ids;
    std::ranges::transform(sweeps, std::back_inserter(ids), &SweepstakesDataModel::gameId);
    return ids;
}

} // namespace

TEST(PrizeRules, SweepsAreOrderedByValueThenReachThenEnd)
{
    std::vector sweeps{Sweep("M01_LATE", 500, "SWEEPSTAKES", 9),
                       Sweep("M02_EARLY", 500, "SWEEPSTAKES", 3),
                       Sweep("MULTI", 500, "INSTANT"),
                       Sweep("MULTI_DAILY", 500, "SWEEPSTAKES", 2),
                       Sweep("ALL", 500, "sweepstakes", 1),
                       Sweep("ALL_GIANT", 500),
                       Sweep("M03_RICH", 504),
                       SweepstakesDataModel{.gameId = "no prize"}};
    // 504 beats every 500. Among equals ALL comes before MULTI, and MULTI before a single machine.
    // Then the earlier end leads: 0 before 1 for the ALL sweeps, 3 before 9 for the machines' own,
    // though M01_LATE was put in first. The INSTANT sweep follows MULTI_DAILY in spite of its end
    // of 0, and a sweep without a prize goes last instead of failing.
    SweepstakesHelper::SortByValue(sweeps);
    EXPECT_THAT(Ids(sweeps), ElementsAre("M03_RICH", "ALL_GIANT", "ALL", "MULTI_DAILY", "MULTI", "M02_EARLY",
                                         "M01_LATE", "no prize"));
}

TEST(PrizeRules, AMachineHasItsOwnSweepsTheGlobalOnesAndThoseThatListIt)
{
    SweepstakesDataModel listed = Sweep("MULTI_DAILY", 1);
    listed.multiStelList = {"M09", "nobody", "M01"};
    const CurrentSweepstakesResponseModel reply{
        .activeSweeps = {Sweep("M01_DAILY", 1), Sweep("M02_DAILY", 1), listed, Sweep("MULTI_FLASH", 1)},
        .activeInstantWins = {Sweep("ALL", 1), Sweep("M01_", 1), Sweep("M02", 1)}};
    // MULTI_FLASH lists no machines and so is left out, while MULTI_DAILY is in because its list
    // has M01. Instant wins follow the sweeps, and both keep their given order.
    EXPECT_THAT(Ids(reply.PlayedOn(Theme::Machine01)), ElementsAre("M01_DAILY", "MULTI_DAILY", "ALL", "M01_"));
    // The unknown "nobody" is dropped from the sentence. The two names are expected in
    // alphabetical order, not in that of the list, which min and max state without spelling the
    // names out.
    EXPECT_EQ(CurrentSweepstakesTransitionPrefab::MultiTextOf(listed),
              fmt::format("Play {} or {}'s machines for a chance to win this prize!",
                          std::min(Theme::Machine01.DisplayName(), Theme::Machine09.DisplayName()),
                          std::max(Theme::Machine01.DisplayName(), Theme::Machine09.DisplayName())));
}

TEST(PrizeRules, SweepTypesAreReadExactlyAfterTheFirstUnderscore)
{
    // A code without an underscore is read whole. Cutting at the first underscore leaves
    // HOLIDAY_SWEEP apart from HOLIDAY, and lower case or an empty rest falls back to "Special
    // Sweep".
    for (const auto& [code, name] : {std::pair{"M01_NEW_YEARS", "New Year's"},
                                     {"DAILY", "Daily"},
                                     {"M01_daily", "Special Sweep"},
                                     {"ALL_HOLIDAY_SWEEP", "Holiday Sweep"},
                                     {"ALL_HOLIDAY", "Holiday"},
                                     {"M01_", "Special Sweep"}})
        EXPECT_EQ(SweepstakesHelper::GetSweepType(code), name) << code;
}

TEST(PrizeRules, ThePrizeTextPrefersNamesThenEntriesCoinsAndDiamonds)
{
    struct Case {
        std::vector<PrizeAmounts> prizes;
        const char* onSweep;
        const char* onRow;
        const char* inHud;
    };
    // Names win even when entries stand before them, and the first prize with names is used, so C
    // is not added. Of 800 and 1200 entries the text shows 1200, not their sum, and the 9 coins
    // are passed over. An amount of -1 coins counts as none, which lets the diamonds through.
    for (const Case& each :
         {Case{{{.cur2 = 5}, {.cur1 = {"A", "B"}}, {.cur1 = {"C"}}}, "A, B", "A, B", "A"},
          Case{{{.cur2 = 800, .cur3 = 9}, {.cur2 = 1200}}, "1,200 Entries", "1200 Entries", "1200 Entries"},
          Case{{{.cur3 = 1500, .cur4 = 7}}, "1.5K Coins", "1.5K Coins", "1.5K Coins"},
          Case{{{.cur3 = -1, .cur4 = 2500}}, "2,500 Diamonds", "2500 Diamonds", "2500 Diamonds"},
          Case{{}, "???", "???", "???"}}) {
        EXPECT_EQ(PrizeString(each.prizes, PrizeStyle::Sweep), each.onSweep);
        EXPECT_EQ(PrizeString(each.prizes, PrizeStyle::TournamentRow), each.onRow);
        EXPECT_EQ(PrizeString(each.prizes, PrizeStyle::TournamentHud), each.inHud);
    }
}

TEST(PrizeRules, TheCountdownReadsDaysThenAClockThenEnded)
{
    // Whole days are rounded down, so 51 hours read as 2 days. Below a day the clock takes over,
    // and zero or a fraction below it has ended.
    for (const auto& [remaining, text] : {std::pair<Seconds, const char*>{51h, "2 Days"},
                                          {27h, "1 Day"},
                                          {7h + 5min + 9s, "07:05:09"},
                                          {59s, "00:00:59"},
                                          {0s, "Ended"},
                                          {-0.3s, "Ended"}})
        EXPECT_EQ(GetEndsInString(remaining), text);
    // The tournament HUD's style keeps the plural for a single day.
    EXPECT_EQ(GetEndsInString(27h, PrizeStyle::TournamentHud), "1 Days");
}

TEST(PrizeRules, RanksEndingInElevenToThirteenTakeTh)
{
    // Each string is both input and expected result, since stoi stops at the first letter. 111 and
    // 1011 show that the last two digits decide, not the last one alone.
    for (const std::string rank : {"0th", "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "22nd", "23rd",
                                   "101st", "111th", "112th", "113th", "1011th"})
        EXPECT_EQ(TournamentHistoryItem::GetRankString(std::stoi(rank)), rank);
}

TEST(PrizeRules, TheRestOfTheFeeIsTheShareOfTheAdvertsNotWatched)
{
    // The coins and the adverts come in separate entries and make up one fee. After one of three
    // adverts two thirds of 5000 are left, 3333.3 rounded down to 3333, and watching more than
    // asked stops at 0.
    const EntryFee fee({{.cur3 = 5000}, {.rewardedVideo = 3}});
    EXPECT_THAT((std::vector{fee.RestAfter(0), fee.RestAfter(1), fee.RestAfter(2), fee.RestAfter(7)}),
                ElementsAre(5000, 3333, 1666, 0));
    EXPECT_EQ(EntryFee({{.cur3 = 5000}}).RestAfter(1), 5000);
}

TEST(CarouselLayout, ItemsStandAnIntervalApartFromTheFirstPlaceOnThePath)
{
    struct Case {
        double position, interval, offset;
        int first;
        std::vector<double> places;
    };
    // The expected places follow offset + (index - position) * interval, kept from 0 to 1 with
    // both ends included. In the second case item 1 stands at 0.5 + (1 - 2.5) * 0.25 = 0.125,
    // while item 0 would be at -0.125 and is left out.
    for (const Case& each :
         {Case{0, 0.25, 0, 0, {0, 0.25, 0.5, 0.75, 1}}, Case{2.5, 0.25, 0.5, 1, {0.125, 0.375, 0.625, 0.875}},
          Case{-1.5, 0.5, 0, -1, {0.25, 0.75}}, Case{3, 1. / 3, 1. / 3, 2, {0, 1. / 3, 2. / 3, 1}}}) {
        const LoopingLayout layout(each.position, each.interval, each.offset);
        EXPECT_EQ(layout.first, each.first);
        EXPECT_THAT(layout.places, Pointwise(DoubleNear(1e-9), each.places));
    }
    // Negative indices wrap from the end, so -8 in a ring of 7 is 6, where the % operator alone
    // gives -1. A length of 0 gives 0, without a division by it.
    for (const auto& [index, length, wrapped] :
         {std::tuple{-1, 22, 21}, {22, 22, 0}, {-7, 7, 0}, {-8, 7, 6}, {5, 0, 5}})
        EXPECT_EQ(GetLoopIndex(index, length), wrapped);
}

TEST(CarouselLayout, TheStartingStellonIsTurnedToTheMiddle)
{
    const auto chapters = [](int count, int start) {
        std::vector<SweepstakesStellonData> stellons;
        for (int chapter = 1; chapter <= count; ++chapter)
            stellons.push_back({Theme::FromChapter(chapter), chapter});
        std::vector<int> turned;
        for (const SweepstakesStellonData& stellon : SweepstakesLobbyCarousel::StartingAt(stellons, start))
            turned.push_back(stellon.Chapter);
        return turned;
    };
    // The starting chapter has three others before it, counted round the ring: 2, 3 and 4 before
    // 5. In a ring of three that count comes back to the chapter itself, which then stands first.
    // A start that is not in the list leaves the order alone.
    EXPECT_THAT(chapters(6, 5), ElementsAre(2, 3, 4, 5, 6, 1));
    EXPECT_THAT(chapters(3, 2), ElementsAre(2, 3, 1));
    EXPECT_THAT(chapters(3, 16), ElementsAre(1, 2, 3));
    EXPECT_THAT(chapters(0, 16), ElementsAre());
}

} // namespace game
