// Sweepstakes, instant wins, and the prizes that players have won.
#include "sandbox/Areas.h"
#include "sandbox/competitions/Competitions.h"
#include "sandbox/competitions/Rivals.h"

namespace sandbox {

namespace {

/// A player's entries, by game id.
constexpr const char* ENTRIES = "sweepstakes";
/// The ids of a player's prizes, and the kind of the prizes' own documents.
constexpr const char* PRIZES = "prizes";
/// The winners of the draws made so far, by game id: a player's id, or empty when the field won.
constexpr const char* DRAWS = "sweepstakes draw";
constexpr auto TIME_TO_DELIVER = 24h;

using Entries = std::map<std::string, int>;

// A repeated contest from the content file. With an empty instant kind it is a draw that collects
// entries; otherwise it is a prize that AwardInstantWin hands out at once.
struct Sweep : Series {
    std::string code;
    /// The machines of a "MULTI" sweep.
    std::vector<std::string> stellons;
    std::string prize;
    int value = 0;
    /// The kind of an instant win; empty for a sweepstakes.
    std::string instant;
    /// The entries that everybody else holds in a draw.
    int field = 0;
    /// Whether the top bar counts its entries.
    bool counted = false;
    JSON_FIELDS_AFTER(Series, code, stellons, prize, value, instant, field, counted)

    bool IsPlayedOn(const std::string& machine) const
    {
        // The part before the first underscore names the machine: "M07_CASH" is played on "M07".
        // Without an underscore the whole code is compared.
        return code.starts_with("ALL") || code.substr(0, code.find('_')) == machine ||
               std::ranges::count(stellons, machine) > 0;
    }

    std::string CurrentId(const World& world) const { return IdOf(RoundAt(world.Now())); }

    Json Pool(const World& world, int added, int total) const
    {
        return {{"gameId", CurrentId(world)},
                {"submittedCount", added},
                {"totalEntries", total},
                {"shortCode", counted ? code + "_HUD_ENTRIES" : code}};
    }
};

const std::vector<Sweep>& Sweeps(World& world)
{
    return world.Content<std::vector<Sweep>>("competitions/sweepstakes.json");
}

/// A round has one winner, drawn once among the entries of every player and of the field, when it is first asked for
/// after the round has ended. Entries are only added to the running round, so all of them are in by then.
std::string WinnerOf(World& world, const Sweep& sweep, const std::string& gameId)
{
    Json& drawn = world.Document(DRAWS, gameId);
    // Null means not drawn yet. An empty string is a stored result, a win for the field, and is
    // not drawn again. Call this for an ended round only, since the first call fixes the winner.
    if (drawn.is_null()) {
        std::vector<std::pair<std::string, int>> holders;
        std::int64_t total = sweep.field;
        for (const std::string& id : world.PlayerIds()) {
            const auto entries = world.FindPlayer(id)->Load<Entries>(ENTRIES);
            if (const auto held = entries.find(gameId); held != entries.end() && held->second > 0) {
                holders.emplace_back(id, held->second);
                total += held->second;
            }
        }
        std::string winner;
        // The players hold the lowest tickets and the field the rest. With 3 entries for one
        // player, 5 for the next and a field of 100, ticket 6 passes the first, becomes 3 and
        // falls to the second; tickets 9 to 108 match nobody. A total of 0 means that there are no
        // holders, so nothing is drawn.
        for (std::int64_t ticket = total > 0 ? world.Between(1, total) : 0; const auto& [id, count] : holders) {
            if (ticket <= count) {
                winner = id;
                break;
            }
            ticket -= count;
        }
        drawn = winner;
    }
    return drawn.get<std::string>();
}

Json ListActive(Call& call)
{
    // A copy, so the zeros that the lookup below inserts for rounds not entered are not saved.
    auto entries = call.Me().Load<Entries>(ENTRIES);
    Json reply{{"activeSweeps", Json::array()}, {"activeInstantWins", Json::array()}};
    for (const Sweep& sweep : Sweeps(call)) {
        const std::int64_t round = sweep.RoundAt(call.Now());
        const Json prize{{"numWinners", 1},
                         {"cur1", Json::array({sweep.prize})},
                         {"estimatedRetailValue", Json::array({sweep.value})}};
        reply[sweep.instant.empty() ? "activeSweeps" : "activeInstantWins"].push_back(
            {{"gameId", sweep.IdOf(round)},
             {"reportingShortCode", sweep.code},
             {"subStartDate", sweep.Start(round)},
             {"subEndDate", sweep.End(round)},
             {"gameTitle", sweep.prize},
             {"prizeList", Json::array({prize})},
             {"multiStelList", sweep.stellons},
             {"totalEntries", entries[sweep.IdOf(round)]},
             {"gameType", sweep.instant.empty() ? "SWEEPSTAKES" : "INSTANT_WIN"}});
    }
    return reply;
}

Json ListWinners(Call& call)
{
    Json list = Json::array();
    for (const Sweep& sweep : Sweeps(call)) {
        const std::int64_t round = sweep.RoundAt(call.Now()) - 1;
        // Where there is no winning player, as for an instant win, which has no draw, the first
        // made-up player of that round is shown and stays the same from one request to the next.
        const Player* player =
            sweep.instant.empty() ? call.FindPlayer(WinnerOf(call, sweep, sweep.IdOf(round))) : nullptr;
        const Contestant winner =
            player ? Contestant{player->name, {}, player->picture} : RivalIn(call, sweep.IdOf(round), 0);
        list.push_back(winner.AsWinner(call, sweep.End(round)));
        list.back().update({{"gameId", sweep.IdOf(round)},
                            {"reportingShortCode", sweep.code},
                            {"gameTitle", sweep.prize},
                            {"gametype", sweep.instant.empty() ? "sweepstakes" : "instant"},
                            {"cur1", Json::array({sweep.prize})}});
    }
    return {{"recentWinners", list}};
}

Json ListPrizes(Call& call)
{
    // Contests that ended since the last visit are settled first, so that their prizes are in the
    // list read below.
    SettleTournaments(call, call.Me());
    SettleSweepstakes(call, call.Me());
    const UtcTime since = call.Now() - std::chrono::days(call.Number<std::int16_t>("days"));
    Json reply{{"unclaimedPrizeList", Json::array()},
               {"claimedPrizeList", Json::array()},
               {"claimRequestedPrizeList", Json::array()}};
    for (const std::string& id : call.Me().Load<std::vector<std::string>>(PRIZES)) {
        const Prize prize = FindPrize(call, id).value_or(Prize());
        const char* list = prize.claimedDate > 0        ? "claimedPrizeList"
                           : prize.claimRequestDate > 0 ? "claimRequestedPrizeList"
                                                        : "unclaimedPrizeList";
        // Measured from the day the prize was won, not from its claim: with 30 days, one won 31
        // days ago is left out even if it was claimed yesterday.
        if (ToTime(prize.prizeDate) >= since)
            reply[list].push_back(engine::json::Write(prize));
    }
    return reply;
}

void DescribeEntries(World& world, Player& player, Json& record)
{
    const auto entries = player.Load<Entries>(ENTRIES);
    Json& pools = record["submittedEntriesList"] = Json::array();
    for (const Sweep& sweep : Sweeps(world)) {
        // Looks up the running round only, so entries of ended rounds that are not settled yet
        // stay out.
        if (const auto held = entries.find(sweep.CurrentId(world)); held != entries.end())
            pools.push_back(sweep.Pool(world, 0, held->second));
    }
}

void GiveVeteranAPast(World& world, Player& player)
{
    AddSweepstakesEntries(world, player, "HOUSE", 42);
    Prize delivered = AwardPrize(world, player, "past", "$10 Gift Card", ToTimestamp(world.Now() - 9 * 24h));
    // Any date above 0 puts the prize among the claimed ones. AwardPrize has already stored it
    // unclaimed, so the document is written again.
    delivered.claimedDate = delivered.prizeDate + 1;
    world.Document(PRIZES, delivered.prizeId) = engine::json::Write(delivered);
}

} // namespace

Json AddSweepstakesEntries(World& world, Player& player, const std::string& machine, int count)
{
    auto entries = player.Load<Entries>(ENTRIES);
    Json pools = Json::array();
    for (const Sweep& sweep : Sweeps(world)) {
        // An instant win takes no entries, and a count of 0 or less yields an empty list.
        if (count > 0 && sweep.instant.empty() && sweep.IsPlayedOn(machine)) {
            // A pool that is full stays full; past its top it would read negative.
            int& held = entries[sweep.CurrentId(world)];
            // The sum is made in 64 bits, since in int it could overflow before the limit applies.
            held =
                static_cast<int>(std::min<std::int64_t>(std::int64_t{held} + count, std::numeric_limits<int>::max()));
            pools.push_back(sweep.Pool(world, count, held));
        }
    }
    player.Save(ENTRIES, entries);
    return pools;
}

// Works on a loaded copy that is saved only after the draws. WinnerOf reads the saved entries of
// the players, so saving the shortened map first would take this player's tickets out of the draw.
// Dropping the settled rounds also keeps a prize from being awarded twice.
void SettleSweepstakes(World& world, Player& player)
{
    auto entries = player.Load<Entries>(ENTRIES);
    std::erase_if(entries, [&](const auto& held) {
        const std::string& id = held.first;
        for (const Sweep& sweep : Sweeps(world)) {
            const auto round = sweep.RoundOf(id);
            // While round 12 runs, entries for 12 stay and those for 11 are settled.
            if (round && *round >= sweep.RoundAt(world.Now()))
                return false;
            if (round && WinnerOf(world, sweep, id) == player.id)
                AwardPrize(world, player, id, sweep.prize, sweep.End(*round));
        }
        // An id that belongs to no sweep in the content is dropped as well.
        return true;
    });
    player.Save(ENTRIES, entries);
}

Json AwardInstantWin(World& world, Player& player, const std::string& machine, const std::string& kind)
{
    // The content lists a machine's own instant wins before those of every machine.
    const auto sweep = std::ranges::find_if(
        Sweeps(world), [&](const Sweep& each) { return each.instant == kind && each.IsPlayedOn(machine); });
    if (sweep == Sweeps(world).end())
        throw std::logic_error(fmt::format("{} has no instant win of the kind {}", machine, kind));
    const Prize prize = AwardPrize(world, player, sweep->CurrentId(world), sweep->prize, ToTimestamp(world.Now()));
    return {{"title", prize.cur1},
            {"shortCode", kind},
            {"stelId", machine},
            {"prizeId", prize.prizeId},
            {"gameId", prize.gameId}};
}

// Writes the prize as its own document and adds only its id to the player, so that it can be found
// by id without knowing whose it is. The request and delivery dates start at 0, which means
// unclaimed.
Prize AwardPrize(World& world, Player& player, const std::string& gameId, const std::string& name, Timestamp date)
{
    constexpr std::size_t ID_DIGITS = 32;

    Prize prize{world.Derive("prize", world.NextId("prize")).substr(0, ID_DIGITS), gameId, name, date};
    world.Document(PRIZES, prize.prizeId) = engine::json::Write(prize);
    player.Section(PRIZES).push_back(prize.prizeId);
    return prize;
}

// Delivery is worked out on reading and not written back: the document keeps its request date, and
// a read 24 hours later or more turns it into a claimed date. A prize requested on Monday at 10:00
// reads as claimed from Tuesday at 10:00.
std::optional<Prize> FindPrize(World& world, const std::string& prizeId)
{
    const Json& stored = world.Document(PRIZES, prizeId);
    if (stored.is_null())
        return std::nullopt;
    auto prize = ReadOwn<Prize>(stored);
    if (const UtcTime delivery = ToTime(prize.claimRequestDate) + TIME_TO_DELIVER;
        prize.claimRequestDate > 0 && delivery <= world.Now()) {
        prize.claimedDate = ToTimestamp(delivery);
        prize.claimRequestDate = 0;
    }
    return prize;
}

void RequestPrizeClaim(World& world, const std::string& prizeId)
{
    const std::optional<Prize> prize = FindPrize(world, prizeId);
    if (!prize)
        throw Refusal("PRIZE_NOT_FOUND", "There is no such prize");
    // Repeating a request does not start the day again, and a delivered prize, whose request date
    // FindPrize has cleared, is caught by its claimed date.
    if (prize->claimRequestDate == 0 && prize->claimedDate == 0)
        world.Document(PRIZES, prizeId)["claimRequestDate"] = ToTimestamp(world.Now());
}

void AddSweepstakesRoutes(Routes& routes)
{
    routes.OnDownload(DescribeEntries);
    routes.OnVeteran(GiveVeteranAPast);
    routes.Get("player/{player}?category=list-active-sweeps-and-instant-wins", ListActive);
    routes.Get("reports?category=recent-winners", ListWinners);
    routes.Get("prize/list/{player}", ListPrizes);
}

} // namespace sandbox
