#pragma once

#include "game/framework/Framework.h"
#include "services/Messaging.h"

namespace game {

/// Acts on the buttons of in-app messages.
class CustomButtonListener final : public engine::Behaviour, public services::Messaging::ButtonListener {
public:
    void OnAction(const std::string& customAction) override;
};

/// Holds the game still while an in-app message shows.
class CustomMessageListener final : public services::Messaging::MessageListener {
public:
    void OnShow(services::Messaging::MessageFormat& format) override;
    void OnShowing(services::Messaging::MessageFormat& /*format*/) override {}
    void OnDismiss(services::Messaging::MessageFormat& format) override;

    /// Also after the scene has been loaded again under the message.
    static bool IsShowing() { return s_showing; }

private:
    static inline bool s_showing = false;
};

/// Hands an opened push to the table of actions.
class CustomPushNotificationListener final : public services::Messaging::PushListener {
public:
    void OnNotificationReceived(const engine::Json& /*notificationJson*/) override {}
    void OnOpenedFromPushNotification(const engine::Json& notificationJson) override;
};

} // namespace game
