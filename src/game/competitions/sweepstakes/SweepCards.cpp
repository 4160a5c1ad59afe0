/*
 * Fills the cards that show a sweep, in a prize list and in the lobby. The shared base constructor
 * sets the icon, prize, entries and countdown, and each derived constructor then adds its own
 * parts. The entry count is handed in from outside because the two cards take it from different
 * places: the prize card prefers the player's own pools, while the lobby card shows the number
 * that came with the sweep.
 */
#include "game/competitions/sweepstakes/SweepCards.h"

#include "engine/core/Strings.h"
#include "game/competitions/lists/WinnerRow.h"
#include "game/competitions/prizes/CountdownLabel.h"
#include "game/competitions/sweepstakes/SweepstakesLobbyCarousel.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/util/Extension.h"
#include "game/player/data/PlayerDataManager.h"

namespace game {

namespace {

/// The player's own count is newer than the sweep's, because every spin renews it: that of every pool a spin fills, not
/// only of those that the top bar counts. A machine's prizes tab keeps the sweeps that it fetched as the machine
/// opened.
std::int64_t EntriesIn(const SweepstakesDataModel& sweep)
{
    for (const auto& pool : PlayerDataManager::Instance()->Entries()) {
        if (pool.gameId == sweep.gameId)
            return pool.totalEntries;
    }
    // Reached when no pool has this game's id, and also when the player has no pools at all.
    return sweep.totalEntries;
}

} // namespace

SweepCard::SweepCard(const SweepstakesDataModel& sweep, std::int64_t entries)
{
    const bool isSweepstakes = sweep.Type() == SweepsGameType::Sweepstakes;
    Root().Set("instant", !isSweepstakes);
    ConfigureIcon(Child("icon"), isSweepstakes, sweep.Location());
    prizeText.SetText(GetPrizeString(sweep));
    engine::Text(Child("entriesText")).SetText(engine::Strings::Grouped(entries));
    Attach<CountdownLabel>("endsText")->CountDownTo(sweep.subEndDate);
}

SweepstakesPrizePrefab::SweepstakesPrizePrefab(const SweepstakesDataModel& sweep) : SweepCard(sweep, EntriesIn(sweep))
{
    Root().Set("global", sweep.Location() != SweepsDisplayLocation::Single);
    engine::Text(Child("prizeType"))
        .SetText(sweep.Type() == SweepsGameType::Instant
                     ? "Instant Win"
                     : SweepstakesHelper::GetSweepType(sweep.reportingShortCode) + " Prize");
}

// The vector is taken by value, so sorting it leaves the caller's order alone.
void SweepstakesPrizePrefab::FillList(const engine::ScrollList& list, std::vector<SweepstakesDataModel> sweeps)
{
    list.Clear();
    SweepstakesHelper::SortByValue(sweeps);
    for (const SweepstakesDataModel& sweep : sweeps)
        engine::Instantiate<SweepstakesPrizePrefab>(list.Content(), sweep);
}

CurrentSweepstakesTransitionPrefab::CurrentSweepstakesTransitionPrefab(const SweepstakesDataModel& sweep)
    : SweepCard(sweep, sweep.totalEntries),
      m_stellon(Theme::FromString(SweepstakesHelper::StellonPart(sweep.reportingShortCode)))
{
    engine::Image(Child("contestImage")).SetSprite(GetSweepSprite(sweep.reportingShortCode));
    engine::Image(Child("stelImage")).SetSprite(SweepPortrait(sweep.reportingShortCode));
    // A sweep of several Stellons has no single machine to enter, so its button is hidden and the
    // text below names the machines instead.
    ButtonObject.SetActive(sweep.Location() == SweepsDisplayLocation::Single);
    // A code that yields no Stellon leaves the button visible but dead, as there is no chapter to
    // open.
    ButtonObject.SetInteractable(m_stellon != Theme::None);
    MultiText.SetText(MultiTextOf(sweep));
}

std::string CurrentSweepstakesTransitionPrefab::MultiTextOf(const SweepstakesDataModel& sweep)
{
    if (sweep.Location() == SweepsDisplayLocation::Single)
        return {};
    if (sweep.Location() == SweepsDisplayLocation::All)
        return "Play any stellon's machine for a chance to win this prize!";

    // None entries are dropped, and the names are sorted so that the sentence does not depend on
    // the order of Stels(): Mia and Ada are listed as Ada, then Mia.
    std::vector<std::string> names;
    for (const Theme stellon : sweep.Stels()) {
        if (stellon != Theme::None)
            names.push_back(stellon.DisplayName());
    }
    std::ranges::sort(names);
    return fmt::format("Play {}'s machines for a chance to win this prize!", Extension::Humanize(names, "or"));
}

void CurrentSweepstakesTransitionPrefab::OnEnterNowClicked() const
{
    AudioManager::Instance()->PlayDefaultTapSound();
    SweepstakesLobbyCarousel::Instance()->OpenSlotIfAvailableToPlay(m_stellon.Chapter());
}

} // namespace game
