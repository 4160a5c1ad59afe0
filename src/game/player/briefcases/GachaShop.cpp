/*
 * Sells briefcases from the catalogue. Each button carries a metal number from 1 to 3, which
 * BriefcaseOffer::Find turns into a record with a parsed price. A tap checks the level and asks
 * for confirmation; the balance is checked after that, and then GachaOverlay makes the purchase.
 * The offer is looked up afresh at each stage rather than passed along.
 */
#include "game/player/briefcases/GachaShop.h"

#include "engine/core/Strings.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/framework/util/Extension.h"
#include "game/player/briefcases/GachaConfirmOverlay.h"
#include "game/player/briefcases/GachaOverlay.h"
#include "game/player/data/PlayerDataManager.h"

namespace game {

namespace {

// The refusal in BuyGacha spells this level out, so the two must change together.
constexpr int BRIEFCASE_LEVEL = 5;

void Refuse(std::string_view message)
{
    PromptOverlay::Instance()->Open("Briefcase Purchase", message);
}

void OpenIfAffordable(int metal)
{
    const std::optional<BriefcaseOffer> offer = BriefcaseOffer::Find(metal);
    if (!offer)
        return;
    const PlayerDataManager* player = PlayerDataManager::Instance();
    // std::cmp_less compares by value even if the two integer types differ in sign.
    if (offer->CostsCoins() && std::cmp_less(player->Coins(), offer->price))
        return Refuse("Purchase failed, insufficient coins to make purchase.");
    if (offer->record.currency == "cur4" && player->Diamonds() < offer->price)
        return Refuse("Purchase failed, insufficient diamonds to make purchase.");
    GachaOverlay::Instance()->OpenBriefcase(metal, false);
}

} // namespace

std::optional<BriefcaseOffer> BriefcaseOffer::Find(int metal)
{
    // Any number other than 1 or 2 means gold.
    const std::string sortKey = metal == 1 ? "briefcase-bronze" : metal == 2 ? "briefcase-silver" : "briefcase-gold";
    for (const IAPManager::IAPDataModel& record : IAPManager::Instance()->GetProductsFromCategory("briefcase")) {
        // A price that does not parse gives an empty optional, which compares less than 0, so such
        // a record is passed over just like one with a negative price.
        if (const auto price = engine::Strings::ToNumber<int>(record.price); record.sortKey == sortKey && price >= 0)
            return BriefcaseOffer{record, *price};
    }
    return std::nullopt;
}

std::string BriefcaseOffer::PriceText() const
{
    return CostsCoins() ? Extension::ConvertToSymbol(price) + " COINS" : record.price + " DIAMONDS";
}

void GachaShop::Awake()
{
    // `metal++` runs once per button, so each handler keeps its own number: 1 for the first, 2 for
    // the second. The buttons must therefore stand in the order bronze, silver, gold.
    for (int metal = 1; const engine::Button& button : m_buyButtons)
        button.OnClick(this, [index = metal++] { BuyGacha(index); });
}

void GachaShop::Init() const
{
    for (int metal = 1; const engine::Button& button : m_buyButtons) {
        const std::optional<BriefcaseOffer> offer = BriefcaseOffer::Find(metal++);
        // A briefcase without a usable offer stays visible but cannot be tapped.
        button.SetInteractable(offer.has_value());
        button.SetText(offer ? offer->PriceText() : "UNAVAILABLE");
        button.Set("sprite", !offer ? "" : offer->CostsCoins() ? "coin" : "diamond");
    }
}

void GachaShop::BuyGacha(int index)
{
    AudioManager::Instance()->PlayDefaultTapSound();
    if (PlayerDataManager::Instance()->Level() < BRIEFCASE_LEVEL)
        return Refuse("You need to be level 5 in order to purchase a briefcase.");
    // The callback holds just the index, so price and balance are read when the player confirms,
    // not when this dialog opens.
    GachaConfirmOverlay::Instance()->Open(static_cast<GatchaType>(index - 1), [index] { OpenIfAffordable(index); });
}

} // namespace game
