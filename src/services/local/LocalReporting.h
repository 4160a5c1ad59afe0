/*
 * Declares three reporting services that keep at most a user id and a switch between calls. Their
 * order matters: an id or a switch affects only the entries logged after it is set.
 */
#pragma once

#include "services/AppEvents.h"
#include "services/CrashReports.h"

/// The stand-ins that only write journals: "app-events", "crash-reports" and "analytics".
namespace services::local {

class LocalAppEvents final : public AppEvents {
public:
    bool IsInitialized() const override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const engine::Json& parameters) override;
};

class LocalCrashReports final : public CrashReports {
public:
    void CheckDependencies(std::function<void(bool)> onAnswer) override;
    void SetUserId(const std::string& id) override { m_userId = id; }
    void Log(const std::string& line) override;
    void LogException(const std::exception& exception) override;

private:
    // Empty until SetUserId is called, and entries logged before then carry the empty id.
    std::string m_userId;
};

class LocalAnalytics final : public Analytics {
public:
    void SetCollectionEnabled(bool enabled) override { m_collecting = enabled; }
    void SetUserId(const std::string& id) override { m_userId = id; }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

private:
    // Off at first: events logged before collection is enabled are dropped, not kept for later.
    // The user id is stored either way.
    bool m_collecting = false;
    std::string m_userId;
};

} // namespace services::local
