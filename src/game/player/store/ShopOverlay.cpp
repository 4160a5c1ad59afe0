/*
 * Runs the shop popup, with its tabs, its coin packs and an advert for free coins. OpenTab chooses
 * a tab, and AdjustToggles builds that tab's page when it is first needed and shows it alone. Pack
 * cards hand their store id to IAPManager once BeginPurchase agrees, and IAPManager tells the shop
 * when the checkout has ended. The selected tab and the interactable flag are kept here, so that
 * pages built later can follow them.
 */
#include "game/player/store/ShopOverlay.h"

#include "engine/core/Strings.h"
#include "game/analytics/events/EventManager.h"
#include "game/backend/api/AWSController.h"
#include "game/backend/tarnel/TarnelLog.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/adverts/AdsManager.h"
#include "game/player/boosters/BoosterShop.h"
#include "game/player/briefcases/GachaShop.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/player/rewards/RewardOverlay.h"
#include "game/player/vip/VIPShop.h"

namespace game {

namespace {

constexpr int DIAMOND_BOOSTER_LEVEL = 10;

// A starter pack takes the first place and the last regular pack makes room, so the number stays
// the same: a, b, c with starter s becomes s, a, b. With no regular packs the starter stands
// alone.
IAPManager::Products CoinPacks()
{
    const IAPManager* catalogue = IAPManager::Instance();
    IAPManager::Products packs = catalogue->GetProductsFromType("coins." + catalogue->ShopTier());
    if (const auto starters = catalogue->GetProductsFromType("coins.starter.299"); !starters.empty()) {
        if (!packs.empty())
            packs.pop_back();
        packs.insert(packs.begin(), starters.front());
    }
    return packs;
}

} // namespace

void IAPItem::Initialize(const IAPManager::IAPDataModel& product)
{
    const IAPManager::IAPContentDataDataModel& pack = product.content.data;
    m_productId = product.product_id;
    Root().Set("filled", true);
    Root().Set("hasBonus", pack.bonus_pct > 0);
    chipsText.SetText(engine::Strings::Grouped(pack.regular));
    totalText.SetText(engine::Strings::Grouped(pack.chips));
    mulText.SetText(fmt::format("+{}%", pack.bonus_pct));
    // The price text is empty while the store is not ready.
    claimBtn.SetText(IAPManager::Instance()->GetPriceFromId(m_productId));
    SetInteractable(true);

    if (pack.image.empty())
        return;
    // The path is copied for the log, since the product belongs to a list that ends with
    // ShopOverlay::Initialize.
    Tools::FetchPicture(tagImage, AWSController::slotsDataStorageEndpoint() + pack.image, {},
                        [path = pack.image](bool came) {
                            if (!came)
                                Tarnel::Log("LoadTag: cannot fetch " + path, "ERR");
                        });
}

void IAPItem::OnTapPurchase() const
{
    AudioManager::Instance()->PlayDefaultTapSound();
    if (ShopOverlay::Instance()->BeginPurchase())
        IAPManager::Instance()->Purchase(m_productId);
}

ShopOverlay::ShopOverlay()
{
    // The position of a toggle doubles as its Tab value and as the position of its page, so the
    // three have to keep the same order.
    for (std::size_t i = 0; i < m_toggles.size(); ++i) {
        m_toggles[i].OnClick(this, [this, i] {
            AudioManager::Instance()->PlayDefaultTapSound();
            m_tab = static_cast<Tab>(i);
            AdjustToggles();
        });
    }
}

void ShopOverlay::Open(std::string_view activationLocation)
{
    EventManager::Instance()->Record_Player_OpenGetCoins(std::string(activationLocation));
    Open();
}

void ShopOverlay::OpenTab(std::string_view target)
{
    // An unknown target falls back to the coin packs, and "default" opens them without an event.
    if (target != "default")
        EventManager::Instance()->Record_Player_OpenGetCoins(std::string(target));
    IsClosing() ? ShowAtOnce() : Overlay::Open();
    m_tab = target == "briefcase" ? Tab::Briefcases
            : target == "booster" ? Tab::Boosters
            : target == "vip"     ? Tab::Vip
                                  : Tab::Coins;
    // The cards are filled on the first opening; later ones skip this.
    if (!std::exchange(isIAPInit, true))
        Initialize();
    HideWarning();
    AdjustToggles();
}

void ShopOverlay::Initialize()
{
    const IAPManager::Products packs = CoinPacks();
    // With 6 packs and 4 cards the last 2 packs are left out; with fewer packs the spare cards are
    // not touched.
    for (std::size_t i = 0; i < std::min(packs.size(), iapItems.size()); ++i)
        iapItems[i]->Initialize(packs[i]);
}

void ShopOverlay::MakePage(Tab tab)
{
    const engine::Node& page = m_pages.at(static_cast<std::size_t>(tab));
    const auto make = [&page](std::string_view name) { return engine::Template::Named(name).Instantiate(page); };
    if (tab == Tab::Briefcases && !m_gachaShop) {
        m_gachaShop = make("GachaShop").Add<GachaShop>();
        m_gachaShop->Init();
    } else if (tab == Tab::Boosters && !m_boosterShop) {
        m_boosterShop = make("BoosterShop").Add<BoosterShop>();
        m_boosterShop->ShowPrices();
        // SetInteractable skips a page that does not exist yet, so one built during a checkout
        // takes the current state here.
        m_boosterShop->SetInteractable(m_interactable);
    } else if (tab == Tab::Vip && !m_vipShop) {
        m_vipShop = make("VIPShop").Add<VIPShop>(engine::Template::Named("VIPInfoPopUp").Instantiate(Root()));
    }
}

void ShopOverlay::AdjustToggles()
{
    // Comes before the steps below, so that a page built just now gets its lock in the same call.
    // Level 9 locks the diamond boosters, level 10 does not.
    MakePage(m_tab);
    for (std::size_t i = 0; i < m_toggles.size(); ++i) {
        m_toggles[i].SetSelected(static_cast<Tab>(i) == m_tab);
        m_pages[i].SetActive(static_cast<Tab>(i) == m_tab);
    }
    if (m_boosterShop)
        m_boosterShop->LockDiamondBoosters(PlayerDataManager::Instance()->Level() < DIAMOND_BOOSTER_LEVEL);
    if (m_vipShop)
        m_vipShop->OnToggleVIP();
}

void ShopOverlay::OnClickClose()
{
    if (IsClosing())
        return;
    AudioManager::Instance()->PlayDefaultTapSound();
    Close();
}

void ShopOverlay::Close()
{
    // The guard keeps a repeated close from recording a second event.
    if (!IsActive() || IsClosing())
        return;
    BaseGameBundleOverlay::Close();
    EventManager::Instance()->Record_Player_CloseGetCoins();
}

void ShopOverlay::OnTapFreeCoinsAdvertisement()
{
    // The reward callback captures nothing, so it does not depend on the shop still being there.
    // The reward popup adds the coins when the player confirms.
    AdsManager::Instance()->WatchForReward<AWSResponseModels::ShopCoinsResponseModel>(
        {.placement = AdsManager::SHOP_COINS,
         .pendingTitle = "Claim Free Coins",
         .pendingMessage = "Your reward is pending, you'll receive your coins at a later time."},
        [](const auto& reward) { RewardOverlay::Instance()->Open("CLAIM", "YOUR REWARD:", reward.data.prizeValue); });
}

void ShopOverlay::ShowWarning(std::string_view message) const
{
    warningText.SetText(message);
    warningText.SetActive(true);
}

void ShopOverlay::SetInteractable(bool status)
{
    for (const engine::Button& toggle : m_toggles)
        toggle.SetInteractable(status);
    for (const IAPItem* item : iapItems)
        item->SetInteractable(status);
    m_interactable = status;
    if (m_boosterShop)
        m_boosterShop->SetInteractable(status);
    claimBtn.SetInteractable(status);
    closeBtn.SetInteractable(status);
}

void ShopOverlay::DisableDiamondBoosters() const
{
    if (m_boosterShop)
        m_boosterShop->LockDiamondBoosters(true);
}

} // namespace game
