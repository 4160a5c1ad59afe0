#pragma once

#include "game/competitions/prizes/SweepstakesModels.h"
#include "game/framework/Framework.h"

namespace game {

/// What the rows of tournament and sweepstakes winners have in common.
class WinnerRow : public engine::Behaviour {
protected:
    /// It shows the first of the prizes.
    WinnerRow(const WinnerIdentity& winner, const std::vector<std::string>& prizes, const engine::Sprite& stellon);
};

/// A recent winner of a sweepstakes or an instant win.
class RecentWinnerPrefab final : public WinnerRow {
public:
    explicit RecentWinnerPrefab(const WinnerDataModel& winner);
};

/// The portrait for a short code; a sweep of several Stellons has the global ticket instead.
engine::Sprite SweepPortrait(std::string_view shortcode);
/// The artwork of a short code's sweep type; empty for an empty code.
engine::Sprite GetSweepSprite(std::string_view shortcode);
/// On a `SweepIcon`: shows the ticket or the instant-win mark, for one machine or for several.
void ConfigureIcon(const engine::Node& icon, bool isSweepstakes, SweepsDisplayLocation location);

} // namespace game
