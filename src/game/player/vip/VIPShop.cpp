/*
 * Fills the VIP tab, its info window and the page of the running pass, and starts purchases. A tap
 * on a price or an info button stores the tier's index in vipType, which the info window's own buy
 * button uses later. Purchases from the tab take the store's lock and then go to BuyPass, whose
 * handlers refresh the tab or report the failure. OnToggleVIP chooses between the offers and the
 * running pass.
 */
#include "game/player/vip/VIPShop.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/player/store/ShopOverlay.h"

namespace game {

namespace {

std::string PriceOf(VIPType type)
{
    return IAPManager::Instance()->GetPriceFromId(PlayerVipManager::ProductOf(type));
}

} // namespace

void VIPActivePage::ActivateVIP() const
{
    const PlayerVipManager* pass = PlayerVipManager::Instance();
    const VIPType tier = pass->vipType;
    Root().Set("tier", static_cast<int>(tier));
    vipTitle.SetText("VIP " + ToString(tier));
    briefcaseType.SetMarkup(InTierColor(tier, "ONE " + ToString(tier)));
    // Rounds down, so 6 days and 23 hours read 6/7 and the last day reads 0/7.
    const auto wholeDays = std::chrono::floor<std::chrono::days>(pass->vipTime()).count();
    daysLeft.SetMarkup(InTierColor(tier, fmt::format("{}/{}", wholeDays, PlayerVipManager::PASS_DAYS)));
    dailyCoinsTxt.SetText(Tools::NumberFormatMillions(pass->DailyCoins(tier)));

    // Each tier adds a booster to those of the one below.
    constexpr std::array NAMES{" EXP", " DROP", " DIAMONDS"};
    // Silver has the value 1, so entries 0 and 1 show and DIAMONDS stays hidden.
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        boosters.at(i).SetMarkup(InTierColor(tier, "X2") + NAMES[i]);
        boosters.at(i).SetActive(i <= static_cast<std::size_t>(tier));
    }
}

void VIPInfoPopUp::OnClickInfo(VIPType vipType) const
{
    const std::string coins =
        InTierColor(vipType, engine::Strings::Grouped(PlayerVipManager::Instance()->DailyCoins(vipType))) + " COINS";
    Root().Set("tier", static_cast<int>(vipType));
    infoTitle.SetText("VIP " + ToString(vipType));
    initialCoinReward.SetMarkup(coins);
    dailyCoins.SetMarkup(coins);
    briefCase.SetMarkup("1x " + InTierColor(vipType, ToString(vipType)) + " BRIEFCASE");
    infoBuyBtn.SetText(PriceOf(vipType));
}

VIPShop::VIPShop(const engine::Node& window) : infoWindow(window), vipInfoPopUp(window.Add<VIPInfoPopUp>())
{
    instance = this;
    infoWindow.Child("infoBuyBtn").OnClick(this, &VIPShop::OnClickBuyVIPInfo);
    const std::vector<engine::Node> infoButtons = Children("vipInfo");
    // The index becomes the VIPType, so the buttons must stand in tier order, with at least as
    // many info buttons as price buttons, or at() throws. Each lambda copies its tier, as the loop
    // variable changes.
    for (int tier = 0; tier < std::ssize(vipPrice); ++tier) {
        vipPrice.at(tier).OnClick(this, [this, tier] { OnClickBuyVIP(tier); });
        infoButtons.at(tier).OnClick(this, [this, tier] { OnClickVIPInfo(tier); });
    }
}

void VIPShop::BuyPass(VIPType type)
{
    PlayerVipManager* pass = PlayerVipManager::Instance();
    const auto unsubscribe = [pass] {
        IAPManager::OnPurchaseSucceed.Unsubscribe(pass);
        IAPManager::OnPurchaseBad.Unsubscribe(pass);
    };
    // Drops handlers left by a purchase whose outcome never came; otherwise one outcome could be
    // answered twice. Each handler removes both, so the one not called does not wait for the next
    // purchase. They hold copies, because BuyPass returns before the outcome is known.
    unsubscribe();
    // The purchase manager starts the pass itself.
    IAPManager::OnPurchaseSucceed.Subscribe(pass, [=] {
        unsubscribe();
        // The store may have closed in the meantime, and then there is no tab to refresh.
        if (VIPShop::instance)
            VIPShop::instance->OnToggleVIP();
    });
    IAPManager::OnPurchaseBad.Subscribe(pass, [=] {
        engine::Preferences::SetInt("VipMultiplier", 1);
        unsubscribe();
        PromptOverlay::Instance()->Open("Error!", "Purchase Failed.");
    });
    IAPManager::Instance()->Purchase(PlayerVipManager::ProductOf(type));
}

void VIPShop::OnClickBuyVIP(int index)
{
    AudioManager::Instance()->PlayDefaultTapSound();
    vipType = index;
    // BuyPass does not take the lock itself, so it is taken here. While another purchase runs, the
    // tap still sounds and stores the tier, but buys nothing.
    if (ShopOverlay::Instance()->BeginPurchase())
        BuyPass(static_cast<VIPType>(index));
}

void VIPShop::OnClickBuyVIPInfo()
{
    infoWindow.SetActive(false);
    // The tier is the one that OnClickVIPInfo stored when it opened the window.
    OnClickBuyVIP(vipType);
}

void VIPShop::OnClickVIPInfo(int index)
{
    AudioManager::Instance()->PlayDefaultTapSound();
    vipType = index;
    vipInfoPopUp->OnClickInfo(static_cast<VIPType>(index));
    infoWindow.SetActive(true);
}

void VIPShop::OnToggleVIP() const
{
    const PlayerVipManager* pass = PlayerVipManager::Instance();
    // Asks the clock and not isVIP, which keeps its value when a pass runs out between checks.
    const bool isRunning = pass->vipTime() > 0s;
    m_offers.SetActive(!isRunning);
    vipActivePage->SetActive(isRunning);
    if (isRunning)
        return vipActivePage->ActivateVIP();

    // Prices and coins are filled anew each time the offers show, so they follow the catalogue and
    // the multiplier.
    for (std::size_t tier = 0; tier < vipPrice.size(); ++tier) {
        const auto type = static_cast<VIPType>(tier);
        totalCoins.at(tier).SetText(engine::Strings::Grouped(pass->DailyCoins(type)));
        vipPrice[tier].SetText(PriceOf(type));
    }
}

} // namespace game
