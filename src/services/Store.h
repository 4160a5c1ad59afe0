#pragma once

#include "engine/core/Json.h"

namespace services {

/// The platform store's in-app purchases. Answers arrive on the main thread, in a later frame.
class Store {
public:
    struct Product {
        std::string id;
        std::string type = "Consumable";
        std::string localizedPriceString;
        double localizedPrice = 0;
        std::string isoCurrencyCode;
        /// Of a product that has just been bought.
        std::string transactionID;
        std::string receipt;
        JSON_FIELDS(id, type, localizedPriceString, localizedPrice, isoCurrencyCode, transactionID, receipt)
    };

    struct Listener {
        std::function<void()> OnInitialized;
        std::function<void(const std::string& reason)> OnInitializeFailed;
        /// The transaction is complete when this returns.
        std::function<void(const Product&)> ProcessPurchase;
        std::function<void(const std::string& productId, const std::string& reason)> OnPurchaseFailed;
    };

    virtual ~Store() = default;
    /// Registers consumable products. The listener takes the place of any earlier one.
    virtual void Initialize(std::vector<std::string> productIds, Listener listener) = 0;
    /// Null for a product that the store does not sell.
    virtual const Product* WithID(const std::string& productId) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
};

} // namespace services
