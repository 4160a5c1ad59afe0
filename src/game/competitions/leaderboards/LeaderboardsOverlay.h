#pragma once

#include "game/framework/behaviours/TabGroup.h"
#include "game/framework/screens/BaseOverlay.h"

namespace game {

inline namespace TarnelClient {
class TarnelCallbackReturn;
}

struct LeaderboardData {
    std::string URL;
    std::string Name;
    std::string Value;
};

class LeaderboardItem final : public engine::Behaviour {
public:
    LeaderboardItem(int rank, const LeaderboardData& data);
};

/// The players with the most coins and with the biggest wins. Rows are made ten at a time, as the player scrolls.
class LeaderboardsOverlay final : public BaseOverlay<LeaderboardsOverlay> {
public:
    void Open() override;
    void MostChipsToggle() { Load("coins"); }
    void BiggestWinningsToggle() { Load("biggest_win"); }

private:
    void LateUpdate() override;
    void OnTabPicked();
    void Load(const std::string& setting);
    void LoadLeaderboardCallback(const TarnelCallbackReturn& reply);
    void ParseRankingsData(const std::vector<TarnelCallbackReturn>& items);
    void UpdateList();
    void ClearLeaderboard();

    engine::Button m_mostChipsToggle = Child("m_mostChipsToggle");
    TabGroup m_tabs{{m_mostChipsToggle, Child("m_biggestWinToggle")}, [this] { OnTabPicked(); }};
    engine::ScrollList m_scroll = Child("m_scroll");
    engine::Button m_btnClose = Child("m_btnClose").OnClick(this, &LeaderboardsOverlay::Close);
    std::vector<LeaderboardData> m_rankModels;
    /// The next rank to make a row of.
    int m_currentRank = 1;
    /// Only the reply to the latest request counts.
    int m_requests = 0;
};

} // namespace game
