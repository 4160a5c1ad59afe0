#pragma once

#include "game/framework/objects/Managers.h"

namespace game {

/// Starts the crash reports and their analytics, and hands them the player's id and the notified log lines.
class CrashlyticsManager final : public Singleton<CrashlyticsManager> {
public:
    void Init();
    bool IsInitialized() const { return initialized; }
    /// Does nothing before the first log-in.
    void SetUserId();

    /// Before the service is ready, these drop what they are given and try to start it again.
    void Log(const std::string& text);
    void LogException(const std::exception& exception);

private:
    bool MakeReady();

    bool initialized = false;
    bool hasSetUserId = false;
};

} // namespace game
