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

/// The collections screen. Its rows are made in their places: those in sight as it opens, the others one a frame once
/// it has shown.
class CollectionOverlay final : public BaseGameBundleOverlay<CollectionOverlay> {
public:
    void Open() override;
    void Close() override;
    /// Shows the counts again in the rows made so far; those made later show them as they are made.
    void Init() const;

private:
    /// Makes the row of the next empty place; false when there is none.
    bool MakeRow();

    std::vector<engine::Node> m_places = Children("collections");
    std::vector<CollectionItemHandler*> collections;
    engine::RoutineHandle m_makingRows;
    engine::Button m_btnClose = Child("m_btnClose").OnClick(this, &CollectionOverlay::Close);
};

} // namespace game
