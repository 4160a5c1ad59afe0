// Tournaments that are always running, against made-up rivals, and the broadcasts of their Stellons.
#include "sandbox/Areas.h"
#include "sandbox/competitions/Competitions.h"
#include "sandbox/competitions/Rivals.h"

namespace sandbox {

namespace {

constexpr const char* SECTION = "tournaments";
/// Its documents are the real players' seats, by player id.
constexpr const char* SEATS = "tournament";
constexpr int RANKING_ROWS = 5;

// A contest from the content file. The fee and the adverts are two prices for the same entry, and
// watching part of the adverts takes off part of the fee.
struct TournamentSeries : Series {
    std::string title;
    std::string stelId;
    std::string prize;
    std::uint64_t fee = 0;
    int adverts = 1;
    int rivals = 0;
    /// About what the best rival has at the end.
    double topScore = 0;
    bool broadcasts = false;
    JSON_FIELDS_AFTER(Series, title, stelId, prize, fee, adverts, rivals, topScore, broadcasts)
};

struct Rules {
    std::uint64_t stack = 0;
    /// With less than the smallest bet, a player is out of coins.
    std::uint64_t smallestBet = 0;
    std::vector<TournamentSeries> series;
    JSON_FIELDS(stack, smallestBet, series)
};

// A player's place in one round. Bets lower the coins alone, while wins raise both numbers.
struct Seat {
    std::uint64_t coins = 0;
    std::uint64_t score = 0;
    JSON_FIELDS(coins, score)
};

// Kept with the player, across tournaments. An id moves from entered to results when
// SettleTournaments finds that its round has ended.
struct Career {
    int advertsWatched = 0;
    /// The tournament that the adverts were watched for: the last one whose details were asked. Empty in a career
    /// kept from before it was recorded, whose adverts count for the next tournament asked about.
    std::string advertsFor;
    /// The tournaments whose result is not in yet.
    std::vector<std::string> entered;
    std::vector<Json> results;
    JSON_FIELDS(advertsWatched, advertsFor, entered, results)
};

struct Standing {
    std::uint64_t score = 0;
    /// Null for a rival.
    const Player* player = nullptr;
    int rival = 0;
};

const Rules& TheRules(World& world)
{
    return world.Content<Rules>("competitions/tournaments.json");
}

/// One round of a series.
class Tournament {
public:
    // Holds references to the content's series and to the world, so it must not outlive either.
    Tournament(World& world, const TournamentSeries& of, std::int64_t number)
        : series(of), round(number), id(of.IdOf(number)), m_world(world)
    {}

    static std::optional<Tournament> Find(World& world, const std::string& id)
    {
        for (const TournamentSeries& series : TheRules(world).series) {
            // A round that has not started yet is not found; an ended one is, which settling its
            // result needs.
            if (const auto round = series.RoundOf(id); round && *round <= series.RoundAt(world.Now()))
                return Tournament(world, series, *round);
        }
        return std::nullopt;
    }

    /// With a machine, it must be the tournament's.
    static Tournament Named(World& world, const std::string& id, const std::string& machine = {})
    {
        const std::optional<Tournament> found = Find(world, id);
        if (!found || (!machine.empty() && machine != found->series.stelId))
            throw Refusal("TOURNAMENT_NOT_FOUND", "There is no such tournament");
        return *found;
    }

    bool HasEnded() const { return ToTimestamp(m_world.Now()) >= series.End(round); }

    void RefuseWhenEnded() const
    {
        if (HasEnded())
            throw Refusal("SLOTS_TOURNAMENT_ENDED", "The tournament has ended");
    }

    /// The whole fee, or else all the adverts.
    Json Cost() const { return CostOf(series.adverts); }

    /// What is left for the player to pay: the adverts not watched yet, or their share of the fee.
    Json CostFor(const Player& player) const { return CostOf(AdvertsOwed(player)); }

    /// The coins that stand for that many adverts.
    std::uint64_t FeeFor(int adverts) const
    {
        // Rounds down. For a fee of 1000 and 4 adverts, 3 owed adverts cost 750. The test for 0
        // adverts avoids a division by zero.
        return series.adverts > 0 ? series.fee * static_cast<std::uint64_t>(adverts) / series.adverts : series.fee;
    }

    std::optional<Seat> SeatOf(const Player& player) const
    {
        const Json& seats = m_world.Document(SEATS, id);
        return seats.contains(player.id) ? std::optional(ReadOwn<Seat>(seats[player.id])) : std::nullopt;
    }

    void Store(const Player& player, const Seat& seat) const
    {
        m_world.Document(SEATS, id)[player.id] = engine::json::Write(seat);
    }
    bool CanPlay(const Player& player) const
    {
        // No seat counts as a seat with 0 coins, so a first entry and a rebuy are treated alike.
        return SeatOf(player).value_or(Seat()).coins >= TheRules(m_world).smallestBet;
    }
    int AdvertsOwed(const Player& player) const
    {
        const auto career = player.Load<Career>(SECTION);
        // Adverts watched for another tournament count as none here. With 3 asked, 2 watched leave
        // 1 owed, and 5 watched leave 0.
        const int watched = career.advertsFor.empty() || career.advertsFor == id ? career.advertsWatched : 0;
        return std::max(series.adverts - watched, 0);
    }

    Json CostOf(int adverts) const
    {
        return Json::array({{{"cur3", FeeFor(adverts)}, {"cur4", 0}, {"rewardedVideo", adverts}}});
    }

    /// The adverts that the player watches next pay for this tournament; those watched for another are spent.
    void AskedAbout(Player& player) const
    {
        auto career = player.Load<Career>(SECTION);
        // Asking again about the same tournament keeps its count. Asking about A, watching 2
        // adverts and then asking about B sets the count to 0, and going back to A does not
        // restore it.
        if (career.advertsFor == id)
            return;
        if (!career.advertsFor.empty())
            career.advertsWatched = 0;
        career.advertsFor = id;
        player.Save(SECTION, career);
    }

    /// Gives the player a new stack, using up the adverts watched. A rebuy keeps the score.
    void Admit(Player& player) const
    {
        if (player.providers.empty())
            throw Refusal("TOURNAMENT_SIGN_IN_REQUIRED", "Guests cannot enter");
        auto career = player.Load<Career>(SECTION);
        career.advertsWatched = 0;
        // Has to run before the seat is stored below, as the missing seat is what marks a first
        // entry. A rebuy is not noted, since a second note would give the tournament two results.
        if (!SeatOf(player))
            career.entered.push_back(id);
        player.Save(SECTION, career);
        Store(player, {TheRules(m_world).stack, SeatOf(player).value_or(Seat()).score});
    }

    /// Best first. The rivals join and score as the round goes on.
    std::vector<Standing> Standings() const
    {
        // Runs from 0 at the start to 1 at the end and then stays at 1, so that the rivals' scores
        // in an ended round no longer change.
        const double progress = std::min(static_cast<double>(ToTimestamp(m_world.Now()) - series.Start(round)) /
                                             static_cast<double>(series.End(round) - series.Start(round)),
                                         1.0);
        std::vector<Standing> standings;
        // Of 100 rivals, 40 are in at the start, about 70 halfway and all 100 at the end.
        for (int rival = 0; rival < series.rivals * (0.4 + 0.6 * progress); ++rival) {
            // Grows from somewhere between about 0.025 and 0.25 at the start to 1 at the end.
            // Rivals differ in the exponent, so they can overtake one another on the way. Adding
            // the number of rivals to the index gives a draw apart from the one that sets the
            // final score.
            const double pace = std::pow(0.1 + 0.9 * progress, 0.6 + Luck(id, rival + series.rivals));
            // The fourth power keeps high scores rare: with a top score of 100000, luck of 0.5
            // ends at 6250 and 0.9 at 65600.
            standings.push_back(
                {static_cast<std::uint64_t>(series.topScore * std::pow(Luck(id, rival), 4) * pace / 50) * 50, nullptr,
                 rival});
        }
        // Ranking and SettleTournaments find their player by comparing this pointer, so it must be
        // the address of the same object that they were given.
        for (const auto& [playerId, seat] : ReadOwn<std::map<std::string, Seat>>(m_world.Document(SEATS, id)))
            standings.push_back({seat.score, m_world.FindPlayer(playerId)});
        // A rival stands above a real player with the same score, having been added first.
        std::ranges::stable_sort(standings, std::greater(), &Standing::score);
        return standings;
    }

    Contestant Who(const Standing& standing) const
    {
        return standing.player ? Contestant{standing.player->name, {}, standing.player->picture}
                               : RivalIn(m_world, id, standing.rival);
    }

    /// The leaders. A player who is not among them takes the last row, under the one to beat next.
    Json Ranking(const Player& player) const
    {
        const std::vector<Standing> standings = Standings();
        // Counted from 0. The player must have a seat: without one this is the size of the list,
        // past its last row. Both callers have made sure of a seat by then.
        const auto own = std::ranges::find(standings, &player, &Standing::player) - standings.begin();
        Json rows = Json::array();
        for (std::ptrdiff_t row = 0; row < std::min<std::ptrdiff_t>(RANKING_ROWS, std::ssize(standings)); ++row) {
            // In 12th place, own is 11: rows 0 to 2 keep the leaders, row 3 takes place 10 and row
            // 4 place 11, so ranks 1, 2, 3, 11 and 12 are shown.
            const std::ptrdiff_t place =
                own >= RANKING_ROWS && row >= RANKING_ROWS - 2 ? own - (RANKING_ROWS - 1 - row) : row;
            const Contestant who = Who(standings.at(place));
            rows.push_back({{"rank", place + 1},
                            {"score", standings[place].score},
                            {"playerName", who.name},
                            {"playerPhoto", m_world.PictureUrl(who.picture)},
                            {"isPlayer", place == own}});
        }
        return {{"numParticipants", standings.size()}, {"topPlayersList", rows}};
    }

    const TournamentSeries& series;
    const std::int64_t round;
    const std::string id;

private:
    World& m_world;
};

Json ListActive(Call& call)
{
    Json list = Json::array();
    for (const TournamentSeries& series : TheRules(call).series) {
        const Tournament tournament(call, series, series.RoundAt(call.Now()));
        list.push_back({{"tournamentId", tournament.id},
                        {"stelId", series.stelId},
                        {"title", series.title},
                        {"tier1Prize", Json::array({{{"numWinners", 1}, {"cur1", Json::array({series.prize})}}})},
                        {"startEpoch", series.Start(tournament.round)},
                        {"endEpoch", series.End(tournament.round)},
                        {"numParticipants", tournament.Standings().size()},
                        {"buyInCost", tournament.Cost()}});
    }
    return {{"data", list}};
}

Json ListHistory(Call& call)
{
    if (call.Text("playerid") != call.Me().id)
        throw Forbidden("The caller is not that player");
    SettleTournaments(call, call.Me());
    return {{"data", call.Me().Load<Career>(SECTION).results}};
}

Json ListWinners(Call& call)
{
    constexpr int ROUNDS = 3;

    Json list = Json::array();
    for (const TournamentSeries& series : TheRules(call).series) {
        for (int ago = 1; ago <= ROUNDS; ++ago) {
            // The winners are not stored: an ended round is ranked again from the rivals' final
            // scores and the saved seats.
            const Tournament tournament(call, series, series.RoundAt(call.Now()) - ago);
            list.push_back(tournament.Who(tournament.Standings().at(0)).AsWinner(call, series.End(tournament.round)));
            list.back().update(
                {{"stelId", series.stelId}, {"gameTitle", series.title}, {"prize", Json::array({series.prize})}});
        }
    }
    return {{"data", list}};
}

Json Details(Call& call)
{
    const Tournament tournament = Tournament::Named(call, call.Text("tournament"));
    tournament.RefuseWhenEnded();
    // Has to happen before the adverts are watched, as CountEntryAdvert is not told which
    // tournament they pay for.
    tournament.AskedAbout(call.Me());
    return {{"tournamentId", tournament.id},
            {"buyInRequired", !tournament.CanPlay(call.Me()) && tournament.AdvertsOwed(call.Me()) > 0},
            {"buyInCost", tournament.CostFor(call.Me())}};
}

Json BuyIn(Call& call)
{
    const Tournament tournament = Tournament::Named(call, call.Text("tournament"));
    tournament.RefuseWhenEnded();
    Player& player = call.Me();
    // Asking again after a lost reply costs nothing.
    if (!tournament.CanPlay(player)) {
        // The price is worked out before Admit sets the watched adverts back to 0. After 1 of 4
        // adverts, a fee of 1000 leaves 750 to pay.
        player.PayCoins(tournament.FeeFor(tournament.AdvertsOwed(player)));
        tournament.Admit(player);
    }
    return {{"cur3", player.coins}, {"tournamentId", tournament.id}};
}

/// The token is in the form that the live-video stand-in reads.
Json Broadcast(const World& world, const TournamentSeries& series)
{
    // A series that does not broadcast gets a token that ran out an hour ago.
    const Timestamp expiry = ToTimestamp(world.Now() + (series.broadcasts ? 1h : -1h));
    return {{"appId", "sandbox"},
            {"stelId", series.stelId},
            {"channel", series.stelId},
            {"channelName", series.stelId},
            {"isOnline", series.broadcasts},
            {"expirationTime", expiry},
            {"token", fmt::format("{}:{}", series.stelId, expiry)}};
}

Json Video(Call& call)
{
    const Json body = call.Body();
    const std::vector<TournamentSeries>& all = TheRules(call).series;
    if (body.at("action") == "GET_ALL") {
        Json tokens = Json::array();
        for (const TournamentSeries& series : all)
            tokens.push_back(Broadcast(call, series));
        return {{"data", {{"tokens", tokens}}}};
    }
    const auto series = std::ranges::find(all, body.value("stelId", ""), &TournamentSeries::stelId);
    // Another action or an unknown Stellon is refused. A known one that is off the air still gets
    // an answer, with isOnline false.
    if (body.at("action") != "GET_TOKEN" || series == all.end())
        throw Refusal("NO_BROADCAST", "That Stellon does not broadcast");
    return {{"data", Broadcast(call, *series)}};
}

void GiveVeteranAPast(World& world, Player& player)
{
    for (const TournamentSeries& series : TheRules(world).series) {
        // Four rounds back is one more than the list of recent winners goes. The round has ended,
        // so the next SettleTournaments turns this entry into a result.
        const Tournament past(world, series, series.RoundAt(world.Now()) - 4);
        past.Admit(player);
        // The luck term gives 0 to 23, so the score is copied from 2nd to 25th place, and the
        // round needs at least 25 standings.
        past.Store(player, {0, past.Standings().at(1 + static_cast<std::size_t>(Luck(series.key, 1) * 24)).score});
    }
}

} // namespace

bool IsTournamentId(World& world, const std::string& id)
{
    return Tournament::Find(world, id).has_value();
}

Json OpenTournament(World& world, Player& player, const std::string& tournamentId, const std::string& machine)
{
    const Tournament tournament = Tournament::Named(world, tournamentId, machine);
    // The adverts have paid the whole price here, so nothing is charged. A player who can still
    // bet is not admitted again, which would use up the adverts and reset the stack.
    if (!tournament.HasEnded() && !tournament.CanPlay(player) && tournament.AdvertsOwed(player) == 0)
        tournament.Admit(player);
    const std::optional<Seat> seat = tournament.SeatOf(player);
    // One that ended while the player watched the adverts still opens, to say so.
    if (!seat && !tournament.HasEnded())
        throw Refusal("TOURNAMENT_NOT_ENTERED", "The entry fee has not been paid");
    Json data = seat ? tournament.Ranking(player) : Json::object();
    data["balanceCur3"] = seat.value_or(Seat()).coins;
    return data;
}

void PayTournamentBet(World& world, Player& player, const std::string& tournamentId, const std::string& machine,
                      std::uint64_t bet)
{
    const Tournament tournament = Tournament::Named(world, tournamentId, machine);
    tournament.RefuseWhenEnded();
    const std::optional<Seat> seat = tournament.SeatOf(player);
    // Checked before the subtraction because the coins are unsigned and would wrap below 0. A bet
    // of 0 passes even with 0 coins, so free spins go on, but it still needs a seat.
    if (!seat || seat->coins < bet)
        throw Refusal("SLOTS_TOURNAMENT_PLAYER_NO_COINS", "There are not enough tournament coins");
    tournament.Store(player, {seat->coins - bet, seat->score});
}

Json AddTournamentWin(World& world, Player& player, const std::string& tournamentId, std::uint64_t win)
{
    const Tournament tournament = Tournament::Named(world, tournamentId);
    const Seat before = tournament.SeatOf(player).value_or(Seat());
    // Stored before the ranking is read, so that the win counts in it.
    tournament.Store(player, {before.coins + win, before.score + win});
    Json data = tournament.Ranking(player);
    data.update({{"coins", before.coins + win}, {"score", before.score + win}});
    return data;
}

void CountEntryAdvert(Player& player)
{
    auto career = player.Load<Career>(SECTION);
    // Counts for the tournament that AskedAbout noted last.
    ++career.advertsWatched;
    player.Save(SECTION, career);
}

void SettleTournaments(World& world, Player& player)
{
    auto career = player.Load<Career>(SECTION);
    // The list is emptied and refilled with the tournaments that still run or are not found, so
    // each of the others gets its result once.
    for (const std::string& id : std::exchange(career.entered, {})) {
        const std::optional<Tournament> tournament = Tournament::Find(world, id);
        if (!tournament || !tournament->HasEnded()) {
            career.entered.push_back(id);
            continue;
        }
        const std::vector<Standing> standings = tournament->Standings();
        // There is an entry to find because Admit, which adds to the entered list, also stores a
        // seat.
        const auto own = std::ranges::find(standings, &player, &Standing::player);
        const TournamentSeries& series = tournament->series;
        career.results.push_back({{"created", series.End(tournament->round)},
                                  {"tournamentId", id},
                                  {"stelId", series.stelId},
                                  {"tournamentTitle", series.title},
                                  {"tournamentVersion", 1},
                                  {"tournamentRound", tournament->round},
                                  {"roundScore", own->score},
                                  {"playerRank", own - standings.begin() + 1}});
        // The prize goes into another section of the player, so saving the career afterwards does
        // not overwrite it.
        if (own == standings.begin())
            AwardPrize(world, player, id, series.prize, series.End(tournament->round));
    }
    player.Save(SECTION, career);
}

void AddTournamentRoutes(Routes& routes)
{
    routes.ClientKey("liveVideoAppId", "5a7d0b0c10ca41578e110a5107500002");
    routes.OnVeteran(GiveVeteranAPast);
    routes.Get("tournaments/list?type=active", ListActive);
    routes.Get("tournaments/list?type=player-history", ListHistory);
    routes.Get("tournaments/list?type=recent-winners", ListWinners);
    routes.Get("tournaments/details/{tournament}/{player}", Details);
    routes.Post("tournaments/buyin/{tournament}/{player}", BuyIn);
    routes.Post("video", Video);
}

} // namespace sandbox
