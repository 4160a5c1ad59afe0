/*
 * Buys or receives a briefcase, credits what the server's reply lists, and presents it.
 * OpenBriefcase resets the screen and posts the request; its reply handler takes the price,
 * credits each item through Award and passes the resulting prizes to BindData. From there Burst
 * leads to ShowPrize, and NextPrize steps on to the summary. Crediting does not depend on the
 * screen, which may have closed before the reply comes. m_presentation holds the one animation
 * routine in progress, so each new stage stops the one before.
 */
#include "game/player/briefcases/GachaOverlay.h"

#include "engine/core/Strings.h"
#include "game/analytics/events/EventManager.h"
#include "game/designhome/collections/CollectiblesManager.h"
#include "game/designhome/furniture/DesignHomeManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/player/briefcases/GachaShop.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

namespace {

using AWSResponseModels::BriefcasePurchaseResponseModel;
using AWSResponseModels::VirtualRewardDataModel;
using Prize = GachaOverlay::Prize;

constexpr Seconds BURST_TIME = 1.5s;
constexpr Seconds CAPTION_DELAY = 0.7s;
constexpr Seconds BUTTON_DELAY = 0.2s;

// Credits and reports one piece, then returns what the screen needs to show it. AwardCollectible
// does the same for a collectible.
Prize AwardFurniture(FurnitureType type, FurnitureClass piece)
{
    const std::string name = DesignHomeManager::GetFurnitureFullName(type, piece);
    DesignHomeManager::AddFurniture(type, piece, 1);
    EventManager::Instance()->Record_Briefcase_AwardFurniture(name, ToString(piece), ToString(type));
    return {DesignHomeManager::GetFurnitureIcon(type, piece), name,
            DesignHomeManager::GetFurnitureDescription(type, piece)};
}

Prize AwardCollectible(CollectiblesType type, int item)
{
    CollectiblesManager* collections = CollectiblesManager::Instance();
    const std::string name = collections->GetCollectionNames(type, item);
    collections->AddCollectible(type, item, 1);
    EventManager::Instance()->Record_Briefcase_AwardCollectible(name, ToString(type));
    return {collections->GetCollectionIcons(type, item), name, collections->GetCollectionDescriptions(type, item)};
}

/// Credits one item; nothing for one that the game does not know. A gift comes in the middle of a spin's results,
/// whose end sets the balances to what the spin's reply said: `machine` is told, so that they keep the gift.
std::optional<Prize> Award(const VirtualRewardDataModel& item, SlotsGameController* machine)
{
    // The numbers come from the server, so they are checked before being cast to an enum or used
    // as an index. With a count of 4, 0 to 3 pass, while -1 and 4 do not.
    const auto within = [](int value, int count) { return value >= 0 && value < count; };
    if (item.category == "furniture" && within(item.type, FURNITURE_TYPE_COUNT) &&
        within(item.index, FURNITURE_CLASS_COUNT))
        return AwardFurniture(static_cast<FurnitureType>(item.type), static_cast<FurnitureClass>(item.index));
    if (item.category == "collection" && within(item.type, COLLECTION_COUNT) && within(item.index, COLLECTIBLES_COUNT))
        return AwardCollectible(static_cast<CollectiblesType>(item.type), item.index);

    // Diamonds are counted in an int. A value too large for one is not truncated: it matches no
    // branch and credits nothing.
    if (item.category == "cur4" && std::in_range<int>(item.value)) {
        const int diamonds = static_cast<int>(item.value);
        PlayerDataManager::Instance()->AddDiamonds(diamonds);
        EventManager::Instance()->Record_Briefcase_AwardDiamonds(diamonds);
        if (machine)
            machine->m_enforceCur4 += diamonds;
        return Prize{engine::Sprite::Named("Sprites/store/diamonds"),
                     fmt::format("{} diamond{}", diamonds, diamonds < 2 ? "" : "s"),
                     "Used to unlock new machines or purchase briefcases."};
    }
    if (item.category == "cur3") {
        PlayerDataManager::Instance()->AddCoins(item.value);
        EventManager::Instance()->Record_Briefcase_AwardCoins(item.value);
        if (machine)
            machine->m_enforceCur3 += item.value;
        return Prize{engine::Sprite::Named("Sprites/coins"), Tools::ConvertChips(item.value) + " coins",
                     "A stack of coins."};
    }
    return std::nullopt;
}

// Brings the local balance in line with the price that the server has taken, so it must run only
// after a successful reply. A currency other than cur3 or cur4 changes no balance here but is
// still recorded.
void Pay(const BriefcaseOffer& offer)
{
    if (offer.CostsCoins())
        PlayerDataManager::Instance()->MinusCoins(offer.price);
    else if (offer.record.currency == "cur4")
        PlayerDataManager::Instance()->MinusDiamonds(offer.price);
    EventManager::Instance()->Record_Briefcase_Purchase(offer.record.title, offer.record.currency, offer.price);
}

// `screen` is null when the overlay is gone by the time of the reply; the prompt opens even so.
// Closing also runs the caller's onComplete, so the caller carries on after a failure too.
void Fail(GachaOverlay* screen, bool isGift)
{
    if (screen)
        screen->Close();
    if (isGift)
        PromptOverlay::Instance()->Open(
            "Mystery Gift", "Something went wrong, you will be recieve your mystery gift rewards at a later time.");
    else
        PromptOverlay::Instance()->Open("Briefcase Purchase", "Something went wrong, please try again.");
}

} // namespace

Routine GachaBox::Burst()
{
    Root().Play("burst");
    playSFX();
    co_await Wait(BURST_TIME);
    // This leads to ShowPrize, which stops m_presentation, the routine that is running this burst.
    // Nothing may be placed after it.
    ShowFirstPrize();
}

void GachaBox::playSFX()
{
    AudioManager::Instance()->PlaySound("sfx_breifcaseopening");
}

void GachaBox::ShowFirstPrize()
{
    GachaOverlay::Instance()->ShowPrize(1);
}

void GachaOverlay::OpenBriefcase(int metal, bool isGift, Action onComplete)
{
    // An earlier briefcase may still be playing, and its routine would otherwise go on changing
    // the panels reset below.
    m_presentation.Stop();
    m_prizePanel.SetActive(false);
    m_summary.SetActive(false);
    m_box->SetActive(true);
    m_box->Root().Set("opened", false);
    // The scene counts the metals from 0: silver, 2, becomes 1. Values outside 1 to 3 take the
    // nearest end.
    Root().Set("type", std::clamp(metal, 1, 3) - 1);
    IsClosing() ? ShowAtOnce() : Open();
    // Stored before the first possible Fail, because Fail closes the screen and Close is what runs
    // it.
    onCompelte = std::move(onComplete);

    // A gift has no catalogue entry and no price. The empty offer later selects the "mystery-gift"
    // key and skips Pay.
    const std::optional<BriefcaseOffer> offer = isGift ? std::nullopt : BriefcaseOffer::Find(metal);
    if (!isGift && !offer)
        return Fail(this, isGift);

    // The server takes the price and grants the prizes even when the back key closes this screen meanwhile.
    const auto onReply = [screen = engine::Ref(this), offer,
                          isGift](const Api::Reply<BriefcasePurchaseResponseModel>& reply) {
        // A failed reply leaves here before anything is charged or credited.
        if (!reply)
            return Fail(screen, isGift);
        if (offer)
            Pay(*offer);
        std::vector<Prize> prizes;
        for (const VirtualRewardDataModel& item : reply->data.items) {
            // Items that Award does not know are left out, so there can be fewer prizes than items
            // in the reply, or none.
            if (std::optional<Prize> prize = Award(item, isGift ? SlotsGameController::Instance() : nullptr))
                prizes.push_back(std::move(*prize));
        }
        // Only the presentation depends on the screen; by now the price and the prizes are already
        // booked.
        if (screen && !screen->IsClosing())
            screen->BindData(std::move(prizes));
    };
    // The id becomes one segment of the request path, so characters such as a slash have to be
    // encoded.
    const std::string key = offer ? engine::Strings::PercentEncode(offer->record.id) : "mystery-gift";
    Api::Post<BriefcasePurchaseResponseModel>(fmt::format("purchase/{}/{}", Api::PlayerId(), key), "",
                                              PlayerDataManager::Instance()->Guard(onReply));
}

void GachaOverlay::BindData(std::vector<Prize> prizes)
{
    m_prizes = std::move(prizes);
    // The summary tiles are built now, while the summary is still hidden, and those of the
    // previous briefcase must go first.
    m_results.DestroyChildren();
    for (const Prize& prize : m_prizes) {
        const engine::Node tile = engine::Template::Named("GachaResult").Instantiate(m_results);
        tile.Set("source", prize.picture);
        tile.Set("text", prize.name);
    }
    m_presentation = StartRoutine(m_box->Burst());
}

void GachaOverlay::ShowPrize(int index)
{
    currentPrizePanel = index;
    // With three prizes, 1 to 3 show a prize and 4 shows the summary. With none, the burst's call
    // with 1 goes straight to the summary, so m_prizes is never indexed out of range.
    const bool isSummary = index < 1 || index > std::ssize(m_prizes);
    m_presentation.Stop();
    m_box->SetActive(!isSummary);
    m_prizePanel.SetActive(!isSummary);
    m_summary.SetActive(isSummary);
    if (!isSummary)
        m_presentation = StartRoutine(ShowCaption(m_prizes[index - 1]));
}

// Takes the prize by value: the coroutine keeps its own copy across the waits, even if m_prizes is
// replaced meanwhile.
Routine GachaOverlay::ShowCaption(Prize prize)
{
    m_textHandler.SetActive(false);
    // Hidden until the caption has appeared, so the player cannot skip ahead during the rise.
    m_nextButton.SetActive(false);
    m_prizeImage.SetSprite(prize.picture);
    m_prizePanel.Play("rise");
    co_await Wait(CAPTION_DELAY);

    m_nameText.SetText(engine::Strings::ToUpper(prize.name));
    m_descriptionText.SetText(prize.description);
    m_textHandler.SetActive(true);
    co_await Wait(BUTTON_DELAY);
    m_nextButton.SetActive(true);
}

void GachaOverlay::NextPrize()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    ShowPrize(currentPrizePanel + 1);
}

void GachaOverlay::Close()
{
    // A second call during closing would play the sound and close again.
    if (IsClosing())
        return;
    AudioManager::Instance()->PlayDefaultTapSound();
    Overlay::Close();
    // The member is emptied before the callback runs, so it runs once, and a callback that opens
    // another briefcase can store a new one without losing it.
    Tools::Run(std::exchange(onCompelte, {}));
}

} // namespace game
