// Free coins: the daily wheel, the lobby's timer and rewarded adverts.

#include "engine/core/Time.h"
#include "sandbox/competitions/Competitions.h"
#include "sandbox/economy/Economy.h"

namespace sandbox {

namespace {

using std::chrono::seconds;

constexpr const char* SECTION = "bonuses";
constexpr const char* LOBBY_DOUBLE = "LOBBY_COINS_DOUBLE";
constexpr const char* LOBBY_SPEED_UP = "LOBBY_COINS_SPEED_UP";
constexpr const char* SHOP_COINS = "SHOP_COINS";
// What ConfirmWatch can settle. No name is the beginning of another, so a report matches one of
// them at most.
constexpr std::array CONFIRMED_PLACEMENTS{LOBBY_DOUBLE, LOBBY_SPEED_UP, SHOP_COINS, "BIG_WIN_DOUBLE",
                                          "LEVEL_UP_DOUBLE"};

struct Rules {
    /// The wheel's prizes in its order, and how likely each is.
    std::vector<std::uint64_t> wheel;
    // In the order of the wheel. A weight without a prize would make the draw throw when it is
    // chosen.
    std::vector<int> wheelWeights;
    int longestStreak = 1;
    std::uint64_t lobbyCoins = 0;
    int lobbySeconds = 0;
    // Counted from the last claim, not from the moment the coins are ready.
    int speedUpShowsAfterSeconds = 0;
    int speedUpSeconds = 0;
    std::uint64_t shopCoins = 0;
    int veteranStreak = 0;
    JSON_FIELDS(wheel, wheelWeights, longestStreak, lobbyCoins, lobbySeconds, speedUpShowsAfterSeconds, speedUpSeconds,
                shopCoins, veteranStreak)
};

// Times are in milliseconds, and 0 stands for never: a new player can spin and collect at once.
struct Bonuses {
    Timestamp wheelClaimed = 0;
    int streak = 0;
    Timestamp lobbyClaimed = 0;
    Timestamp lobbyReady = 0;
    /// The placements with a watch that the advert network has reported and the game has not yet asked about.
    std::map<std::string, bool> watched;
    JSON_FIELDS(wheelClaimed, streak, lobbyClaimed, lobbyReady, watched)
};

const Rules& TheRules(World& world)
{
    return world.Content<Rules>("economy/bonuses.json");
}

/// The player shares this machine's calendar.
std::chrono::local_days DayOf(UtcTime time)
{
    return std::chrono::floor<std::chrono::days>(engine::Time::ToLocal(time));
}

// Never negative: a moment that has passed gives 0.
Timestamp MillisecondsUntil(UtcTime time, const World& world)
{
    return std::max(time - world.Now(), 0ms).count();
}

Json LobbyTimers(World& world, const Bonuses& bonuses)
{
    const UtcTime speedUpShows = ToTime(bonuses.lobbyClaimed) + seconds(TheRules(world).speedUpShowsAfterSeconds);
    return {{"freeCoinsLobbyTimeRemaining", MillisecondsUntil(ToTime(bonuses.lobbyReady), world)},
            {"freeCoinsLobbySpeedUpShowIn", MillisecondsUntil(speedUpShows, world)}};
}

Json PayOut(Player& player, std::uint64_t coins)
{
    player.AddCoins(coins);
    return {{"prizeType", "cur3"}, {"prizeValue", coins}};
}

// Coming too early is an ordinary answer with a false status, not a refusal.
Json NotDue()
{
    return {{"data", {{"status", false}}}};
}

Json Granted(Json rewardsData)
{
    return {{"data", {{"status", true}, {"rewardsData", std::move(rewardsData)}}}};
}

Json SpinWheel(Call& call)
{
    Player& player = call.Me();
    const Rules& rules = TheRules(call);
    auto bonuses = player.Load<Bonuses>(SECTION);
    // Counts midnights, not hours: a spin at 23:50 and another at 00:10 are one day apart, while
    // 00:10 and 23:50 of the same date are none.
    const auto daysSince = (DayOf(call.Now()) - DayOf(ToTime(bonuses.wheelClaimed))).count();
    if (daysSince < 1)
        return NotDue();
    // Only a spin on the very next day extends the streak. A missed day, or a first spin ever,
    // starts it at 1.
    bonuses.streak = daysSince == 1 ? bonuses.streak + 1 : 1;
    bonuses.wheelClaimed = ToTimestamp(call.Now());
    player.Save(SECTION, bonuses);

    // The whole wheel is scaled to the level before the draw, because the game shows every prize
    // as well as the one won.
    std::vector<std::uint64_t> prizes;
    for (const std::uint64_t coins : rules.wheel)
        prizes.push_back(ForLevel(call, coins, player));
    const std::uint64_t prize =
        prizes.at(std::discrete_distribution(rules.wheelWeights.begin(), rules.wheelWeights.end())(call.Random()));
    // The stored streak goes on growing while the multiplier stops: with a longest streak of 5,
    // day 8 still pays x5.
    const int multiplier = std::min(bonuses.streak, rules.longestStreak);
    player.AddCoins(prize * multiplier);
    return Granted({{"prizeType", "cur3"},
                    {"prizeValue", prize},
                    {"prizeList", prizes},
                    {"multiplier", fmt::format("x{}", multiplier)},
                    {"totalPrize", prize * multiplier}});
}

Json ClaimLobbyCoins(Call& call)
{
    Player& player = call.Me();
    auto bonuses = player.Load<Bonuses>(SECTION);
    if (call.Now() < ToTime(bonuses.lobbyReady))
        return NotDue();
    bonuses.lobbyClaimed = ToTimestamp(call.Now());
    // The wait starts from this claim, so coming back late does not save up further claims.
    bonuses.lobbyReady = ToTimestamp(call.Now() + seconds(TheRules(call).lobbySeconds));
    player.Save(SECTION, bonuses);

    // The same amount is paid now and left as an offer, which ConfirmWatch pays once more after an
    // advert. A new claim replaces an offer that was not taken up.
    const std::uint64_t coins = player.advertRewards[LOBBY_DOUBLE] = ForLevel(call, TheRules(call).lobbyCoins, player);
    Json reward = PayOut(player, coins);
    reward.update(LobbyTimers(call, bonuses));
    return Granted(reward);
}

/// The advert network's report. It knows a placement by a name that may end in a machine's short code.
Response NoteWatch(Call& call)
{
    const Json report = call.Body();
    Player* player = call.FindPlayer(report.at("userId"));
    if (!player)
        throw Refusal("UNKNOWN_PLAYER");
    auto bonuses = player->Load<Bonuses>(SECTION);
    for (const char* placement : CONFIRMED_PLACEMENTS) {
        // Only the beginning has to match, and the watch is kept under the plain name, which is
        // the one that the game asks about. Two reports before the game asks count as one watch.
        if (report.at("placement").get<std::string>().starts_with(placement))
            bonuses.watched[placement] = true;
    }
    player->Save(SECTION, bonuses);
    // Tournament entries are counted straight away and never wait in the list of watches, so
    // ConfirmWatch does not know them.
    if (report.at("placement").get<std::string>().starts_with("TOURNAMENT_ENTRY"))
        CountEntryAdvert(*player);
    return Response::FromJson({{"status", true}});
}

// The second half of a watch: NoteWatch must have recorded it first. Each watch is used up by one
// confirmation.
Json ConfirmWatch(Call& call)
{
    Player& player = call.Me();
    const std::string& placement = call.Text("placement");
    auto bonuses = player.Load<Bonuses>(SECTION);
    // Erasing both checks and spends the watch. If a later step refuses, the transaction is
    // dropped and the watch is still there.
    if (bonuses.watched.erase(placement) == 0)
        throw Refusal("WATCH_NOT_REPORTED");
    // This may put the moment in the past, which the timers show as 0 and ClaimLobbyCoins accepts.
    if (placement == LOBBY_SPEED_UP)
        bonuses.lobbyReady = ToTimestamp(ToTime(bonuses.lobbyReady) - seconds(TheRules(call).speedUpSeconds));
    player.Save(SECTION, bonuses);

    if (placement == LOBBY_SPEED_UP)
        return {{"data", LobbyTimers(call, bonuses)}};
    if (placement == SHOP_COINS)
        return {{"data", PayOut(player, ForLevel(call, TheRules(call).shopCoins, player))}};
    // The remaining placements double a reward that was offered before. Taking the offer out of
    // the map means that it pays once; its amount is the original reward, so the two together make
    // double.
    const auto offer = player.advertRewards.extract(placement);
    if (!offer)
        throw Refusal("NOTHING_TO_DOUBLE");
    return {{"data", PayOut(player, offer.mapped())}};
}

void Describe(World& world, Player& player, Json& record)
{
    const auto bonuses = player.Load<Bonuses>(SECTION);
    record.update(LobbyTimers(world, bonuses));
    // A player who has never spun is shown as being on day 1.
    record.update({{"dailyLogin", std::max(bonuses.streak, 1)},
                   {"freeSpinTimer", ToIso(ToTime(bonuses.wheelClaimed))},
                   {"freeCoinsLobbyTimer", ToIso(ToTime(bonuses.lobbyClaimed))}});
}

} // namespace

void AddBonusRoutes(Routes& routes)
{
    routes.Plain("POST", "adverts/watched", NoteWatch);

    routes.Post("rewards/{player}/DAILY_BONUS", SpinWheel);
    routes.Post("rewards/{player}/FREE_COINS_LOBBY", ClaimLobbyCoins);
    routes.Post("rewardedvideo/{player}/{placement}", ConfirmWatch);
    routes.OnDownload(Describe);
    // A spin 24 hours ago normally falls on yesterday, so the wheel is due and the next spin
    // carries the streak on.
    routes.OnVeteran([](World& world, Player& player) {
        player.Save(SECTION,
                    Bonuses{.wheelClaimed = ToTimestamp(world.Now() - 24h), .streak = TheRules(world).veteranStreak});
    });
}

} // namespace sandbox
