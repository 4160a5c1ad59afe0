#pragma once

#include "game/backend/tarnel/TarnelCallbackReturn.h"
#include "game/framework/objects/Managers.h"

namespace game {

struct RankingTitleData {
    std::string Title;
    /// The lowest player level of the rank.
    int Level = 0;
    engine::Sprite RankingSprite;
};

/// Turns a level into a title and a badge, by a table that the Tarnel backend keeps.
class PlayerRankingManager final : public NonMonoManager<PlayerRankingManager> {
public:
    static constexpr const char* RANKING_TAG = "ranking";
    static constexpr const char* RANKING_PATH = "Sprites/Ranking/";
    static constexpr int CURRENT_LEVEL = -1;

    void LoadRankingTable();
    void LoadRankingTableCallback(const TarnelCallbackReturn& reply);

    /// Both are empty until a table has loaded.
    std::string GetRankingTitle(int level = CURRENT_LEVEL) const { return RankOf(level).Title; }
    engine::Sprite GetRankingSprite(int level = CURRENT_LEVEL) const { return RankOf(level).RankingSprite; }

    bool DoneLoading = false;

private:
    RankingTitleData RankOf(int level) const;

    std::map<int, RankingTitleData> m_rankingTitle;
};

} // namespace game
