#pragma once

#include "services/Configuration.h"
#include "services/Messaging.h"

#include <set>

namespace services::local {

/// Takes its resources, its in-app messages and an opened push from the configuration and writes what it is told to the
/// journal "messaging".
class LocalMessaging final : public Messaging {
public:
    void Start(int appId, const std::string& apiKey, Settings settings) override;
    void Identify(const std::string& userId) override;
    void UserUpdate(const Texts& properties) override;
    void NamedEvent(const std::string& name, const Texts& payload) override;
    void CurrencyGiven(const std::string& currency, double amount) override;
    void Purchase(const std::string& item, const std::string& currency, std::int64_t cost, int quantity) override;
    void RealPurchase(int quantity, const std::string& productId, double price, const std::string& currency,
                      const std::string& rewardCurrency, std::int64_t rewardAmount) override;
    engine::Json Resource(const std::string& id) const override;
    bool IsOwnDeepLink(const std::string& url) const override;
    void HandleDeepLink(const std::string& url) override;
    void HandleDeferredDeepLink(const std::string& url) override { HandleDeepLink(url); }

    /// As if the player had opened a push with this payload.
    void OpenPush(engine::Json payload);

private:
    /// Shows the messages that have this value in that field, and have not shown yet.
    void ShowMessages(std::string InAppMessage::* field, const std::string& value);
    void ShowWhenFree(const InAppMessage& message);

    std::set<const InAppMessage*> m_shown;
    Settings m_settings;
};

} // namespace services::local
