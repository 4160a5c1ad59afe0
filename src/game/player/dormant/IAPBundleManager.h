#pragma once

#include "game/framework/objects/Managers.h"

namespace game {

/// Sells a bundle that a banner describes, and grants on this device what the banner promised.
class IAPBundleManager final : public MonoManager<IAPBundleManager> {
public:
    using Parameters = std::map<std::string, std::string>;

    /// Each gives the id back when it is one of its kind, and otherwise empty text.
    static std::string CheckProductId(const std::string& productId);
    static std::string CheckPromoProductId(const std::string& productId);

    void OnClickBuyBundle(Parameters parameters);

private:
    void OnPurchaseSucceed() const;
    void GrantOffer() const;
    void GrantStarterBundle() const;
    void GrantBoosters(bool onlyAll) const;
    void Unsubscribe() const;
    std::string Text(const std::string& key) const;
    int Number(const std::string& key, int fallback = 0) const;

    Parameters m_parameters;
};

} // namespace game
