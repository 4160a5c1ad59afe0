#pragma once

#include "game/slots/machine/Theme.h"

#include <string>

namespace game {

/// The family of screens that is showing.
enum class GameMode { Standby, SlotsMenu, Slots, MainLobby, DesignHome, Favorites, TournamentLobby, Sweepstakes };

/// The enumerator's name, or the number of one that has none.
std::string ToString(GameMode mode);

/// The bet category.
enum class BettingTier { Beginner, HighLimit, HighRoller };

/// The bet category of a tournament machine, beside those of `BettingTier`.
inline constexpr int TOURNAMENT_BET_CATEGORY = 3;

/// The state of the visit on this device, kept in the preferences. Nothing is validated.
namespace Profile {

/// The machine being played. It alone is not stored.
inline Theme CurrentTheme;

GameMode GetGameMode();
void SetGameMode(GameMode mode);
int GetLineCount();
void SetLineCount(int count);
int GetStartingBet();
void SetStartingBet(int step);
int GetCurrentChapter();
void SetCurrentChapter(int chapter);
int GetLastLineCount();
void SetLastLineCount(int count);
int GetLastBetIndex();
void SetLastBetIndex(int step);
int GetBetIndex();
void SetBetIndex(int step);
int GetBetCategory();
void SetBetCategory(int category);
int GetOnTournament();
void SetOnTournament(int flag);
int GetBundlePromotion();
void SetBundlePromotion(int promotion);
std::string GetLastLoginTournament1();
void SetLastLoginTournament1(std::string_view value);

} // namespace Profile
} // namespace game
