/*
 * Keeps the player's collectibles and turns full collections into coins. The counts live in
 * PlayerDataManager; this class holds the item texts and the prices. There are two ways to cash
 * in: ClaimCompletedCollection lets the server settle it and adopts the counts it returns, while
 * ExchangeCollectibles deducts and credits locally. Both the topbar notice and the automatic claim
 * rest on FirstComplete, which in turn relies on CheckExchangable.
 */
#include "game/designhome/collections/CollectiblesManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/backend/api/Api.h"
#include "game/backend/tarnel/TarnelLog.h"
#include "game/designhome/NamedValues.h"
#include "game/designhome/collections/CollectionOverlay.h"
#include "game/framework/dialogs/NoInternetOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/player/rewards/PopUpOverlay.h"

namespace game {

namespace {

struct CollectiblesRewardDataModel {
    std::uint64_t cur3 = 0;
    JSON_FIELDS(cur3)
};

// The rewards are matched to the collections by position, so their order has to be that of
// CollectiblesType.
struct CollectiblesDataModel {
    std::vector<std::string> type;
    std::vector<CollectiblesRewardDataModel> reward;
    JSON_FIELDS(type, reward)
};

struct CollectiblesResponseModel {
    // JSON carried as text inside the JSON reply, which is why AdoptCounts parses it in a second
    // step.
    std::string collectibles;
    CollectiblesDataModel configData;
    JSON_FIELDS(collectibles, configData)
};

struct CollectiblesSubmitDataModel {
    std::string collectibles;
    JSON_FIELDS(collectibles)
};

struct CollectiblesSubmitResponseModel {
    AWSResponseModels::BaseRewardsDataModel prizeData;
    CollectiblesSubmitDataModel playerCasinoData;
    JSON_FIELDS(prizeData, playerCasinoData)
};

/// Text that does not parse leaves the store as it is.
bool AdoptCounts(const std::string& text)
{
    const auto counts = engine::json::ReadText<CollectibleCounts>(text);
    if (counts)
        PlayerDataManager::Instance()->SetCollectibles(*counts);
    return counts.has_value();
}

} // namespace

void CollectiblesManager::Awake()
{
    // Loads the names and descriptions by collection name; Properties looks them up by that name
    // and the item's index.
    engine::json::ReadInto(engine::Files::Content("designhome/collectibles.json"), m_icons);
}

void CollectiblesManager::AddCollectible(CollectiblesType type, int item, int count)
{
    // The subscripts create a missing collection or item at 0, so the first one of a kind needs no
    // special case.
    PlayerDataManager::Instance()->Collectibles()[type][item] += count;
}

void CollectiblesManager::DeductCollectible(CollectiblesType type, int item, int count)
{
    int& owned = PlayerDataManager::Instance()->Collectibles()[type][item];
    // Never falls below zero: taking 5 from 3 leaves 0. A shortage is not reported here, so
    // callers that care have to check first.
    owned = std::max(owned - count, 0);
}

int CollectiblesManager::GetCollectible(CollectiblesType type, int item) const
{
    // Reads through CountOf and not with subscripts, so asking for a count does not add an empty
    // entry to the store.
    return NamedValues::CountOf(PlayerDataManager::Instance()->Collectibles(), type, item);
}

// Every item of the collection must be there at least count times. Counts of 2, 1, 1, 1, 1 pass
// for 1 and fail for 2.
bool CollectiblesManager::CheckExchangable(CollectiblesType type, int count) const
{
    for (int item = 0; item < COLLECTIBLES_COUNT; ++item) {
        if (GetCollectible(type, item) < count)
            return false;
    }
    // Matters for a count of 0 or less, which the loop lets through even for a collection the
    // player has no entry for.
    return PlayerDataManager::Instance()->Collectibles().contains(type);
}

// Gives null for a collection without texts or an index out of range, and the three getters below
// turn that into an empty result. The pointer leads into m_icons, so it must not be kept across a
// reload of that map.
const CollectiblesManager::CollectibleProperties* CollectiblesManager::Properties(CollectiblesType type, int item) const
{
    const auto items = m_icons.find(ToString(type));
    return items != m_icons.end() && item >= 0 && item < std::ssize(items->second) ? &items->second[item] : nullptr;
}

engine::Sprite CollectiblesManager::GetCollectionIcons(CollectiblesType type, int item) const
{
    // Cards with item 0 becomes "Sprites/collectibles/Cards_0". The index counts from 0 here as in
    // the store.
    return Properties(type, item)
               ? engine::Sprite::Named(fmt::format("Sprites/collectibles/{}_{}", ToString(type), item))
               : engine::Sprite();
}

std::string CollectiblesManager::GetCollectionNames(CollectiblesType type, int item) const
{
    const CollectibleProperties* properties = Properties(type, item);
    return properties ? properties->name : "";
}

std::string CollectiblesManager::GetCollectionDescriptions(CollectiblesType type, int item) const
{
    const CollectibleProperties* properties = Properties(type, item);
    return properties ? properties->description : "";
}

int CollectiblesManager::GetCollectionCompleted(CollectiblesType type) const
{
    const CompletedCollections& completed = PlayerDataManager::Instance()->CollectibleCompleted();
    return completed.contains(type) ? completed.at(type) : 0;
}

void CollectiblesManager::AddCollectionCompleted(CollectiblesType type, int count)
{
    // Works on a copy and hands it to the setter, so the store changes in one step through
    // SetCollectibleCompleted.
    CompletedCollections completed = PlayerDataManager::Instance()->CollectibleCompleted();
    completed[type] += count;
    PlayerDataManager::Instance()->SetCollectibleCompleted(std::move(completed));
}

// Fetches counts and prices together. Prices are touched only once the counts have parsed, so a
// reply with unreadable counts changes neither.
Routine CollectiblesManager::UpdateCollectiblesRoutine()
{
    const auto reply =
        co_await Api::Get<CollectiblesResponseModel>("player/" + Api::PlayerId(), "category=collections");
    if (!reply) {
        NoInternetOverlay::Instance()->Open("COLLECTION ERROR", "", "", {}, true, true, "Collection Update");
    } else if (AdoptCounts(reply->collectibles)) {
        const auto& rewards = reply->configData.reward;
        // A reward list that is too short falls back to the built-in prices: with 3 rewards, index
        // 3 and later take theirs from BUILT_IN_PRICES. Rewards beyond the size of the price table
        // are ignored.
        for (std::size_t i = 0; i < collectionPrice.size(); ++i)
            collectionPrice.at(i) = i < rewards.size() ? rewards[i].cur3 : BUILT_IN_PRICES.at(i);
    }
}

// Nothing is deducted locally, because the reply brings the counts that remain. onComplete is
// called on success and on failure, with a prize of 0 in the latter case, and must hold a
// function: calling an empty std::function throws.
void CollectiblesManager::ClaimCompletedCollection(CollectiblesType collection,
                                                   std::function<void(bool, std::uint64_t)> onComplete)
{
    Api::PostBusy<CollectiblesSubmitResponseModel>(
        "collectibles/" + Api::PlayerId() + "/" + ToString(collection), "",
        Guard([onComplete = std::move(onComplete)](const Api::Reply<CollectiblesSubmitResponseModel>& reply) {
            if (!reply)
                return onComplete(false, 0);
            // The server has paid, so the prize is credited even when the new counts cannot be read.
            AdoptCounts(reply->playerCasinoData.collectibles);
            onComplete(true, reply->prizeData.prizeValue);
            // Refreshed last, so that the screen draws the adopted counts. Without an open screen
            // there is nothing to redraw.
            if (const auto* screen = CollectionOverlay::Exist())
                screen->Init();
        }));
}

// Searches in the order of the enumerators and stops at the first collection with at least one of
// each item. With Chips and Vases both full it gives Chips.
std::optional<CollectiblesType> CollectiblesManager::FirstComplete() const
{
    for (int index = 0; index < COLLECTION_COUNT; ++index) {
        if (const auto type = static_cast<CollectiblesType>(index); CheckExchangable(type, 1))
            return type;
    }
    return std::nullopt;
}

void CollectiblesManager::QuestNotificationCheck() const
{
    // Sets the notice both ways, so it also goes out once no collection is full any more.
    TopBarHUD::Instance()->ActivateCollectionNotif(FirstComplete().has_value());
}

// Claims at most one collection per call; a second full one waits for the next check. The popup
// appears after the server has confirmed, and a failed claim shows nothing here.
void CollectiblesManager::CollectionCompleteCheck()
{
    const std::optional<CollectiblesType> complete = FirstComplete();
    if (!complete)
        return;
    Tarnel::Log("CollectionCompleteCheck, collectible exchange found!: " + ToString(*complete));
    ClaimCompletedCollection(*complete, [type = *complete](bool success, std::uint64_t prize) {
        if (success)
            PopUpOverlay::Instance()->OpenCollection(type, prize);
    });
}

void CollectiblesManager::ExchangeCollectibles(CollectiblesType type, int count, bool fromPopUpOverlay)
{
    // Has to come before the deductions: DeductCollectible stops at zero, so a collection that
    // lacks items would otherwise still be exchanged.
    if (!CheckExchangable(type, count))
        return engine::Log::Error("No Exchange");
    for (int item = 0; item < COLLECTIBLES_COUNT; ++item)
        DeductCollectible(type, item, count);
    // The coins are added here unless the exchange comes from the popup, while the items are
    // deducted in both cases. The price is found by the enumerator's value, so collectionPrice has
    // to follow that order.
    if (!fromPopUpOverlay)
        PlayerDataManager::Instance()->AddCoins(collectionPrice.at(static_cast<std::size_t>(type)));
}

} // namespace game
