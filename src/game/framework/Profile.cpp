/*
 * Reads and writes the state of the visit as single values in the preferences, each under its own
 * key. Nothing is cached here, so a getter reflects the last value stored. The key strings and the
 * numeric values of the enumerators are the stored format, and changing either one loses or
 * misreads what a device already holds.
 */
#include "game/framework/Profile.h"

#include "engine/platform/Preferences.h"

#include <array>

namespace game {

namespace Preferences = engine::Preferences;

std::string ToString(GameMode mode)
{
    // Must list the names in the order of the GameMode enumerators.
    constexpr std::array NAMES{"Standby",    "SlotsMenu", "Slots",           "MainLobby",
                               "DesignHome", "Favorites", "TournamentLobby", "Sweepstakes"};
    // A negative mode becomes a huge index in the cast, so it also fails the range check and is
    // printed as its number: -1 gives "-1".
    const auto index = static_cast<std::size_t>(mode);
    return index < NAMES.size() ? NAMES.at(index) : std::to_string(static_cast<int>(mode));
}

GameMode Profile::GetGameMode()
{
    // An unknown stored number is cast as it is; ToString copes with such a value.
    return static_cast<GameMode>(Preferences::GetInt("GameMode"));
}

void Profile::SetGameMode(GameMode mode)
{
    Preferences::SetInt("GameMode", static_cast<int>(mode));
}

std::string Profile::GetLastLoginTournament1()
{
    return Preferences::GetString("LastLoginTourney1");
}

void Profile::SetLastLoginTournament1(std::string_view value)
{
    Preferences::SetString("LastLoginTourney1", value);
}

int Profile::GetLineCount()
{
    // With nothing stored, the count is one line and not zero, as for the last line count below.
    return Preferences::GetInt("LineCount", 1);
}

void Profile::SetLineCount(int count)
{
    Preferences::SetInt("LineCount", count);
}

int Profile::GetStartingBet()
{
    return Preferences::GetInt("StartingBet");
}

void Profile::SetStartingBet(int step)
{
    Preferences::SetInt("StartingBet", step);
}

int Profile::GetCurrentChapter()
{
    return Preferences::GetInt("Chapter");
}

void Profile::SetCurrentChapter(int chapter)
{
    Preferences::SetInt("Chapter", chapter);
}

int Profile::GetLastLineCount()
{
    return Preferences::GetInt("LastLineCount", 1);
}

void Profile::SetLastLineCount(int count)
{
    Preferences::SetInt("LastLineCount", count);
}

int Profile::GetLastBetIndex()
{
    return Preferences::GetInt("LastBetIndex");
}

void Profile::SetLastBetIndex(int step)
{
    Preferences::SetInt("LastBetIndex", step);
}

int Profile::GetBetIndex()
{
    // The key differs from the method's name, and so does the one for the category.
    return Preferences::GetInt("BettingIndex");
}

void Profile::SetBetIndex(int step)
{
    Preferences::SetInt("BettingIndex", step);
}

int Profile::GetBetCategory()
{
    return Preferences::GetInt("BettingRangeCategory");
}

void Profile::SetBetCategory(int category)
{
    Preferences::SetInt("BettingRangeCategory", category);
}

int Profile::GetOnTournament()
{
    return Preferences::GetInt("Tournament");
}

void Profile::SetOnTournament(int flag)
{
    Preferences::SetInt("Tournament", flag);
}

int Profile::GetBundlePromotion()
{
    return Preferences::GetInt("Promotion");
}

void Profile::SetBundlePromotion(int promotion)
{
    Preferences::SetInt("Promotion", promotion);
}

} // namespace game
