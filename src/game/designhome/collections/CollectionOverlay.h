#pragma once

#include "game/designhome/collections/Collectibles.h"
#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// One item of a collection, with its count.
class CollectionItem final : public engine::Behaviour {
public:
    void Init(CollectiblesType type, int index);
    void UpdateUI() const;
    /// Adds a few without the server.
    void AddCollectibles() const;

private:
    engine::Text m_collectionText = Child("m_collectionText");
    CollectiblesType m_collectibleType{};
    int m_Index = 0;
};

/// One collection: its five items, its prize and the claim.
class CollectionItemHandler final : public engine::Behaviour {
public:
    void Init(CollectiblesType type);
    void ExchangeCollectibles();
    void ClaimButtonActivator() const;
    void UIUpdate() const;
    /// Adds a few of each item without the server.
    void AddCollectibles() const;

private:
    std::vector<CollectionItem*> m_items = AttachAll<CollectionItem>("m_items");
    engine::Text m_CompletedText = Child("m_CompletedText");
    engine::Text m_RewardText = Child("m_RewardText");
    engine::Button m_claimButton = Child("m_claimButton").OnClick(this, &CollectionItemHandler::ExchangeCollectibles);
    CollectiblesType m_collectibleType{};
};

/// The collections screen.
class CollectionOverlay final : public BaseGameBundleOverlay<CollectionOverlay> {
public:
    void Open() override;
    void Close() override;
    void Init() const;

private:
    std::vector<CollectionItemHandler*> collections = AttachAll<CollectionItemHandler>("collections");
    engine::Button m_btnClose = Child("m_btnClose").OnClick(this, &CollectionOverlay::Close);
};

} // namespace game
