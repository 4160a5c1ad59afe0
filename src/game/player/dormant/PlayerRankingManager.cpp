/*
 * Loads the rank table from the backend and finds the title and sprite for a level.
 * LoadRankingTable sends the request, the callback rebuilds m_rankingTitle and then sets
 * DoneLoading, and both getters search the table through RankOf. The map is ordered by rank id, so
 * the ids must rise together with the levels.
 */
#include "game/player/dormant/PlayerRankingManager.h"

#include "game/backend/tarnel/Tarnel.h"
#include "game/backend/tarnel/TarnelLog.h"
#include "game/framework/dialogs/NoInternetOverlay.h"
#include "game/player/data/PlayerDataManager.h"

namespace game {

void PlayerRankingManager::LoadRankingTable()
{
    Tarnel::Setting.LoadByCategory(
        RANKING_TAG, Guard([this](const TarnelCallbackReturn& reply) { LoadRankingTableCallback(reply); }));
}

void PlayerRankingManager::LoadRankingTableCallback(const TarnelCallbackReturn& reply)
{
    if (reply.GetCallbackType() != CallbackType::SUCCESS) {
        Tarnel::Log("Loading Ranking Table Callback Error: " + reply.GetError().value_or(""));
        Tarnel::Log("<color=yellow>No Internet Opened On: PlayerRank</color>");
        return NoInternetOverlay::Instance()->Open();
    }
    // A refusal carries no table: the one there is stays.
    if (reply.HasError())
        return Tarnel::Log("Loading Ranking Table Callback Error: " + reply.GetError().value_or(""));

    m_rankingTitle.clear();
    for (const TarnelCallbackReturn& row : reply.GetItems()) {
        const auto title = row.Get<std::string>("rankingtitle");
        // The first row with a given id wins. A title such as "High Roller" looks for the sprite
        // "High_Roller", since spaces become underscores.
        m_rankingTitle.try_emplace(
            row.Get<int>("rankingid"),
            RankingTitleData{title, row.Get<int>("rankinglevel"),
                             engine::Sprite::Find(RANKING_PATH + engine::Strings::Replace(title, " ", "_"))});
    }
    DoneLoading = true;
}

RankingTitleData PlayerRankingManager::RankOf(int level) const
{
    if (m_rankingTitle.empty())
        return {};
    if (level == CURRENT_LEVEL)
        level = PlayerDataManager::Instance()->Level();
    // Searching from the highest id finds the best rank reached: with ranks from levels 1, 10 and
    // 20, level 15 gets the one from 10.
    const auto reached = std::find_if(m_rankingTitle.rbegin(), m_rankingTitle.rend(),
                                      [level](const auto& rank) { return level >= rank.second.Level; });
    // A level below all ranks gets the first rank.
    return reached == m_rankingTitle.rend() ? m_rankingTitle.begin()->second : reached->second;
}

} // namespace game
