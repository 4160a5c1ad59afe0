/*
 * Shows a collection reward or a doubled prize and pays it. The openers all go through ShowPrize,
 * which resets the display and stores the amounts; AnimateCoins pays them and starts the coins'
 * flight, whose callback OnClickClaim lifts the pause, counts the collection and closes. A
 * finished advert leads from OnClickAd back into OpenSuccess, which shows the same popup with
 * twice the coins.
 */
#include "game/player/rewards/PopUpOverlay.h"

#include "game/analytics/events/EventManager.h"
#include "game/designhome/collections/CollectiblesManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/startup/GameLoader.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/adverts/AdsManager.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

void PopUpOverlay::OpenCollection(CollectiblesType type, std::uint64_t p_coins)
{
    collectible = type;
    // AnimateCoins later reads this title back and reports it to analytics, so changing the text
    // changes the event too.
    titleTxt.SetText(type == CollectiblesType::Stones ? "Gems" : ToString(type));
    ShowPrize(false, p_coins, {});
    SlotsGameController::SetPaused(true);
}

void PopUpOverlay::OpenSuccess(std::uint64_t p_coins)
{
    ShowPrize(true, 2 * p_coins, {});
}

void PopUpOverlay::OpenSuccess(std::uint64_t p_coins, int p_diamonds)
{
    ShowPrize(true, 2 * p_coins, 2 * p_diamonds);
}

void PopUpOverlay::ShowPrize(bool success, std::uint64_t p_coins, std::optional<int> p_diamonds)
{
    IsClosing() ? ShowAtOnce() : Open();
    // A timer left from an earlier prize would otherwise collect the new one too soon.
    CancelInvokes();
    collectionParent.SetActive(!success);
    successParent.SetActive(success);
    multiplierRewardParent.SetActive(false);
    claim.SetInteractable(true);
    coins = p_coins;
    coinTxt.SetText(Tools::ConvertChips(coins));
    // No value hides the diamond icon, while a value of 0 still shows it with "0".
    withDiamonds = p_diamonds.has_value();
    diamonds = p_diamonds.value_or(0);
    diamondIcon.SetActive(withDiamonds);
    diamondTxt.SetText(std::to_string(diamonds));
    // Only the success view can collect by itself.
    if (success && GameLoader::Instance()->isAutoClose)
        Invoke(GameLoader::Instance()->delayClose, [this] { AnimateCoins(); });
}

void PopUpOverlay::AnimateCoins()
{
    // The claim button doubles as the mark of an unpaid prize. It goes off before the payment, so
    // a second call, by timer or press, ends here until ShowPrize turns it on again.
    if (!claim.IsInteractable())
        return;
    CancelInvokes();
    claim.SetInteractable(false);
    if (withDiamonds)
        PlayerDataManager::Instance()->AddDiamonds(diamonds);
    PlayerDataManager::Instance()->AddCoins(coins);
    const std::string title = titleTxt.GetText();
    EventManager::Instance()->Record_Player_CollectBonus(title, "Coins", coins, title, 1,
                                                         withDiamonds ? "Diamonds" : "", diamonds);
    TopBarHUD::Instance()->SpawnCoins(coinTxt.ScreenPosition(), 10, Guard([this] { OnClickClaim(); }), 1s);
}

void PopUpOverlay::OnClickClaim()
{
    // A second call during closing would count the collection twice.
    if (IsClosing())
        return;
    CancelInvokes();
    SlotsGameController::SetPaused(false);
    CollectiblesManager::Instance()->AddCollectionCompleted(collectible, 1);
    Close();
}

void PopUpOverlay::OnClickAd()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    // The amount on show is passed on and doubled there, so 100 coins become 200.
    AdsManager::Instance()->Watch({.placement = AdsManager::MYSTERY_GIFT,
                                   .noVideos = "There are no videos available at the moment. Please try again later",
                                   .unfinished = "You failed to finish the ads to claim the reward"},
                                  Guard([this] { OpenSuccess(coins); }));
}

} // namespace game
