/*
 * Switches between the sweeps, the recent winners and the how-to-win pages, and loads the two
 * lists when they are needed. The constructor gives each list its source and its reply handler,
 * and AdjustToggles later starts the fetches. An empty list is the sign that a fetch is due, so
 * Reset followed by AdjustToggles makes a full reload.
 */
#include "game/competitions/sweepstakes/SweepstakesTabs.h"

#include "engine/core/Strings.h"
#include "game/competitions/lists/LazyList.h"
#include "game/competitions/lists/WinnerRow.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/lobby/main/LoopingPager.h"

namespace game {

SweepstakesTabs::SweepstakesTabs(std::function<void(const CurrentSweepstakesResponseModel&)> onSweeps, Action onChange)
    : currentSweepstakes(Attach<LazyList>("currentSweepstakes")), currentWinners(Attach<LazyList>("currentWinners")),
      m_infoPanels(Attach<LoopingPager>("m_infoPanels")), m_onChange(std::move(onChange))
{
    // The path is a lambda, so the player's id is read when it is called and not fixed here.
    currentSweepstakes->SetSource<CurrentSweepstakesResponseModel>(
        [] { return "player/" + Api::PlayerId(); }, CurrentSweepstakesResponseModel::QUERY,
        [onSweeps = std::move(onSweeps)](const auto& reply) {
            if (reply)
                return onSweeps(*reply);
            PromptOverlay::Instance()->Open(
                "CURRENT SWEEPSTAKES ERROR",
                "Sorry there was an error getting current sweepstakes, please try again later.");
        });
    currentWinners->SetSource<RecentWinnersResponseModel>(
        "reports", "category=recent-winners", [this](const auto& reply) {
            // Winners need no callback to the owner: their rows are added here, the latest date
            // first.
            if (reply)
                return currentWinners->AddRows<RecentWinnerPrefab>(reply->recentWinners, std::greater(),
                                                                   &WinnerIdentity::dateWon);
            PromptOverlay::Instance()->Open("RECENT WINNERS ERROR",
                                            "Sorry there was an error getting recent winners, please try again later.");
        });
}

void SweepstakesTabs::Select(std::string_view tab) const
{
    // Case and outer spaces do not count, so " RecentWinners " still finds its tab.
    const std::string word = engine::Strings::ToLower(engine::Strings::Trim(tab));
    m_tabs.Select(word == "recentwinners"  ? m_recentToggle
                  : word == "howtowincash" ? m_infoToggle
                                           : m_sweepstakesToggle);
}

// Starts no fetch itself, so the caller must follow it with AdjustToggles.
void SweepstakesTabs::Reset() const
{
    m_infoPanels->ShowPage(0);
    for (const LazyList* list : {currentSweepstakes, currentWinners})
        engine::ScrollList(list->Root()).Clear();
}

void SweepstakesTabs::OnTabPicked() const
{
    AudioManager::Instance()->PlayDefaultTapSound();
    AdjustToggles();
}

void SweepstakesTabs::AdjustToggles() const
{
    // The carousel shows the same reply while the list itself is hidden.
    if (ShowsSweeps() && currentSweepstakes->IsEmpty())
        currentSweepstakes->Fetch();
    currentWinners->FetchIfEmpty();
    // Runs on every call, even when nothing had to be fetched, so the handler must bear being
    // repeated.
    Tools::Run(m_onChange);
}

} // namespace game
