/*
 * Queues tournament results and shows them, with place and reward, while the slot game is paused.
 * A queued callback runs when Dequeue reaches it. Closing resumes the game, then either flies
 * coins for a rewarded player and hides the screen, or goes through goBackMainMenu, which picks
 * the next step by game mode; in the tournament lobby that is the next queued result.
 */
#include "game/competitions/dormant/TournamentResultOverlay.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/framework/startup/LoadingOverlay.h"
#include "game/lobby/machines/MachineSelectionOverlay.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/briefcases/GachaShop.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

void TournamentResultQueue::EnQueue(std::function<void(int, int)> callback, int i, int c)
{
    // Binds both numbers now, so the queue can hold plain actions and run them later without
    // arguments.
    m_pending.emplace_back([callback = std::move(callback), i, c] { callback(i, c); });
}

void TournamentResultQueue::Dequeue()
{
    engine::Log::Info(fmt::format("DEQUE: {}", m_pending.size()));
    if (m_pending.empty())
        return;
    // Taken out of the queue before it runs, so the callback may itself add to the queue or clear
    // it.
    const Action oldest = std::move(m_pending.front());
    m_pending.pop_front();
    oldest();
}

void TournamentResultQueue::ClearQueue()
{
    m_pending.clear();
    m_themeIndices.clear();
}

void TournamentResultQueue::AddThemeIndexQueue(int i)
{
    m_themeIndices.push_back(i);
    engine::Log::Info(fmt::format("ThemeIndexAdded = {}", i));
}

void TournamentResultOverlay::Open()
{
    // A result that is already on show is left alone: its button is not enabled again while the
    // coins fly.
    if (IsActive())
        return;
    BaseOverlay::Open();
    m_button.SetInteractable(true);
    SlotsGameController::SetPaused(true);
    if (auto* picker = MachineSelectionOverlay::Exist(); picker && Profile::GetGameMode() == GameMode::TournamentLobby)
        picker->Close();
}

void TournamentResultOverlay::DisplayNameAndRank(int value, int /*themeIndex*/) const
{
    constexpr int LAST_TOP_PLACE = 5;

    // Place 5 still uses the top group, place 6 the other one.
    const bool isTop = value <= LAST_TOP_PLACE;
    (isTop ? m_TopPlace : m_Loser).SetActive(true);
    (isTop ? m_Rank : m_RankLoser).SetText(std::to_string(value));
    (isTop ? m_Title : m_TitleLoser).SetText("\nTOURNAMENT HAS ENDED.");
}

void TournamentResultOverlay::DisplayReward(std::uint64_t potValue, int briefcase)
{
    coinsReward = potValue;
    // Close reads this to decide whether coins fly.
    topPlayer = true;
    m_Coins.SetActive(true);
    m_Prize.SetText(engine::Strings::Grouped(potValue));
    // A briefcase of 1 lights only the silver medal and sets gacha to SILVER. With -1 or 3 no
    // medal is lit and gacha is empty, yet the coins are still shown.
    for (int medal = 0; medal < std::ssize(m_medals); ++medal)
        m_medals[medal].SetActive(medal == briefcase);
    constexpr std::array BRIEFCASES{GatchaType::GOLD, GatchaType::SILVER, GatchaType::BRONZE};
    gacha =
        briefcase >= 0 && briefcase < std::ssize(BRIEFCASES) ? std::optional(BRIEFCASES.at(briefcase)) : std::nullopt;
}

void TournamentResultOverlay::Close()
{
    constexpr int FLYING_COINS = 10;

    // Prevents a second press while the coins are in flight.
    m_button.SetInteractable(false);
    // Cleared first: the next result of the queue may set it again.
    SlotsGameController::SetPaused(false);
    // Resets the flag as it reads it, so a later result without a reward does not fly coins too.
    if (std::exchange(topPlayer, false))
        TopBarHUD::Instance()->SpawnCoins(m_button.ScreenPosition(), FLYING_COINS, Guard([this] { OpenGacha(); }), 2s);
    else
        goBackMainMenu();
}

void TournamentResultOverlay::goBackMainMenu()
{
    // Both groups, the medals and the coins go dark along with the screen, since the display
    // methods only switch on the group they need. This precedes Dequeue, which may show the next
    // result at once.
    for (const engine::Node& part : {m_medals[0], m_medals[1], m_medals[2], m_Coins, m_TopPlace, m_Loser, Root()})
        part.SetActive(false);

    if (Profile::GetGameMode() == GameMode::DesignHome) {
        TopBarHUD::Instance()->OnClickBack();
    } else if (Profile::GetGameMode() == GameMode::TournamentLobby) {
        engine::Log::Info("tournamentDequeue");
        TournamentResultQueue::Instance()->Dequeue();
    } else {
        LoadingOverlay::Instance()->Play(false);
        TopBarHUD::Instance()->ReturnToMainLobby();
        MainMenuOverlay::Instance()->OnClickTournament(true, "lobby");
    }
}

} // namespace game
