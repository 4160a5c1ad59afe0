#pragma once

#include "game/framework/Framework.h"

namespace game {

/// Copies the remote-settings service's values to where any code can read them, and keeps them up to date.
class RemoteSettingsManager final : public engine::Behaviour {
public:
    /// Each starts at its default.
    struct Values {
        int EventDiamondMultiplier = 0;
        int EventDropMultiplier = 0;
        int EventExpMultiplier = 0;
        bool PostTutorialBanner = false;
        /// The same remote key twice: in lower case, and as it is.
        std::string GameTheme = "none";
        std::string FurnitureTheme = "none";
        int MaxRigCount = 7;
        int MaxRigLevel = 40;
        bool FreeSpinOnFirstOpen = true;
        std::string FirstTheme = "SushiRoll";
        std::string CurrentThemeArrangement = "default";
        int availableThemes = 28;
        bool PopupAutoClose = true;
        int PopupDelayClose = 10;
        double BotPointCoefficient = 0.25;
        int TournamentDuration = 16;
        int TournamentInterval = 4;
        int TournamentMaxRigCount = 0;
        int TournamentMaxRigLevel = 0;
        int BotScoreMultiplier = 1;
        int TournamentBeginnerBotMaxBet = 200'000;
        int TournamentBeginnerBotMinBet = 1'000;
        int TournamentBeginnerBotScoreDeterminant = 1'000;
        int TournamentHighLimitBotMaxBet = 10'000'000;
        int TournamentHighLimitBotMinBet = 200'000;
        int TournamentHighLimitBotScoreDeterminant = 200'000;
        int TournamentHighRollerBotMaxBet = 100'000'000;
        int TournamentHighRollerBotMinBet = 5'000'000;
        int TournamentHighRollerBotScoreDeterminant = 5'000'000;
        std::string NewsLink = "default";
        std::string SideLink = "default";
    };

    /// The chapters that the machine lobby treats as available before their bundles are cached.
    static constexpr std::array initialThemes{9, 11};

    static const Values& Current();
    /// "default", or the names of the machine tiles joined by "_".
    static const std::string& CurrentThemeArrangement() { return Current().CurrentThemeArrangement; }
    /// Anything but "default" turns the news carousel's links off.
    static const std::string& SideLink() { return Current().SideLink; }
    /// "none", or the name of a seasonal `FurnitureType`.
    static const std::string& FurnitureTheme() { return Current().FurnitureTheme; }

    static void HandleRemoteUpdate();
    static void LoadFirstTheme() {}

private:
    void Awake() override;
};

} // namespace game
