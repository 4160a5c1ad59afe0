#pragma once

#include "game/framework/objects/Managers.h"
#include "game/framework/screens/BaseOverlay.h"

#include <deque>

namespace game {

enum class GatchaType;

/// The results that wait for their turn on the result screen.
class TournamentResultQueue final : public NonMonoManager<TournamentResultQueue> {
public:
    void EnQueue(std::function<void(int, int)> callback, int i, int c);
    /// Shows the oldest result, when there is one.
    void Dequeue();
    void ClearQueue();
    void AddThemeIndexQueue(int i);
    bool CheckIfThemeIndexQueue(int i) const { return std::ranges::count(m_themeIndices, i) > 0; }

private:
    std::deque<Action> m_pending;
    std::vector<int> m_themeIndices;
};

/// Tells the player their place in a tournament that has ended, and its reward.
class TournamentResultOverlay final : public BaseOverlay<TournamentResultOverlay> {
public:
    void Open() override;
    void Close() override;
    void DisplayNameAndRank(int value, int themeIndex) const;
    /// The briefcase is 0 for gold, 1 for silver and 2 for bronze.
    void DisplayReward(std::uint64_t potValue, int briefcase);
    void goBackMainMenu();

    /// The briefcase that was won, if any.
    std::optional<GatchaType> gacha;
    std::uint64_t coinsReward = 0;

private:
    void OpenGacha() { SetActive(false); }

    engine::Text m_Rank = Child("m_Rank");
    engine::Text m_Prize = Child("m_Prize");
    engine::Text m_Title = Child("m_Title");
    engine::Text m_RankLoser = Child("m_RankLoser");
    engine::Text m_TitleLoser = Child("m_TitleLoser");
    std::vector<engine::Node> m_medals{Child("m_Gold"), Child("m_Silver"), Child("m_Bronze")};
    engine::Node m_Coins = Child("m_Coins");
    engine::Node m_TopPlace = Child("m_TopPlace");
    engine::Node m_Loser = Child("m_Loser");
    engine::Button m_button = Child("m_button").OnClick(this, &TournamentResultOverlay::Close);
    bool topPlayer = false;
};

} // namespace game
