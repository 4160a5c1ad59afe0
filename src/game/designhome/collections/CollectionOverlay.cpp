/*
 * Draws the collections screen as rows of items and lets the player claim the prize of a complete
 * row. Counts, names, pictures and prizes are read from CollectiblesManager whenever a row is
 * initialised, so the widgets keep only their collection and index. A row's place in the list is
 * also its collection's enum value, which ties the order of the places to that of
 * CollectiblesType. A claim goes through the manager, and its callback pays the coins.
 */
#include "game/designhome/collections/CollectionOverlay.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/analytics/events/EventManager.h"
#include "game/designhome/collections/CollectiblesManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/data/PlayerDataManager.h"

namespace game {

namespace {

/// The page shows two rows and a half at any shape of the screen.
constexpr std::size_t ROWS_IN_SIGHT = 3;

} // namespace

void CollectionItem::Init(CollectiblesType type, int index)
{
    m_collectibleType = type;
    m_Index = index;
    Root().Set("source", CollectiblesManager::Instance()->GetCollectionIcons(type, index));
    Root().Set("name", CollectiblesManager::Instance()->GetCollectionNames(type, index));
    UpdateUI();
}

void CollectionItem::UpdateUI() const
{
    const int count = CollectiblesManager::Instance()->GetCollectible(m_collectibleType, m_Index);
    m_collectionText.SetText(fmt::format(" x{}", count));
    Root().Set("owned", count > 0);
}

void CollectionItem::AddCollectibles() const
{
    // The range leaves out its upper bound, so an item gains 1 to 4.
    CollectiblesManager::Instance()->AddCollectible(m_collectibleType, m_Index, engine::Random::Range(1, 5));
    UpdateUI();
}

void CollectionItemHandler::Init(CollectiblesType type)
{
    m_collectibleType = type;
    Root().Set("title", engine::Strings::ToUpper(ToString(type)));
    for (int index = 0; CollectionItem * item : m_items)
        item->Init(type, index++);
    m_RewardText.SetText(
        Tools::ConvertChips(CollectiblesManager::Instance()->CollectionPrice().at(static_cast<std::size_t>(type))));
    ClaimButtonActivator();
    UIUpdate();
}

void CollectionItemHandler::ExchangeCollectibles()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    // The callback holds copies of the collection and the button's position instead of the row, so
    // it needs no living row when the reply comes. A failure returns before anything is paid or
    // counted.
    CollectiblesManager::Instance()->ClaimCompletedCollection(
        m_collectibleType,
        [type = m_collectibleType, from = m_claimButton.ScreenPosition()](bool success, std::uint64_t prize) {
            if (!success)
                return PromptOverlay::Instance()->Open(
                    "Collection Claim", "Sorry there was a problem claiming this completed please try again.");
            PlayerDataManager::Instance()->AddCoins(prize);
            TopBarHUD::Instance()->SpawnCoins(from, 10);
            EventManager::Instance()->Record_Collection_Track(ToString(type), prize);
            CollectiblesManager::Instance()->AddCollectionCompleted(type, 1);
        });
    Init(m_collectibleType);
}

void CollectionItemHandler::ClaimButtonActivator() const
{
    if (!CollectiblesManager::Instance()->CheckExchangable(m_collectibleType, 1))
        m_claimButton.SetInteractable(false);
}

void CollectionItemHandler::UIUpdate() const
{
    const int times = CollectiblesManager::Instance()->GetCollectionCompleted(m_collectibleType);
    m_CompletedText.SetText(engine::Strings::ToUpper(engine::Localization::Translate(
        "CollectionOverlay/TIMES COMPLETED: {[TIMES COMPLETED]}", {{"TIMES COMPLETED", std::to_string(times)}})));
}

void CollectionItemHandler::AddCollectibles() const
{
    for (const CollectionItem* item : m_items)
        item->AddCollectibles();
    // Each item of the row has just gained at least one, so a full set is there to claim.
    m_claimButton.SetInteractable(true);
}

void CollectionOverlay::Open()
{
    // Rows kept from an earlier opening show the present counts again; the loop below makes only
    // those still lacking.
    Init();
    while (collections.size() < ROWS_IN_SIGHT && MakeRow()) {
    }
    BaseGameBundleOverlay::Open();
    // Making every row at once held the opening up for several frames' worth, for rows that are out of sight. They
    // wait until the screen has first been painted, so that its first frame carries none of them either.
    m_makingRows.Stop();
    // Stopping the old routine first keeps a quick close and reopen from leaving two of them
    // making rows. With ten places, three rows are made above and seven here, one a frame, until
    // MakeRow finds no place and returns false.
    m_makingRows = StartRoutine([this]() -> Routine {
        co_await NextFrame();
        do
            co_await NextFrame();
        while (MakeRow());
    });
    EventManager::Instance()->Record_Player_OpenCollection();
}

void CollectionOverlay::Close()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    BaseGameBundleOverlay::Close();
    EventManager::Instance()->Record_Player_CloseCollection();
}

void CollectionOverlay::Init() const
{
    for (int index = 0; CollectionItemHandler * row : collections)
        row->Init(static_cast<CollectiblesType>(index++));
}

bool CollectionOverlay::MakeRow()
{
    if (collections.size() >= m_places.size())
        return false;
    // The size before the push is the next free place, and the size less one after it is the same
    // number: with three rows made, place 3 is filled and shows collection 3.
    const engine::Node row = engine::Template::Named("CollectionItemHandler").Instantiate(m_places[collections.size()]);
    collections.push_back(row.Add<CollectionItemHandler>());
    collections.back()->Init(static_cast<CollectiblesType>(collections.size() - 1));
    return true;
}

} // namespace game
