/*
 * Fills a winner's row once, in the constructor, and keeps nothing for later updates. The base
 * constructor writes what the rows share, then the derived one adds the contest artwork and the
 * icon. Short codes choose the pictures, through the free functions below.
 */
#include "game/competitions/lists/WinnerRow.h"

#include "engine/core/Strings.h"
#include "game/competitions/prizes/StellonsImagesDataManager.h"
#include "game/framework/util/Dates.h"

namespace game {

WinnerRow::WinnerRow(const WinnerIdentity& winner, const std::vector<std::string>& prizes,
                     const engine::Sprite& stellon)
{
    engine::Image(Child("stelImage")).SetSprite(stellon);
    // `front()` on an empty vector is undefined, so a winner without named prizes gets an empty
    // label.
    engine::Text(Child("prizeText")).SetText(prizes.empty() ? "" : prizes.front());
    engine::Text(Child("dateText")).SetText(Dates::ShortDate(Dates::FromMilliseconds(winner.dateWon)));
    engine::Text(Child("nameText")).SetText(winner.playerName);
    engine::Text(Child("locationText")).SetText(winner.playerLocation);
    Tools::FetchPicture(Child("avatarImage"), winner.facebookPhoto);
}

RecentWinnerPrefab::RecentWinnerPrefab(const WinnerDataModel& winner)
    : WinnerRow(winner, winner.cur1, SweepPortrait(winner.stelId.value_or(winner.reportingShortCode.value_or(""))))
{
    engine::Image(Child("contestImage"))
        .SetSprite(GetSweepSprite(winner.stelId.value_or(winner.reportingShortCode.value_or(""))));
    // The icon asks the reporting short code first, whereas both pictures ask `stelId` first.
    // `value_or` tests presence alone, so an id that is present but empty still wins.
    ConfigureIcon(Child("icon"), engine::Strings::EqualsIgnoringCase(winner.gametype, "sweepstakes"),
                  SweepstakesHelper::LocationOf(winner.reportingShortCode.value_or(winner.stelId.value_or(""))));
}

engine::Sprite SweepPortrait(std::string_view shortcode)
{
    if (SweepstakesHelper::LocationOf(shortcode) != SweepsDisplayLocation::Single)
        return engine::Sprite::Named("Sprites/sweep_everywhere");
    return StellonsImagesDataManager::GetStelSpriteLowResolution(shortcode);
}

engine::Sprite GetSweepSprite(std::string_view shortcode)
{
    // Without the test an empty code would get the special sweep's artwork, the fallback for
    // unknown types.
    return shortcode.empty() ? engine::Sprite() : engine::Sprite::Named(SweepstakesHelper::GetSweepArtwork(shortcode));
}

void ConfigureIcon(const engine::Node& icon, bool isSweepstakes, SweepsDisplayLocation location)
{
    icon.Set("instant", !isSweepstakes);
    icon.Set("global", location != SweepsDisplayLocation::Single);
}

} // namespace game
