/*
 * Takes a purchase from price list to receipt against the sandbox. Initialize fetches the offers
 * and keeps those the game asked for; InitiatePurchase shows one on a sheet, and a yes leads to
 * CheckOut, which posts it and hands the receipt to the listener. Initialize must come first,
 * since it stores the listener and fills the offers that the other methods look up.
 */
#include "services/local/store/LocalStore.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "services/local/Later.h"
#include "services/local/SandboxLink.h"

namespace services::local {

namespace {

/// Asks whether to buy or, once a purchase has failed, says so as a platform's store would: the game shows nothing of
/// its own for a failure on the store's side.
class PurchaseSheet final : public engine::Behaviour {
public:
    PurchaseSheet(std::string_view title, std::string_view price, std::function<void(bool)> onAnswer,
                  bool failed = false)
        : m_onAnswer(std::move(onAnswer))
    {
        Root().Set("failed", failed);
        engine::Text(Child("product")).SetText(title);
        engine::Text(Child("price")).SetText(price);
        Child("buy").OnClick(this, [this] { Answer(true); });
        Child("cancel").OnClick(this, [this] { Answer(false); });
    }

private:
    void Update() override
    {
        if (engine::Input::BackPressed(Root()))
            Answer(false);
    }

    void Answer(bool buy)
    {
        Root().Destroy();
        m_onAnswer(buy);
    }

    std::function<void(bool)> m_onAnswer;
};

} // namespace

void LocalStore::Initialize(std::vector<std::string> productIds, Listener listener)
{
    m_listener = std::move(listener);
    CallSandbox("GET", "store/products", {}, [this, productIds = std::move(productIds)](const engine::Json& reply) {
        const auto offers = engine::json::Read<std::vector<Offer>>(reply);
        // An unreadable reply and an empty list both count as failure. A list that holds none of
        // the asked ids does not: OnInitialized is still called, and WithID then returns null.
        if (!offers || offers->empty())
            return m_listener.OnInitializeFailed("PurchasingUnavailable");
        m_offers.clear();
        for (const Offer& offer : *offers) {
            if (std::ranges::count(productIds, offer.id) > 0)
                m_offers[offer.id] = offer;
        }
        m_listener.OnInitialized();
    });
}

const Store::Product* LocalStore::WithID(const std::string& productId) const
{
    // The pointer leads into m_offers, so it holds only until a later reply to Initialize clears
    // the map.
    const auto offer = m_offers.find(productId);
    return offer == m_offers.end() ? nullptr : &offer->second;
}

void LocalStore::InitiatePurchase(const std::string& productId)
{
    if (!m_offers.contains(productId))
        return Later([this, productId] { m_listener.OnPurchaseFailed(productId, "ProductUnavailable"); });

    // A copy, as the answer may come after another Initialize has replaced the map's offers.
    const Offer offer = m_offers.at(productId);
    const auto onAnswer = [this, offer](bool buy) {
        if (buy)
            CheckOut(offer);
        else
            m_listener.OnPurchaseFailed(offer.id, "UserCancelled");
    };
    engine::Instantiate<PurchaseSheet>(engine::Scene::PersistentRoot(), offer.title, offer.localizedPriceString,
                                       onAnswer);
}

void LocalStore::CheckOut(const Offer& offer)
{
    CallSandbox("POST", "store/checkout/" + engine::Strings::PercentEncode(offer.id), {},
                [this, offer](const engine::Json& receipt) {
                    // Assigning an Offer to a Product keeps the base fields and drops the title,
                    // which only the sheet needs.
                    Product product = offer;
                    product.transactionID = engine::json::ValueOr<std::string>(receipt, "TransactionID", "");
                    if (product.transactionID.empty()) {
                        m_listener.OnPurchaseFailed(product.id, "PurchasingUnavailable");
                        // This sheet only reports: the listener has already had the failure, so
                        // either button just closes it.
                        engine::Instantiate<PurchaseSheet>(
                            engine::Scene::PersistentRoot(), offer.title, offer.localizedPriceString, [](bool) {},
                            true);
                        return;
                    }
                    product.receipt = engine::json::Dump(receipt);
                    m_listener.ProcessPurchase(product);
                });
}

} // namespace services::local
