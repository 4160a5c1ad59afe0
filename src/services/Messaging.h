#pragma once

#include "engine/core/Json.h"
#include "engine/core/Types.h"

namespace services {

/// The messaging and engagement service: events, the economy, user properties, remote resources, in-app messages and
/// pushes.
class Messaging {
public:
    using Texts = std::map<std::string, std::string>;

    enum class Orientation { Portrait, Landscape, Both };

    /// How an in-app message looks; its listener may change it.
    struct MessageFormat {
        double backgroundOpacity = 1;
    };

    struct ButtonListener {
        virtual ~ButtonListener() = default;
        virtual void OnAction(const std::string& customAction) = 0;
    };

    struct MessageListener {
        virtual ~MessageListener() = default;
        virtual void OnShow(MessageFormat& format) = 0;
        virtual void OnShowing(MessageFormat& format) = 0;
        virtual void OnDismiss(MessageFormat& format) = 0;
    };

    struct PushListener {
        virtual ~PushListener() = default;
        virtual void OnNotificationReceived(const engine::Json& notificationJson) = 0;
        virtual void OnOpenedFromPushNotification(const engine::Json& notificationJson) = 0;
    };

    struct Settings {
        std::string appVersion;
        bool pushEnabled = false;
        /// The events after which the player is asked to allow pushes.
        std::vector<std::string> pushEvents;
        engine::Seconds newSessionInterval{30};
        Orientation orientation = Orientation::Both;
        std::string androidChannelId;
        std::string androidChannelName;
        std::string androidIcon;
        std::string androidAccentColor;
        bool logAdvertisingId = false;
        bool logAndroidId = false;
        /// A behaviour, which its node keeps for the life of the process.
        ButtonListener* buttonListener = nullptr;
        std::shared_ptr<MessageListener> messageListener;
        std::shared_ptr<PushListener> pushListener;
    };

    virtual ~Messaging() = default;

    virtual void Start(int appId, const std::string& apiKey, Settings settings) = 0;
    virtual void Identify(const std::string& userId) = 0;
    virtual void UserUpdate(const Texts& properties) = 0;

    virtual void NamedEvent(const std::string& name, const Texts& payload) = 0;
    virtual void CurrencyGiven(const std::string& currency, double amount) = 0;
    /// An item bought with the game's own currency.
    virtual void Purchase(const std::string& item, const std::string& currency, std::int64_t cost, int quantity) = 0;
    virtual void RealPurchase(int quantity, const std::string& productId, double price, const std::string& currency,
                              const std::string& rewardCurrency, std::int64_t rewardAmount) = 0;

    /// Whether the address is a link to one of the service's own campaigns.
    virtual bool IsOwnDeepLink(const std::string& url) const = 0;
    virtual void HandleDeepLink(const std::string& url) = 0;
    virtual void HandleDeferredDeepLink(const std::string& url) = 0;

    /// The attributes of a remote resource as an object; null when there is no such resource.
    virtual engine::Json Resource(const std::string& id) const = 0;
};

} // namespace services
