#pragma once

#include "game/designhome/collections/Collectibles.h"
#include "game/framework/objects/Managers.h"

namespace game {

/// The collections service: the items owned, their words and pictures, the prizes, and the claim.
class CollectiblesManager final : public MonoManager<CollectiblesManager> {
public:
    using Prices = std::array<std::uint64_t, COLLECTION_COUNT>;

    void AddCollectible(CollectiblesType type, int item, int count);
    /// Not below 0.
    void DeductCollectible(CollectiblesType type, int item, int count);
    int GetCollectible(CollectiblesType type, int item) const;
    /// Whether the player has at least `count` of each of its items.
    bool CheckExchangable(CollectiblesType type, int count) const;

    /// Empty for an item that does not exist.
    engine::Sprite GetCollectionIcons(CollectiblesType type, int item) const;
    std::string GetCollectionNames(CollectiblesType type, int item) const;
    std::string GetCollectionDescriptions(CollectiblesType type, int item) const;

    int GetCollectionCompleted(CollectiblesType type) const;
    void AddCollectionCompleted(CollectiblesType type, int count);
    const Prices& CollectionPrice() const { return collectionPrice; }

    /// Replaces the counts and the prizes with the server's, and ends once the reply has been handled.
    Routine UpdateCollectiblesRoutine();
    /// `onComplete(success, prize)`.
    void ClaimCompletedCollection(CollectiblesType collection, std::function<void(bool, std::uint64_t)> onComplete);

    void Init() { QuestNotificationCheck(); }
    /// Shows the top bar's badge exactly when a collection is complete.
    void QuestNotificationCheck() const;
    /// Claims the first complete collection and shows its popup.
    void CollectionCompleteCheck();
    /// An exchange without the server.
    void ExchangeCollectibles(CollectiblesType type, int count, bool fromPopUpOverlay);

private:
    struct CollectibleProperties {
        std::string name;
        std::string description;
        JSON_FIELDS(name, description)
    };

    static constexpr Prices BUILT_IN_PRICES{1'000'000, 1'000'000,  1'000'000,  5'000'000,  5'000'000,
                                            5'000'000, 10'000'000, 10'000'000, 10'000'000, 10'000'000};

    void Awake() override;
    const CollectibleProperties* Properties(CollectiblesType type, int item) const;
    std::optional<CollectiblesType> FirstComplete() const;

    Prices collectionPrice = BUILT_IN_PRICES;
    /// By the collection's name.
    std::map<std::string, std::vector<CollectibleProperties>> m_icons;
};

} // namespace game
