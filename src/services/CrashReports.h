#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace services {

class CrashReports {
public:
    virtual ~CrashReports() = default;

    /// Answers later, on the main thread, whether the service and its analytics can run on this device.
    virtual void CheckDependencies(std::function<void(bool)> onAnswer) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void Log(const std::string& line) = 0;
    virtual void LogException(const std::exception& exception) = 0;
};

/// The analytics service that comes with the crash reports.
class Analytics {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;
    };

    virtual ~Analytics() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

} // namespace services
