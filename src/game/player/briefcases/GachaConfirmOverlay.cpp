/*
 * Shows the price of a briefcase beside the player's balance in the matching currency, and holds
 * the caller's callback until the buy button is pressed. It neither checks the balance nor takes
 * payment itself; that is left to the callback.
 */
#include "game/player/briefcases/GachaConfirmOverlay.h"

#include "engine/core/Strings.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/briefcases/GachaShop.h"
#include "game/player/data/PlayerDataManager.h"

namespace game {

void GachaConfirmOverlay::Open(GatchaType type, Action callback)
{
    // GatchaType counts from 0 and Find from 1, so SILVER (1) looks up metal 2.
    const std::optional<BriefcaseOffer> offer = BriefcaseOffer::Find(static_cast<int>(type) + 1);
    // Without a catalogue entry, bronze counts as sold for coins and the others for diamonds, so
    // that a balance can still be shown.
    const bool costsCoins = offer ? offer->CostsCoins() : type == GatchaType::BRONZE;
    const PlayerDataManager* player = PlayerDataManager::Instance();
    gachaRemainingCurrency.SetText(costsCoins ? engine::Strings::Grouped(player->Coins())
                                              : engine::Strings::Grouped(player->Diamonds()));
    m_btnBuy.SetText(offer ? offer->PriceText() : "BUY");
    Root().Set("currency", costsCoins ? "coin" : "diamond");
    Root().Set("type", static_cast<int>(type));
    m_callback = std::move(callback);
    Open();
}

void GachaConfirmOverlay::OnClickBuy()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    // Emptying m_callback first means that a second tap runs no second purchase.
    Tools::Run(std::exchange(m_callback, {}));
    Close();
}

} // namespace game
