/*
 * Shows the player's favourite machines as tiles and lets a tile be opened or removed. Awake makes
 * one tile per available machine, and ShowFavorites then shows or hides them by the list in
 * PlayerDataManager, so it has to run again after the list changes. A press fills the remove
 * prompt and starts a timer; a release stops it, and a click opens the machine unless the timer
 * ran out first.
 */
#include "game/lobby/machines/FavoriteOverlay.h"

#include "game/framework/util/Extension.h"
#include "game/lobby/LobbySupport.h"
#include "game/lobby/machines/MachineArt.h"
#include "game/lobby/machines/ThemesOverlay.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/data/PlayerDataManager.h"

namespace game {

FavoriteButton::FavoriteButton(int chapter) : themeIndex(chapter)
{
    Root().SetName(Theme::FromChapter(chapter).Name());
    Root().On("pressed", this, [this] { FavoriteOverlay::Instance()->OpenRemovePrompt(this); });
    Root().On("released", this, [] { FavoriteOverlay::Instance()->StopRemovePrompt(); });
    Root().OnClick(this, [this] { FavoriteOverlay::Instance()->OnClickFavoriteTheme(this); });
}

void FavoriteOverlay::Awake()
{
    for (const Theme theme : Theme::AvailableThemes())
        m_buttons.push_back(engine::Instantiate<FavoriteButton>(m_contentHolder, theme.Chapter()));
    m_addTile.MoveToFront();
    m_messageScrollRect.On("scrolled", this, [this] { OnDragScrollRect(); });
    m_removePanel.Child("confirm").OnClick(this, &FavoriteOverlay::RemoveFavorite);
    m_addPanel.Child("confirm").OnClick(this, &FavoriteOverlay::OnClickAdd);
    // The lambda copies the node, as the loop variable is gone by the time of a click.
    for (const engine::Node& panel : {m_removePanel, m_addPanel})
        panel.Child("cancel").OnClick(this, [panel] { panel.SetActive(false); });
}

void FavoriteOverlay::Open()
{
    TopBarHUD* bar = TopBarHUD::Instance();
    // The drawer's state is read before SetActiveDrawer below sets it, so the panel starts where
    // the drawer stood.
    m_panel.Set("slide", bar->GetDrawerActive() ? 1.0 : 0.0);
    Lobby::CloseIfOpen<ThemesOverlay>();
    bar->EnableButtons(true);
    bar->SetActiveDrawer(true);
    selectedButton = nullptr;
    m_isHold = false;
    m_removePanel.SetActive(false);
    m_addPanel.SetActive(false);
    ShowFavorites();
    Overlay::Open();
    bar->OnClickFavoritesDrawer();
}

void FavoriteOverlay::Close()
{
    // Drops a long press still being timed, so the prompt cannot appear on a closing overlay.
    CancelInvokes();
    TopBarHUD::Instance()->SetActiveDrawer(false);
    Overlay::Close();
}

void FavoriteOverlay::OpenPanel()
{
    Lobby::SlidePanel(*this, m_panel, true);
}

void FavoriteOverlay::ClosePanel()
{
    Lobby::SlidePanel(*this, m_panel, false);
}

void FavoriteOverlay::ShowFavorites() const
{
    for (const FavoriteButton* tile : m_buttons) {
        const Theme theme = Theme::FromChapter(tile->themeIndex);
        const bool shown = Extension::Contains(PlayerDataManager::Instance()->SlotFavorites(), theme.Value());
        tile->SetActive(shown);
        if (shown)
            tile->Root().Set("source", MachineArt::Tile(theme));
    }
    AdjustHolder();
}

void FavoriteOverlay::AdjustHolder() const
{
    constexpr double COLUMN_WIDTH = 650;
    const auto count = static_cast<double>(PlayerDataManager::Instance()->SlotFavorites().size());
    // Two tiles share a column, and the add tile takes a place too: 4 favourites make 5 tiles, 2.5
    // rounded up to 3 columns, 1950 wide. The count is a double, so the half survives until ceil.
    m_contentHolder.SetWidth(std::ceil((count + 1) / 2) * COLUMN_WIDTH);
    Root().Set("empty", count == 0);
}

void FavoriteOverlay::OnDragScrollRect() const
{
    m_alphaLeft.SetActive(m_messageScrollRect.ScrollPosition() > 0);
}

void FavoriteOverlay::OpenRemovePrompt(FavoriteButton* tile)
{
    selectedButton = tile;
    m_themeTitle.SetText(MachineArt::Title(Theme::FromChapter(tile->themeIndex)));
    m_removePanel.Set("source", MachineArt::Tile(Theme::FromChapter(tile->themeIndex)));
    // Cleared at each press, since cancelling the prompt leaves it set and the next tap would
    // otherwise be ignored.
    m_isHold = false;
    StopRemovePrompt();
    m_holdTimer = Invoke(Lobby::LONG_PRESS, [this] {
        m_isHold = true;
        m_removePanel.SetActive(true);
    });
}

void FavoriteOverlay::RemoveFavorite()
{
    Lobby::PlayTap();
    m_removePanel.SetActive(false);
    m_isHold = false;
    // RemoveFavorites is given one less than the chapter: chapter 5 goes in as 4.
    if (selectedButton)
        PlayerDataManager::Instance()->RemoveFavorites(selectedButton->themeIndex - 1);
    ShowFavorites();
}

void FavoriteOverlay::OnClickFavoriteTheme(FavoriteButton* tile)
{
    StopRemovePrompt();
    // A long press has already ended in the prompt, so the click that follows its release must not
    // enter the machine.
    if (m_isHold)
        return;
    Close();
    Profile::SetGameMode(GameMode::SlotsMenu);
    ThemesOverlay* lobby = ThemesOverlay::Instance();
    lobby->Open();
    TopBarHUD::Instance()->OnClickOpenSlots();
    lobby->OnTapTheme(lobby->TileOf(tile->themeIndex));
    Profile::CurrentTheme = Theme::FromChapter(tile->themeIndex);
}

void FavoriteOverlay::OnClickAdd()
{
    Close();
    MainMenuOverlay::Instance()->Open();
    MainMenuOverlay::Instance()->OnClickSlots();
}

void FavoriteOverlay::OpenAddPanel() const
{
    Lobby::PlayTap();
    m_addPanel.SetActive(true);
}

} // namespace game
