// The progressive jackpots of the Tarnel backend. They grow with the clock, start again when won, and pay nothing.
#include "sandbox/Areas.h"
#include "sandbox/competitions/Rivals.h"
#include "sandbox/slots/Spin.h"

namespace sandbox {

namespace {

// In the order of the rows of a machine's bets, since List uses one index for both. The bets have
// a fourth row, for tournaments, which has no jackpot here.
constexpr std::array TIERS{"Beginner", "HighLimit", "HighRoller"};
/// Where each starts, in the smallest bets of its category.
const std::map<std::string, std::int64_t> SEEDS{{"Minor", 100}, {"Major", 1'000}, {"Mega", 10'000}};

// Gives a reference into the world's document, so assigning to it records a new win. A prize asked
// for the first time gets a nameless win dated now, and its growth counts from that moment.
Json& LastWin(World& world, const slots::Machine& machine, const std::string& prize)
{
    Json& win = world.Document("jackpot", machine.name)[prize];
    if (win.is_null())
        win = {{"name", ""}, {"date", ToTimestamp(world.Now())}};
    return win;
}

void List(World& world, const slots::Machine& machine, Json& items)
{
    for (const auto& [prize, seed] : SEEDS) {
        const Json& win = LastWin(world, machine, prize);
        const auto age = std::chrono::floor<std::chrono::minutes>(world.Now() - ToTime(win.at("date")));
        for (std::size_t tier = 0; tier < TIERS.size(); ++tier) {
            // Each full minute since the last win adds one smallest bet: a Major after 90 minutes,
            // where that bet is 50, stands at 50 * (1000 + 90) = 54500. The three tiers share one
            // win, so they start again together.
            items.push_back({{"gameMode", "Slots"},
                             {"data", machine.name},
                             {"prizeType", prize},
                             {"betting_category", TIERS.at(tier)},
                             {"winnerName", win.at("name")},
                             {"currentPrize", machine.bets.at(tier).at(0) * (seed + age.count())}});
        }
    }
}

Response Jackpots(Call& call)
{
    Json items = Json::array();
    for (const slots::Machine& machine : slots::Machines(call)) {
        // Without a "submode" the fallback is the machine's own name, which matches, so all the
        // progressive machines are listed.
        if (machine.kind == slots::Kind::ProgressiveJackpot && call.TextOr("submode", machine.name) == machine.name)
            List(call, machine, items);
    }
    return Response::FromJson({{"items", items}});
}

Response UpdateWinner(Call& call)
{
    const slots::Machine* machine = slots::FindMachine(call, call.Text("submode"));
    if (!machine || !SEEDS.contains(call.Text("prizetype")))
        return Response::FromJson({{"error", "There is no such jackpot"}});
    // The new date brings the age back to zero and with it the prize to its seed. The player's
    // coins are not touched.
    LastWin(call, *machine, call.Text("prizetype")) = {{"name", call.Text("name")}, {"date", ToTimestamp(call.Now())}};
    return Response::FromJson(Json::object());
}

// Only names a drawn rival and the picture; no win is recorded, so the jackpots keep growing.
Response RandomWinner(Call& call)
{
    const Contestant winner = RivalIn(call, "jackpot", static_cast<int>(call.Between(0, 199)));
    // The game looks for the picture below "tessaly_casino/".
    return Response::FromJson({{"name", winner.name}, {"url", "../public/" + winner.picture}});
}

} // namespace

void AddJackpotRoutes(Routes& routes)
{
    routes.ClientKey("jackpotAvatarHost", "https://{host}");
    routes.Plain("GET", "tessaly_casino/jackpot/fetch_all_jackpot", Jackpots);
    routes.Plain("GET", "tessaly_casino/jackpot/new_fetch_jackpot", Jackpots);
    routes.Plain("POST", "tessaly_casino/jackpot/update_winner", UpdateWinner);
    routes.Plain("GET", "tessaly_casino/usersettings/fetch_Aimg", RandomWinner);
}

} // namespace sandbox
