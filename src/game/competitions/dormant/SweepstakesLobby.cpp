/*
 * Fills the plain sweepstakes list. The tabs, attached in Awake, hand their reply to
 * ShowSweepstakes, which turns active sweeps and instant wins into rows. Opening the screen resets
 * the tabs, so they must be attached by then.
 */
#include "game/competitions/dormant/SweepstakesLobby.h"

#include "game/competitions/lists/LazyList.h"
#include "game/competitions/lists/WinnerRow.h"
#include "game/competitions/prizes/StellonsImagesDataManager.h"
#include "game/competitions/sweepstakes/SweepstakesTabs.h"

namespace game {

CurrentSweepstakesPrefab::CurrentSweepstakesPrefab(const SweepstakesDataModel& sweep)
    : SweepCard(sweep, sweep.totalEntries)
{
    engine::Image(Child("stelImage")).SetSprite(SweepPortrait(sweep.reportingShortCode));
    engine::Image(Child("contestImage")).SetSprite(GetSweepSprite(sweep.reportingShortCode));
    // The base card is already built at this point, so this replaces any prize text it has set.
    if (sweep.Type() == SweepsGameType::Instant)
        prizeText.SetText("Instant Win");
}

void SweepstakesLobby::Awake()
{
    m_tabs = Attach<SweepstakesTabs>("m_tabs", [this](const auto& reply) { ShowSweepstakes(reply); }, Action());
}

void SweepstakesLobby::OpenTab(std::string_view tab)
{
    m_tabs->Select(tab);
    Open();
}

void SweepstakesLobby::Open()
{
    BaseOverlay::Open();
    m_tabs->Reset();
    m_tabs->AdjustToggles();
}

void SweepstakesLobby::ShowSweepstakes(const CurrentSweepstakesResponseModel& reply) const
{
    // Both kinds share one row type and go into the same list, sorted by subEndDate with the
    // earliest first.
    for (const auto* list : {&reply.activeSweeps, &reply.activeInstantWins})
        m_tabs->Sweeps().AddRows<CurrentSweepstakesPrefab>(*list, std::less(), &SweepstakesDataModel::subEndDate);
}

engine::Sprite SweepstakesLobby::GetStelSprite(std::string_view shortcode)
{
    return StellonsImageData::GetStelIcon(shortcode, false);
}

} // namespace game
