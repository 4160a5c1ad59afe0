/*
 * Answers the two requests of the slot machines: opening one and spinning it. A spin checks the
 * bet, takes the stake, plays a screen on the player's seat at that table, saves the seat and then
 * pays into the wallet or the tournament. Seats are stored with the player by table id, and
 * opening a machine resets what the game has been shown of them. Forced screens and the last
 * result lie in the world's scratch data, shared by all players.
 */
#include "sandbox/slots/Spin.h"

#include "sandbox/Areas.h"
#include "sandbox/competitions/Competitions.h"
#include "sandbox/lobby/Catalogue.h"
#include "sandbox/slots/Progression.h"

namespace sandbox::slots {

namespace {

namespace Strings = engine::Strings;

constexpr const char* SECTION = "slots";
constexpr const char* FORCED_SPINS = "forcedSpins";
constexpr const char* LAST_SPIN = "lastSpin";
constexpr int TIERS = 3;
// Must stay equal to TIERS, because CategoryOf stops there when no id matches. It is also the
// index of the tournaments' row in `Machine::bets`.
constexpr int TOURNAMENT_CATEGORY = 3;
constexpr int BETS_IN_A_BIG_WIN = 10;

struct Catalogue {
    std::vector<Machine> machines;

    friend bool ReadJson(const Json& maths, Catalogue& catalogue)
    {
        catalogue.machines = ReadMachines(maths);
        return true;
    }
};

/// A player's place at one machine, in one bet category or tournament.
struct Seat : Progress {
    /// Free spins are played at the bet that won them.
    std::int64_t freeSpinBet = 0;
    /// How much of the pot the game has been told of.
    std::int64_t shownPot = 0;
    JSON_FIELDS(freeSpins, stickyWilds, collected, pot, freeSpinBet, shownPot)

    bool IsEmpty() const { return freeSpins == 0 && pot == 0; }
};

/// By the id of the bet category or the tournament.
using Seats = std::map<std::string, Seat>;

std::string CategoryId(const Machine& machine, int category)
{
    return fmt::format("{}-{}", machine.shortName, category);
}

/// The tournaments' category for an id that is none of the machine's own.
int CategoryOf(const Machine& machine, const std::string& table)
{
    // With the short code `ab`, the table `ab-1` gives 1. A tournament's id, or a table of another
    // machine, matches none of the three and gives 3.
    int category = 0;
    while (category < TIERS && CategoryId(machine, category) != table)
        ++category;
    return category;
}

const Machine& MachineNamed(Call& call, const std::string& field)
{
    if (const Machine* machine = FindMachine(call, call.Text(field)))
        return *machine;
    throw Refusal("SLOTS_UNKNOWN_MACHINE", "There is no such machine");
}

Json Describe(const Machine& machine)
{
    Json definition{
        {"name", machine.name},          {"pk", machine.name}, {"sk", NameOf(machine.kind)},
        {"data", machine.shortName},     {"version", 1},       {"cumulativeProgressTarget", machine.collectTarget},
        {"slotsBetValues", machine.bets}};
    for (const auto& [symbol, pays] : machine.payouts)
        definition["m_payoutTable"]["Table"].push_back({{"Symbol", NameOf(symbol)},
                                                        {"Payout5", pays[2]},
                                                        {"Payout4", pays[1]},
                                                        {"Payout3", pays[0]},
                                                        {"Payout2", 0}});
    for (int reel = 0; reel < REELS; ++reel) {
        for (const Line& line : machine.lines)
            definition["m_paylines"][reel].push_back(line[reel]);
        // The strips go out as the numbers of the enum, not as names like the payout table, so
        // reordering Symbol changes what the game receives.
        definition["m_mainSymbolStrip"][reel]["Table"] = machine.strips[reel];
    }
    for (int category = 0; category < TIERS; ++category)
        definition["slotCategoryIds"].push_back(CategoryId(machine, category));
    return definition;
}

Json OpenMachine(Call& call)
{
    Player& player = call.Me();
    if (call.Text("playerid") != player.id)
        throw Forbidden("That is another player");
    const Machine& machine = MachineNamed(call, "theme");
    Json reply{{"data", Describe(machine)}};
    if (call.Has("tid"))
        reply["tournamentData"] = OpenTournament(call, player, call.Text("tid"), machine.shortName);

    auto seats = player.Load<Seats>(SECTION);
    for (auto& [table, seat] : seats) {
        const int category = CategoryOf(machine, table);
        // With a `tid`, only that tournament's seat counts; without one, only the machine's own
        // three categories. Seats at other machines also come out as the tournament category, so
        // they are passed over here.
        if (call.Has("tid") ? table != call.Text("tid") : category == TOURNAMENT_CATEGORY)
            continue;
        // The game's bar starts empty at every opening. The pot stays, and comes with the next spin.
        seat.collected = 0;
        // With nothing shown, the next spin of a cumulative machine reports the whole pot: 500
        // held and 20 added come as 520.
        seat.shownPot = 0;
        if (seat.freeSpins > 0)
            reply["data"]["playerFreeSpinData"] = {
                {"count", seat.freeSpins}, {"betAmount", seat.freeSpinBet}, {"category", category}};
    }
    player.Save(SECTION, seats);
    return reply;
}

Screen NextScreen(World& world, const Machine& machine, bool withPrizes)
{
    // A reference into the scratch data, so the erase below uses up the forced screen for
    // everyone. `withPrizes` has no bearing on a forced screen.
    Json& forced = world.Scratch(FORCED_SPINS);
    if (forced.empty())
        return DrawScreen(machine, world.Random(), withPrizes);
    const Screen screen = ParseScreen(forced.front().get<std::string>());
    forced.erase(forced.begin());
    return screen;
}

Json Names(const Screen& screen)
{
    Json reels;
    // The binding names one symbol for each row, so it compiles only while ROWS is 3.
    for (const auto& [top, middle, bottom] : screen)
        reels.push_back(Json::array({NameOf(top), NameOf(middle), NameOf(bottom)}));
    return reels;
}

// Call it once for each spin and before the seats are saved, because it also moves `shownPot`
// forward.
Json Describe(const Machine& machine, const Outcome& outcome, Seat& seat)
{
    Json data{{"status", true},
              {"wheelList", Names(outcome.screen)},
              {"freeSpins", seat.freeSpins},
              {"winAmount", outcome.Win()}};
    if (machine.kind == Kind::WildConverter)
        data["convertedWheelList"] = Names(outcome.converted);
    // Reports only what the game has not been told yet: a pot of 300 with 250 shown gives 50. If
    // that pot is won and stands at 0 again, a `featureWin` of 300 less the 250 gives the same 50.
    if (machine.kind == Kind::Cumulative)
        data["cumulativeData"]["cumulativeReward"] =
            seat.pot + outcome.featureWin - std::exchange(seat.shownPot, seat.pot);
    if (const auto& game = outcome.bonus)
        data["minigameData"] = {{"prizeType", "cur3"},          {"prizeValue", game->prize},
                                {"showType", "cur3"},           {"showValue", game->prize},
                                {"prizeSequence", game->picks}, {"multiplier", game->multiplier}};
    return data;
}

void PayWallet(Player& player, const Outcome& outcome, std::int64_t bet, Json& data)
{
    player.AddCoins(outcome.Total());
    NoteWin(player, outcome.Total());
    // The bonus game's prize is paid but does not count here: at a bet of 100, a win of 900 with a
    // prize of 500 pays 1400 and is not big. `bet` is the seat's bet and not the stake, which is 0
    // on free spins and would make every one of them big.
    if (outcome.Win() >= BETS_IN_A_BIG_WIN * bet) {
        player.advertRewards["BIG_WIN_DOUBLE"] = outcome.Win();
        data["bigWinDoubleRV"] = true;
    }
}

/// Refuses only before it has changed anything.
Json Settle(Call& call)
{
    Player& player = call.Me();
    const Machine& machine = MachineNamed(call, "machine");
    const std::string& table = call.Text("table");
    const int category = CategoryOf(machine, table);
    const bool inTournament = category == TOURNAMENT_CATEGORY;
    std::int64_t bet = call.Number("bet");
    // Even a free spin has to name a valid bet of the table, although the seat's own bet then
    // replaces it.
    if (bet <= 0 || std::ranges::count(machine.bets.at(category), bet) == 0)
        throw Refusal("SLOTS_INVALID_BET", "That is no bet of this table");
    if (!inTournament && !catalogue::IsUnlocked(player, catalogue::Find(call, machine.name), category))
        throw Refusal("SLOTS_LOCKED", "That bet category is locked");

    auto seats = player.Load<Seats>(SECTION);
    Seat& seat = seats[table];
    // Has to be read before Play, which uses up a free spin and may leave none.
    const bool isFree = seat.freeSpins > 0;
    // A paid bet is noted in the seat in case the spin wins free ones. After winning at 50, a
    // request at 200 still plays at 50, with a stake of 0.
    bet = seat.freeSpinBet = isFree ? seat.freeSpinBet : bet;
    const std::int64_t stake = isFree ? 0 : bet;
    // Only the loaded copy of the seats has changed so far, so a refused payment leaves the stored
    // ones as they were.
    if (inTournament)
        PayTournamentBet(call, player, table, machine.shortName, stake);
    else
        player.PayCoins(stake, "SLOTS_PLAYER_NO_COINS");

    // The forced screen is taken only now that the stake is paid, so a refused spin leaves it for
    // the next.
    const Outcome outcome = Play(machine, NextScreen(call, machine, !inTournament), bet, seat, call.Random());
    Json reply{{"data", Describe(machine, outcome, seat)}};
    Json& data = reply["data"];
    // Has to follow Describe, which still reads and updates the seat: this may erase the very one
    // that `seat` refers to. Collected symbols and sticky wilds go with a seat that has neither
    // free spins nor a pot.
    std::erase_if(seats, [](const auto& each) { return each.second.IsEmpty(); });
    player.Save(SECTION, seats);
    ++player.spins;

    if (inTournament) {
        data.update(AddTournamentWin(call, player, table, outcome.Total()));
    } else {
        PayWallet(player, outcome, bet, data);
        GainExperience(call, player, bet, data);
        DrawDrops(call, player, data);
        if (const int entries = DrawEntries(call, bet))
            data["submittedEntriesList"] = AddSweepstakesEntries(call, player, machine.shortName, entries);
        if (outcome.winsPrize)
            reply["jackpotData"] =
                AwardInstantWin(call, player, machine.shortName, call.Chance(0.5) ? "GIFT_CARD" : "INSTAGRAM_SHOUTOUT");
        // Read after the win, the level-up and the drops, so that the balance includes the coins
        // of a new level. The same order matters for the diamonds and the level below.
        data["coins"] = player.coins;
    }
    data.update({{"diamonds", player.diamonds},
                 {"playerLevel", player.level},
                 {"playerExp", player.exp},
                 {"playerExpNextLevel", player.expNextLevel}});
    // The difference of the two sums is the bonus game's prize, or 0 when there was no game.
    call.Scratch(LAST_SPIN) = {{"lineWin", outcome.lineWin},
                               {"featureWin", outcome.featureWin},
                               {"bonusWin", outcome.Total() - outcome.Win()}};
    return reply;
}

/// A spin that the rules turn down has reached the server all the same: only its `data` says no.
Json Spin(Call& call)
{
    // Catches refusals alone; any other exception passes through. OpenMachine has no such catch,
    // so an unknown machine leaves it as an exception.
    try {
        return Settle(call);
    } catch (const Refusal& refusal) {
        return {{"data", {{"status", false}, {"errorCode", refusal.errorCode}, {"message", refusal.what()}}}};
    }
}

} // namespace

const std::vector<Machine>& Machines(World& world)
{
    return world.Content<Catalogue>("maths/machines.json").machines;
}

// The pointer leads into the loaded content, so the caller does not own it. If names clash, the
// earlier machine wins.
const Machine* FindMachine(World& world, std::string_view name)
{
    for (const Machine& machine : Machines(world)) {
        if (Strings::EqualsIgnoringCase(name, machine.name) || Strings::EqualsIgnoringCase(name, machine.shortName))
            return &machine;
    }
    return nullptr;
}

void ForceSpin(World& world, std::string_view letters)
{
    ParseScreen(letters); // A slip shows here, and not as a failed spin.
    world.Scratch(FORCED_SPINS).push_back(letters);
}

Json LastSpin(World& world)
{
    return world.Scratch(LAST_SPIN);
}

} // namespace sandbox::slots

void sandbox::AddSlotsRoutes(Routes& routes)
{
    const auto fitLevel = [](World& world, Player& player) {
        player.expNextLevel = slots::ExperienceToComplete(world, player.level);
    };
    routes.OnNewPlayer(fitLevel);
    // Takes `fitLevel` by copy, since it is a local that would be gone if the hook ran after this
    // function returned.
    routes.OnVeteran([fitLevel](World& world, Player& player) {
        fitLevel(world, player);
        // Needs the target set just above: 3000 to complete gives 1000, short of a level-up.
        player.exp = player.expNextLevel / 3;
    });
    routes.Get("slots", slots::OpenMachine);
    routes.Post("slots/{player}/{bet}/{machine}/{table}", slots::Spin);
}
