/*
 * Switches between the lobbies from the drawer and slides their panels along with it. A click
 * first selects its toggle, and the handler acts only if that toggle is selected. The change
 * itself runs as a routine behind the loading overlay.
 */
#include "game/lobby/machines/ThemeDrawerOverlay.h"

#include "game/framework/startup/LoadingOverlay.h"
#include "game/lobby/LobbySupport.h"
#include "game/lobby/machines/FavoriteOverlay.h"
#include "game/lobby/machines/ThemesOverlay.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"

namespace game {

// Handlers are bound by position, so the m_toggle children must stand in the order of the Switch
// enum.
void ThemeDrawerOverlay::Awake()
{
    m_toggle.at(VIDEO_SLOTS).OnClick(this, &ThemeDrawerOverlay::OnClickDrawerSlots);
    m_toggle.at(FAVORITES).OnClick(this, &ThemeDrawerOverlay::OnClickOpenFavorites);
}

void ThemeDrawerOverlay::Slide(bool open)
{
    m_isOpen = open;
    Lobby::SlidePanel(*this, m_panel, open);
    if (FavoriteOverlay* favorites = FavoriteOverlay::Exist())
        open ? favorites->OpenPanel() : favorites->ClosePanel();
    if (ThemesOverlay* themes = ThemesOverlay::Exist())
        open ? themes->OpenPanel() : themes->ClosePanel();
    drawerArrow.SetFlip(open ? 180 : 0);
}

// Writes to every toggle, so that selecting one always clears the rest.
void ThemeDrawerOverlay::Select(Switch which) const
{
    for (const engine::Button& toggle : m_toggle)
        toggle.SetSelected(toggle == m_toggle.at(which));
}

void ThemeDrawerOverlay::OnClickDrawerSlots()
{
    Select(VIDEO_SLOTS);
    OnClickVideoSlotsButton();
}

void ThemeDrawerOverlay::OnClickOpenFavorites()
{
    Select(FAVORITES);
    OnClickFavoritesButton();
}

void ThemeDrawerOverlay::NewsRedirectToClassicSlots()
{
    Lobby::PlayTap();
    InitOnClick();
    Select(CLASSIC_SLOTS);
}

void ThemeDrawerOverlay::OnClickVideoSlotsButton()
{
    if (m_toggle.at(VIDEO_SLOTS).IsSelected())
        ChangeTo(GameMode::SlotsMenu, [] { ThemesOverlay::Instance()->Open(); });
}

void ThemeDrawerOverlay::OnClickFavoritesButton()
{
    if (m_toggle.at(FAVORITES).IsSelected())
        ChangeTo(GameMode::Favorites, [] { FavoriteOverlay::Instance()->Open(); });
}

void ThemeDrawerOverlay::ChangeTo(GameMode mode, Action openLobby)
{
    // The game mode changes only after the wait in the routine, so the mode alone would let a
    // second click through in that gap. The running check closes it.
    if (Profile::GetGameMode() == mode || m_change.IsRunning())
        return;
    Lobby::PlayTap();
    InitOnClick();
    m_change = StartRoutine([mode, openLobby = std::move(openLobby)]() -> Routine {
        LoadingOverlay::Instance()->Play(false, mode);
        co_await Wait(0.2s);
        Lobby::CloseIfOpen<MainMenuOverlay>();
        // The mode is set before the bar updates and the lobby opens, so that both find the new
        // one.
        Profile::SetGameMode(mode);
        TopBarHUD::Instance()->UpdateMode();
        openLobby();
    });
}

void ThemeDrawerOverlay::InitOnClick()
{
    Lobby::CloseSubLobbies();
}

void ThemeDrawerOverlay::SetInteractbleToggle(bool on) const
{
    // The HOT toggle is left as it is.
    for (const Switch which : {VIDEO_SLOTS, CLASSIC_SLOTS, FAVORITES})
        m_toggle.at(which).SetInteractable(on);
}

} // namespace game
