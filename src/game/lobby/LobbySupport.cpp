/*
 * Applies the templates CloseIfOpen and IsFadingOut to the same four screens, so a new sub-lobby
 * has to be added to both functions here. A screen that is not open counts as not fading.
 */
#include "game/lobby/LobbySupport.h"

#include "game/competitions/sweepstakes/SweepstakesLobbyCarousel.h"
#include "game/competitions/tournaments/TournamentLobby.h"
#include "game/lobby/machines/FavoriteOverlay.h"
#include "game/lobby/machines/ThemesOverlay.h"

namespace game {

void Lobby::CloseSubLobbies()
{
    CloseIfOpen<FavoriteOverlay>();
    CloseIfOpen<ThemesOverlay>();
    CloseIfOpen<TournamentLobby>();
    CloseIfOpen<SweepstakesLobbyCarousel>();
}

bool Lobby::IsSubLobbyFadingOut()
{
    return IsFadingOut<FavoriteOverlay>() || IsFadingOut<ThemesOverlay>() || IsFadingOut<TournamentLobby>() ||
           IsFadingOut<SweepstakesLobbyCarousel>();
}

} // namespace game
