/*
 * Buys a bundle and grants its contents from the text parameters that the caller passed in.
 * OnClickBuyBundle stores them and subscribes to the store's two outcomes; on success the product
 * id picks the grant, which reads its amounts through Text and Number. m_parameters holds one
 * purchase at a time and must stay unchanged until the outcome arrives, since the grants read it
 * only then.
 */
#include "game/player/dormant/IAPBundleManager.h"

#include "engine/platform/Preferences.h"
#include "game/analytics/events/EventManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/player/boosters/BoosterManager.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/player/dormant/SettingsManager.h"
#include "game/player/store/IAPManager.h"
#include "services/Configuration.h"

namespace game {

namespace {

// The whole id has to match: the app id, a dot and one of the suffixes. Callers test the result
// for being empty.
std::string IfOneOf(const std::string& productId, std::initializer_list<const char*> suffixes)
{
    const auto matches = [&](const char* suffix) { return productId == services::Config().appId + "." + suffix; };
    return std::ranges::any_of(suffixes, matches) ? productId : "";
}

} // namespace

std::string IAPBundleManager::CheckProductId(const std::string& productId)
{
    return IfOneOf(productId, {"bundle1", "bundle2", "bundle3", "bundle4", "bundle5"});
}

std::string IAPBundleManager::CheckPromoProductId(const std::string& productId)
{
    return IfOneOf(productId, {"promo0.99", "promo2.99", "promo4.99", "promo9.99", "promo19.99"});
}

void IAPBundleManager::OnClickBuyBundle(Parameters parameters)
{
    m_parameters = std::move(parameters);
    // An earlier click may still have its handlers in place if no outcome came. They go first, so
    // that one purchase is not handled twice.
    Unsubscribe();
    IAPManager::OnPurchaseSucceed.Subscribe(this, [this] { OnPurchaseSucceed(); });
    IAPManager::OnPurchaseBad.Subscribe(this, [this] {
        Unsubscribe();
        PromptOverlay::Instance()->Open("Error!", "Purchase Failed.");
    });
    IAPManager::Instance()->Purchase(Text("productID"));
}

void IAPBundleManager::OnPurchaseSucceed() const
{
    // The store's events are shared by all purchases, so the handlers must go before the grant, or
    // the next purchase would grant this bundle again.
    Unsubscribe();
    const std::string productId = Text("productID");
    if (!CheckProductId(productId).empty() || !CheckPromoProductId(productId).empty())
        GrantOffer();
    else if (!IfOneOf(productId, {"starterbundle"}).empty())
        GrantStarterBundle();
    if (m_parameters.contains("briefcaseType"))
        PromptOverlay::Instance()->Open("Success", "Purchase Complete");
}

void IAPBundleManager::GrantOffer() const
{
    PlayerDataManager* player = PlayerDataManager::Instance();
    const ShopTierData tier = SettingsManager::Instance()->GetShopTierData(player->ShopTier()).value_or(ShopTierData{});
    // Both factors are whole numbers: a tier multiplier of 2.5 counts as 2, and with a
    // bannerMultiplier of 3 the factor is 6. A negative multiplier is raised to 0 first, because
    // casting it to an unsigned type is undefined.
    const auto factor = static_cast<std::uint64_t>(std::max(tier.Multiplier, 0.0F)) * Number("bannerMultiplier", 1);
    player->AddCoins(Number("coinsAwarded") * factor);
    // The product is 64 bits wide but diamonds are an int, so it is capped before the cast.
    player->AddDiamonds(
        static_cast<int>(std::min<std::uint64_t>(Number("diamondsAwarded") * factor, std::numeric_limits<int>::max())));
    GrantBoosters(false);
}

// Unlike GrantOffer, this applies neither the shop tier nor bannerMultiplier to the coins.
void IAPBundleManager::GrantStarterBundle() const
{
    PlayerDataManager::Instance()->AddCoins(Number("coinsAwarded"));
    engine::Preferences::SetInt("Starterbundle", 1);
    GrantBoosters(true);
}

void IAPBundleManager::GrantBoosters(bool onlyAll) const
{
    const std::map<std::string, BoosterType> singles{
        {"EXP", BoosterType::EXP}, {"DROP", BoosterType::DROP}, {"DIAMOND", BoosterType::DIAMOND}};
    // Capping the days before multiplying keeps the hours within an int. 3 days give 72 hours, and
    // missing days give 0, which grants nothing.
    const int hours = std::min(Number("boosterDays"), std::numeric_limits<int>::max() / 24) * 24;
    if (hours == 0)
        return;
    if (Text("boosterType") == "ALL")
        return BoosterManager::Instance()->GoldVipPurchase(hours);
    // With onlyAll set, a single booster type is ignored, as is an unknown type in either case.
    if (const auto single = singles.find(Text("boosterType")); single != singles.end() && !onlyAll) {
        BoosterManager::AddHours(single->second, hours);
        EventManager::Instance()->Record_Booster_Track(BoosterManager::ReportName(single->second), hours,
                                                       "Welcome Screen Banner", PlayerDataManager::Instance()->Level());
    }
}

void IAPBundleManager::Unsubscribe() const
{
    IAPManager::OnPurchaseSucceed.Unsubscribe(this);
    IAPManager::OnPurchaseBad.Unsubscribe(this);
}

std::string IAPBundleManager::Text(const std::string& key) const
{
    return m_parameters.contains(key) ? m_parameters.at(key) : "";
}

// Missing or unreadable text gives the fallback, while a negative number gives 0: "-5" yields 0
// even where the fallback is 1.
int IAPBundleManager::Number(const std::string& key, int fallback) const
{
    return std::max(engine::Strings::ToNumber<int>(Text(key)).value_or(fallback), 0);
}

} // namespace game
