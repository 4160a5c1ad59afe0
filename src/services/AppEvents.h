#pragma once

#include "engine/core/Json.h"

namespace services {

/// Facebook's app events.
class AppEvents {
public:
    virtual ~AppEvents() = default;

    /// Whether Facebook has been initialised.
    virtual bool IsInitialized() const = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const engine::Json& parameters) = 0;
};

} // namespace services
