// The catalogue and the store.

#include "game/player/store/IAPManager.h"

#include "engine/core/Strings.h"
#include "game/analytics/events/EventManager.h"
#include "game/backend/tarnel/TarnelLog.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/player/store/ShopOverlay.h"
#include "services/Services.h"

namespace game {

using services::Store;

// Without a usable catalogue the store is not started, m_storeReady stays false and Purchase
// answers with its prompt. The list is finished before InitializeStore, which copies it into the
// purchase handler.
void IAPManager::Init()
{
    Api::Get("purchase", "", Guard([this](const Api::Reply<>& reply) {
                 // This reply need not have a status.
                 const auto catalogue = engine::json::Read<IAPResponseModel>(reply.json);
                 if (!catalogue || catalogue->items.empty())
                     return;
                 allProducts = catalogue->items;
                 // Receipt::Endpoint builds the server path from this id, so the second key fills
                 // in for the first, and a record with neither is dropped below.
                 for (IAPDataModel& record : allProducts)
                     record.id = record.id.empty() ? record.productId : record.id;
                 std::erase_if(allProducts, [](const IAPDataModel& record) { return record.id.empty(); });
                 shopTier = catalogue->config.shopTier;
                 InitializeStore();
             }));
}

void IAPManager::InitializeStore()
{
    std::vector<std::string> productIds;
    for (const IAPDataModel& record : allProducts) {
        if (!record.product_id.empty())
            productIds.push_back(record.product_id);
    }

    Store::Listener listener;
    listener.OnInitialized = Guard([this] {
        m_storeReady = true;
        Tarnel::Log("IAPManager||OnInitialized");
    });
    listener.OnInitializeFailed = [](const std::string& reason) {
        Tarnel::Log("IAPManager||OnInitializeFailed: " + reason, "ERR");
    };
    // The store forgets the transaction once this returns, also one paid for while the game starts again and this
    // manager is gone.
    listener.ProcessPurchase = [life = LifeToken(), catalogue = allProducts](const Store::Product& product) {
        Tarnel::Log("IAPManager||ProcessPurchase: " + product.id);
        // Whether the manager still lives is read at delivery. If it is gone, the copied catalogue
        // still finds the record, and the receipt is kept but not posted.
        ValidatePurchase(catalogue, product, *life == Life::Alive);
    };
    listener.OnPurchaseFailed = [](const std::string& productId, const std::string& reason) {
        Tarnel::Log(fmt::format("IAPManager OnPurchaseFailed: {} reason: {}", productId, reason), "ERR");
        EndPurchase(OnPurchaseBad);
    };
    services::Get<Store>().Initialize(std::move(productIds), std::move(listener));
}

void IAPManager::Purchase(const std::string& p_productId)
{
    Tarnel::Log("IAPManager||Purchase: " + p_productId);
    if (!m_storeReady || !GetProductFromId(p_productId)) {
        PromptOverlay::Instance()->Open("Purchase Failed",
                                        "This item is not available right now. Please try again later.");
        // Raised for a refusal too, so a screen that subscribed before calling is released.
        return EndPurchase(OnPurchaseBad);
    }
    // Set before the store is called: should it answer at once, EndPurchase clears the flag, and
    // setting it afterwards would leave it up with no checkout running.
    m_purchasing = true;
    services::Get<Store>().InitiatePurchase(p_productId);
    EventManager::Instance()->Record_Player_Initiate_Purchase(p_productId);
}

// The flag is lowered before the event, so a listener may start another purchase without having
// that one's flag wiped. Static, because an outcome can arrive when there is no manager.
void IAPManager::EndPurchase(engine::Event<>& outcome)
{
    if (IAPManager* manager = Instance())
        manager->m_purchasing = false;
    outcome.Raise();
    if (ShopOverlay* shop = ShopOverlay::Exist())
        shop->DonePurchase();
}

const IAPManager::IAPDataModel* IAPManager::GetProductFromId(std::string_view product_id) const
{
    return FindProduct(allProducts, product_id);
}

// Records sold for coins or diamonds have an empty store id, so an empty search could find one of
// them; it gives null instead. The pointer leads into the catalogue passed in and holds until that
// vector changes.
const IAPManager::IAPDataModel* IAPManager::FindProduct(const Products& catalogue, std::string_view product_id)
{
    const auto record = std::ranges::find(catalogue, product_id, &IAPDataModel::product_id);
    return record == catalogue.end() || product_id.empty() ? nullptr : &*record;
}

IAPManager::Products IAPManager::GetProductsFromType(std::string_view type) const
{
    Products matches;
    std::ranges::copy_if(allProducts, std::back_inserter(matches), [type](const IAPDataModel& record) {
        return !record.product_id.empty() && engine::Strings::Contains(record.product_id, type);
    });
    // Equal indexes keep the catalogue's order: a(2), b(1), c(1) comes out as b, c, a.
    std::ranges::stable_sort(matches, {}, [](const IAPDataModel& record) { return record.content.data.index; });
    return matches;
}

// Counts positions in the sorted list, not the records' own index: with indexes 10 and 20,
// position 1 is the record with 20.
std::string IAPManager::GetIdFromTypeAndIndex(std::string_view type, int index) const
{
    const Products products = GetProductsFromType(type);
    return index >= 0 && index < std::ssize(products) ? products[index].product_id : "";
}

IAPManager::Products IAPManager::GetProductsFromCategory(std::string_view category) const
{
    Products matches;
    std::ranges::copy_if(allProducts, std::back_inserter(matches),
                         [category](const IAPDataModel& record) { return record.category == category; });
    return matches;
}

// Until the store is ready it is not asked, and the log tells that case from an unknown id.
std::string IAPManager::GetPriceFromId(const std::string& product_id) const
{
    if (const Store::Product* product = m_storeReady ? services::Get<Store>().WithID(product_id) : nullptr)
        return product->localizedPriceString;
    Tarnel::Log(fmt::format("Error getting price string for product ID: {}  {}", product_id,
                            m_storeReady ? "unknown product" : "the store is not ready"),
                "ERR");
    return {};
}

} // namespace game
