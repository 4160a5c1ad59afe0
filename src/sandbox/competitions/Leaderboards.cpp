// The Tarnel backend's two boards: made-up players, and the real ones among them.
#include "sandbox/Areas.h"
#include "sandbox/competitions/Competitions.h"
#include "sandbox/competitions/Rivals.h"

namespace sandbox {

namespace {

constexpr const char* BIGGEST_WIN = "biggestWin";
constexpr int RIVALS = 120;

// Merges made-up rows with the real players of the world into one list, sorted by the chosen
// score.
Response TopPlayers(Call& call)
{
    const std::string& board = call.Text("key");
    if (board != "coins" && board != "biggest_win")
        return Response::FromJson({{"error", "There is no such board"}});

    const bool byCoins = board == "coins";
    std::vector<std::pair<std::uint64_t, Contestant>> rows;
    for (int rival = 0; rival < RIVALS; ++rival) {
        // The exponent lies between rival and rival + 1, so made-up scores fall from row to row:
        // the first coin score is between 828 and 900 million, the second between about 762 and
        // 828. Dividing before the cast drops the remainder and leaves multiples of 50.
        const double score = (byCoins ? 9e8 : 6e7) * std::pow(0.92, rival + Luck(board, rival));
        rows.emplace_back(static_cast<std::uint64_t>(score / 50) * 50, RivalIn(call, board, rival));
    }
    for (const std::string& id : call.PlayerIds()) {
        const Player& player = *call.FindPlayer(id);
        rows.emplace_back(byCoins ? player.coins : player.Load<std::uint64_t>(BIGGEST_WIN),
                          Contestant{player.name, {}, player.picture});
    }
    // Equal scores keep the order of insertion, so a made-up player stands above a real one with
    // the same score.
    std::ranges::stable_sort(rows, std::greater(), [](const auto& row) { return row.first; });

    Json items = Json::array();
    for (const auto& [score, who] : rows)
        items.push_back(
            {{"name", who.name}, {"avatar", call.PictureUrl(who.picture)}, {"score", std::to_string(score)}});
    return Response::FromJson({{"items", items}});
}

} // namespace

void NoteWin(Player& player, std::uint64_t win)
{
    // A smaller win leaves the record as it is: 300 after 500 keeps 500.
    player.Save(BIGGEST_WIN, std::max(win, player.Load<std::uint64_t>(BIGGEST_WIN)));
}

void AddLeaderboardRoutes(Routes& routes)
{
    routes.ClientKey("tarnelHost", "{host}");
    routes.OnVeteran([](World&, Player& player) { NoteWin(player, 4'850'000); });
    routes.Plain("GET", "tessaly_casino/leaderboard/top_usersetting", TopPlayers);
}

} // namespace sandbox
