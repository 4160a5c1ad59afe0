/*
 * Connects the looping row of Stellons to its scroll controller and fills its cells. The
 * controller raises a position, the base view spreads its cells along the path, and each cell
 * takes on the Stellon and place it is given. A tap passes the cell's data and icon to the lobby.
 */
#include "game/competitions/carousel/CarouselScrollView.h"

#include "game/competitions/carousel/ScrollPositionController.h"
#include "game/competitions/prizes/StellonsImagesDataManager.h"
#include "game/competitions/sweepstakes/SweepstakesLobbyCarousel.h"
#include "game/framework/audio/AudioManager.h"

namespace game {

void StellonIconObject::Show(Theme stellon)
{
    // The view refreshes its cells' content on every scroll step, so an unchanged Stellon returns
    // here without setting its text and picture again.
    if (std::exchange(m_stellon, stellon) == stellon)
        return;
    NameTextComponent.SetText(stellon.DisplayName());
    ImageComponent.SetSprite(StellonsImagesDataManager::GetStelSpriteHighResolutionByShortName(stellon.ShortName()));
}

SweepstakesStellonPrefab::SweepstakesStellonPrefab()
{
    _stellonIconObject->Root().OnClick(this, &SweepstakesStellonPrefab::SelectStellon);
}

void SweepstakesStellonPrefab::UpdateContent(const SweepstakesStellonData& itemData)
{
    _sweepstakesStellonData = itemData;
    Root().SetName(itemData.Stellon.Name());
    _stellonIconObject->Show(itemData.Stellon);
}

void SweepstakesStellonPrefab::UpdatePosition(double position)
{
    Root().Set("position", position);
    // Read after "position" is set, because the template derives the depth from it.
    _animatedCanvas->SortOrder = Root().GetNumber("sortOrder");
    _animatedCanvas->UpdateSortOrder();
}

void SweepstakesStellonPrefab::SelectStellon() const
{
    AudioManager::Instance()->PlayDefaultTapSound();
    SweepstakesLobbyCarousel::Instance()->OpenStellonTab(_sweepstakesStellonData, _stellonIconObject);
}

CarouselScrollView::CarouselScrollView() : _scrollPositionController(Root().Add<ScrollPositionController>())
{
    _scrollPositionController->OnUpdatePosition.Subscribe(this, [this](double position) { UpdatePosition(position); });
}

void CarouselScrollView::UpdateData(std::vector<SweepstakesStellonData> stellons)
{
    _cellData = std::move(stellons);
    // With a count of 0 the controller stops moving the position.
    _scrollPositionController->SetDataCount(static_cast<int>(_cellData.size()));
    UpdateContents();
}

void CarouselScrollView::DeleteScrollContent()
{
    // Once the cells are destroyed, the empty data keeps the refresh in UpdateData from creating
    // new ones.
    DeleteContents();
    UpdateData({});
}

} // namespace game
