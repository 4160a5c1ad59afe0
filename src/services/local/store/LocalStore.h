#pragma once

#include "services/Store.h"

namespace services::local {

/// Sells at the sandbox's prices, on a sheet that takes no money. The sandbox writes the receipts.
class LocalStore final : public Store {
public:
    void Initialize(std::vector<std::string> productIds, Listener listener) override;
    const Product* WithID(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;

private:
    struct Offer : Product {
        std::string title;
        JSON_FIELDS_AFTER(Product, title)
    };

    void CheckOut(const Offer& offer);

    Listener m_listener;
    std::map<std::string, Offer> m_offers;
};

} // namespace services::local
