#pragma once

#include "game/framework/audio/AudioManager.h"

/// What the lobby's screens do alike.
namespace game::Lobby {

/// How long a tile is pressed to add it to the favourites, or to remove it.
inline constexpr Seconds LONG_PRESS = 2s;

inline void PlayTap(bool silent = false)
{
    if (!silent)
        AudioManager::Instance()->PlayDefaultTapSound();
}

template <class Screen>
bool IsFadingOut()
{
    return Screen::IfOpen() && Screen::IfOpen()->IsClosing();
}

/// Answers whether the screen shows. One that is fading out already is left to it.
template <class Screen>
bool CloseIfOpen()
{
    Screen* screen = Screen::IfOpen();
    if (screen && !screen->IsClosing())
        screen->Close();
    return screen != nullptr;
}

/// Answers whether the panel showed.
inline bool HideIfShown(const engine::Node& panel)
{
    const bool shown = panel.IsActive();
    if (shown)
        panel.SetActive(false);
    return shown;
}

/// Slides a panel between the two ends that its template gives to its property `slide`.
inline void SlidePanel(engine::Behaviour& owner, const engine::Node& panel, bool open)
{
    owner.StopTweens();
    owner.TweenProperty(panel, "slide", open ? 1 : 0, {.duration = 0.6s, .ease = Ease::OutExpo});
}

inline std::string Percentage(double part)
{
    return fmt::format("{:.0f}%", part * 100);
}

/// Closes the theme, tournament and sweepstakes lobbies and the favourites, wherever they show.
void CloseSubLobbies();
/// Whether one of those is still fading out, and so cannot be opened again.
bool IsSubLobbyFadingOut();

} // namespace game::Lobby
