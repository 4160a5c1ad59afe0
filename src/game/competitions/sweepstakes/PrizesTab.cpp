/*
 * Fills the panel with one machine's name, portrait and prizes before showing it, and hides it
 * before emptying it, so that neither change shows halfway. Each opening brings its own sweeps, as
 * closing keeps none.
 */
#include "game/competitions/sweepstakes/PrizesTab.h"

#include "game/competitions/prizes/StellonsImagesDataManager.h"
#include "game/competitions/sweepstakes/SweepCards.h"

namespace game {

void PrizesTab::Open(const SweepstakesStellonData& selectedStellonData, std::vector<SweepstakesDataModel> stellonSweeps)
{
    const Theme stellon = selectedStellonData.Stellon;
    m_stellonName.SetText(stellon.DisplayName());
    m_stellonImage.SetSprite(StellonsImagesDataManager::GetStelSpriteHighResolutionByShortName(stellon.ShortName()));
    SweepstakesPrizePrefab::FillList(m_prizes, std::move(stellonSweeps));
    SetActive(true);
}

void PrizesTab::Close()
{
    SetActive(false);
    m_stellonName.SetText("");
    m_stellonImage.SetSprite({});
    m_prizes.Clear();
}

} // namespace game
