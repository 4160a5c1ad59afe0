/*
 * Starts crash reports and analytics once their dependencies prove present, and forwards log lines
 * and exceptions to them. Init gets its answer in a callback, which sets the flag that MakeReady
 * tests before each forward. The player's id is read from the preferences, so it can be handed
 * over only after it has been stored there.
 */
#include "game/analytics/support/CrashlyticsManager.h"

#include "engine/platform/Preferences.h"
#include "game/backend/tarnel/TarnelLog.h"
#include "services/CrashReports.h"
#include "services/Services.h"

namespace game {

void CrashlyticsManager::Init()
{
    services::Get<services::CrashReports>().CheckDependencies(Guard([this](bool available) {
        initialized = available;
        if (!available)
            return Tarnel::Log("CrashlyticsManager||Init: the service's dependencies are missing", "ERR");
        services::Get<services::Analytics>().SetCollectionEnabled(true);
        SetUserId();
    }));
}

void CrashlyticsManager::SetUserId()
{
    if (!engine::Preferences::HasKey("playerId"))
        return;
    const std::string id = engine::Preferences::GetString("playerId");
    services::Get<services::CrashReports>().SetUserId(id);
    services::Get<services::Analytics>().SetUserId(id);
    hasSetUserId = true;
}

void CrashlyticsManager::Log(const std::string& text)
{
    if (MakeReady())
        services::Get<services::CrashReports>().Log(text);
}

void CrashlyticsManager::LogException(const std::exception& exception)
{
    if (MakeReady())
        services::Get<services::CrashReports>().LogException(exception);
}

// The result is read after Init returns, so it stays false for this entry if the dependency check
// answers later.
bool CrashlyticsManager::MakeReady()
{
    if (!hasSetUserId)
        SetUserId();
    if (!initialized)
        Init();
    return initialized;
}

} // namespace game
