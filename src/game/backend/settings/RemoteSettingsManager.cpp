#include "game/backend/settings/RemoteSettingsManager.h"

#include "engine/core/Strings.h"
#include "services/RemoteSettings.h"
#include "services/Services.h"

namespace game {

namespace {

RemoteSettingsManager::Values g_values;

} // namespace

const RemoteSettingsManager::Values& RemoteSettingsManager::Current()
{
    return g_values;
}

void RemoteSettingsManager::Awake()
{
    services::Get<services::RemoteSettings>().Updated.Subscribe(this, HandleRemoteUpdate);
    HandleRemoteUpdate();
}

void RemoteSettingsManager::HandleRemoteUpdate()
{
    const auto read = [](std::string_view key, auto& value) {
        value = services::Get<services::RemoteSettings>().Get(key, value);
    };

    Values values;
    read("EventDiamondMultiplier", values.EventDiamondMultiplier);
    read("EventDropMultiplier", values.EventDropMultiplier);
    read("EventExpMultiplier", values.EventExpMultiplier);
    read("PostTutorialBanner", values.PostTutorialBanner);
    read("GameTheme", values.GameTheme);
    read("GameTheme", values.FurnitureTheme);
    read("MaxRigCount", values.MaxRigCount);
    read("MaxRigLevel", values.MaxRigLevel);
    read("FreeSpinOnFirstOpen", values.FreeSpinOnFirstOpen);
    read("FirstTheme", values.FirstTheme);
    read("ThemeArrangement", values.CurrentThemeArrangement);
    read("ThemesAvailable", values.availableThemes);
    read("PopupAutoClose", values.PopupAutoClose);
    read("PopupDelayClose", values.PopupDelayClose);
    read("BotPointCoefficient", values.BotPointCoefficient);
    read("TournamentDuration", values.TournamentDuration);
    read("TournamentInterval", values.TournamentInterval);
    read("TournamentMaxRigCount", values.TournamentMaxRigCount);
    read("TournamentMaxRigLevel", values.TournamentMaxRigLevel);
    read("BotScoreMultiplier", values.BotScoreMultiplier);
    read("TournamentBeginnerBotMaxBet", values.TournamentBeginnerBotMaxBet);
    read("TournamentBeginnerBotMinBet", values.TournamentBeginnerBotMinBet);
    read("TournamentBeginnerBotScoreDeterminant", values.TournamentBeginnerBotScoreDeterminant);
    read("TournamentHighLimitBotMaxBet", values.TournamentHighLimitBotMaxBet);
    read("TournamentHighLimitBotMinBet", values.TournamentHighLimitBotMinBet);
    read("TournamentHighLimitBotScoreDeterminant", values.TournamentHighLimitBotScoreDeterminant);
    read("TournamentHighRollerBotMaxBet", values.TournamentHighRollerBotMaxBet);
    read("TournamentHighRollerBotMinBet", values.TournamentHighRollerBotMinBet);
    read("TournamentHighRollerBotScoreDeterminant", values.TournamentHighRollerBotScoreDeterminant);
    read("NewsLink", values.NewsLink);
    read("SideLink", values.SideLink);
    values.GameTheme = engine::Strings::ToLower(values.GameTheme);
    g_values = std::move(values);
}

} // namespace game
