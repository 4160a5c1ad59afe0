#pragma once

#include "engine/Engine.h"
#include "services/Configuration.h"
#include "services/Messaging.h"

namespace services::local {

/// An in-app message on the screen. It tells the listeners, and destroys itself when it is dismissed.
class InAppMessageSheet final : public engine::Behaviour {
public:
    InAppMessageSheet(const InAppMessage& message, const Messaging::Settings& settings);

private:
    void Update() override;
    /// With the action of the button that was tapped; empty for the cross.
    void Dismiss(const std::string& action);

    const Messaging::Settings& m_settings;
    Messaging::MessageFormat m_format;
};

} // namespace services::local
