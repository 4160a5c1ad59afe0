#pragma once

#include "game/backend/api/Api.h"
#include "game/framework/objects/Managers.h"
#include "services/Store.h"

namespace game {

/// The catalogue, and everything in it that is sold for real money: the store takes the payment, the server checks
/// the receipt and decides the grant.
class IAPManager final : public MonoManager<IAPManager> {
public:
    struct IAPContentDataDataModel {
        /// A path below the picture host's base address.
        std::string image;
        int days = 0;
        int index = 0;
        int bonus_pct = 0;
        std::int64_t chips = 0;
        int vip = 0;
        std::int64_t regular = 0;
        JSON_FIELDS(image, days, index, bonus_pct, chips, vip, regular)
    };
    struct IAPContentDataModel {
        IAPContentDataDataModel data;
        JSON_FIELDS(data)
    };
    struct IAPDataModel {
        /// The catalogue's own id, which may arrive under either key.
        std::string id;
        std::string productId;
        /// The store's id; empty for what is sold for coins or diamonds.
        std::string product_id;
        std::string sortKey;
        std::string category;
        std::string subcategory;
        std::string title;
        std::string price;
        std::string currency;
        IAPContentDataModel content;
        JSON_FIELDS(id, productId, product_id, sortKey, category, subcategory, title, price, currency, content)
    };
    struct IAPConfigModel {
        std::string shopTier;
        JSON_FIELDS(shopTier)
    };
    struct IAPResponseModel {
        std::vector<IAPDataModel> items;
        IAPConfigModel config;
        JSON_FIELDS(items, config)
    };
    struct IAPValidationResponseModel {
        struct Booster {
            int factor = 0;
            std::int64_t expires = 0;
            JSON_FIELDS(factor, expires)
        };
        struct Values {
            std::uint64_t cur3 = 0;
            Booster drop;
            Booster exp;
            Booster diamond;
            JSON_FIELDS(cur3, drop, exp, diamond)
        };
        struct Fulfillment {
            std::int64_t cur3 = 0;
            int boostFactor = 0;
            std::string boostType;
            int boostDays = 0;
            JSON_FIELDS(cur3, boostFactor, boostType, boostDays)
        };
        bool status = false;
        Values valuesAfterPurchase;
        Fulfillment fulfillmentData;
        JSON_FIELDS(status, valuesAfterPurchase, fulfillmentData)
    };
    using Products = std::vector<IAPDataModel>;

    /// A screen subscribes to both just before its purchase, and unsubscribes in whichever is raised.
    static inline engine::Event<> OnPurchaseSucceed;
    static inline engine::Event<> OnPurchaseBad;

    /// Fetches the catalogue and starts the store.
    void Init();
    void Purchase(const std::string& p_productId);
    /// From the start of a checkout to its outcome, whichever screen started it.
    bool IsPurchasing() const { return m_purchasing; }

    /// Posts again the receipts of this player on which the server never gave a verdict. `onGranted` runs when one
    /// was good; the balances are then to be taken from the server, which may have granted it the first time.
    Routine ResendKeptReceipts(Action onGranted);

    /// Null when there is none.
    const IAPDataModel* GetProductFromId(std::string_view product_id) const;
    /// The products whose store id contains `type`, by their index.
    Products GetProductsFromType(std::string_view type) const;
    /// Empty beyond the end of that list.
    std::string GetIdFromTypeAndIndex(std::string_view type, int index) const;
    Products GetProductsFromCategory(std::string_view category) const;
    /// Empty when the store cannot tell it.
    std::string GetPriceFromId(const std::string& product_id) const;

    const std::string& ShopTier() const { return shopTier; }
    void SetShopTier(std::string tier) { shopTier = std::move(tier); }

private:
    /// A paid purchase, kept on the device until the server has judged it.
    struct Receipt {
        std::string playerId;
        IAPDataModel record;
        services::Store::Product product;
        JSON_FIELDS(playerId, record, product)

        std::string Endpoint() const;
    };
    using Validation = Api::Reply<IAPValidationResponseModel>;

    void InitializeStore();
    static const IAPDataModel* FindProduct(const Products& catalogue, std::string_view product_id);
    /// By the catalogue that was read when the store was started. Out of the game, while it starts again, the
    /// receipt is only kept.
    static void ValidatePurchase(const Products& catalogue, const services::Store::Product& product, bool isInGame);
    static void OnValidated(const Receipt& receipt, const Validation& reply);
    static void ShowGrant(const Receipt& receipt, const IAPValidationResponseModel& grant);
    static void RecordPurchase(const Receipt& receipt, const IAPValidationResponseModel& grant);
    static void EndPurchase(engine::Event<>& outcome);

    /// Those that can be read.
    static std::vector<Receipt> KeptReceipts();
    static engine::Json KeptEntries();
    static void StoreKeptEntries(const engine::Json& entries);
    static void Keep(const Receipt& receipt);
    static void ForgetIfJudged(const Receipt& receipt, const Validation& reply);

    Products allProducts;
    std::string shopTier;
    bool m_storeReady = false;
    bool m_purchasing = false;
};

} // namespace game
