// From the store's receipt to the grant.

#include "game/player/store/IAPManager.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/analytics/events/EventManager.h"
#include "game/framework/Profile.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/player/boosters/BoosterManager.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/player/rewards/RewardOverlay.h"
#include "game/player/vip/PlayerVipManager.h"

namespace game {

namespace {

constexpr const char* KEPT_RECEIPTS = "UnjudgedReceipts";

bool IsCoins(const std::string& productId)
{
    return engine::Strings::Contains(productId, "coins");
}

bool IsBooster(const std::string& productId)
{
    return !IsCoins(productId) && engine::Strings::Contains(productId, "booster");
}

std::optional<BoosterType> ParseBoostType(std::string_view word)
{
    return word == "exp"       ? BoosterType::EXP
           : word == "drop"    ? BoosterType::DROP
           : word == "diamond" ? BoosterType::DIAMOND
                               : std::optional<BoosterType>();
}

void ShowValidationFailure()
{
    PromptOverlay::Instance()->Open("Purchase Failed", "An error occured validating your payment.");
}

void ShowAwarded()
{
    PromptOverlay::Instance()->Open("Purchase Complete", "Your purchase has been awarded.");
}

} // namespace

std::string IAPManager::Receipt::Endpoint() const
{
    return fmt::format("iap/{}/{}", playerId, engine::Strings::PercentEncode(record.id));
}

void IAPManager::ValidatePurchase(const services::Store::Product& product)
{
    const IAPDataModel* record = GetProductFromId(product.id);
    if (!record) {
        ShowValidationFailure();
        return EndPurchase(OnPurchaseBad);
    }

    // Once this returns, the store forgets the transaction: the receipt has to be on the disk by then.
    const Receipt receipt{Api::PlayerId(), *record, product};
    std::vector<Receipt> kept = KeptReceipts();
    kept.push_back(receipt);
    Keep(kept);

    Api::PostBusy<IAPValidationResponseModel>(receipt.Endpoint(), product.receipt,
                                              [receipt](const Validation& reply) { OnValidated(receipt, reply); });
}

void IAPManager::OnValidated(const Receipt& receipt, const Validation& reply)
{
    ForgetIfJudged(receipt, reply);
    if (!reply) {
        ShowValidationFailure();
        return EndPurchase(OnPurchaseBad);
    }
    ShowGrant(receipt, *reply);
    PlayerDataManager* player = PlayerDataManager::Instance();
    player->SetPurchaseCount(player->PurchaseCount() + 1);
    RecordPurchase(receipt, *reply);
    EndPurchase(OnPurchaseSucceed);
}

void IAPManager::ShowGrant(const Receipt& receipt, const IAPValidationResponseModel& grant)
{
    if (IsCoins(receipt.product.id))
        return RewardOverlay::Instance()->Open("AWESOME",
                                               "YOUR PURCHASE:", std::max<std::int64_t>(grant.fulfillmentData.cur3, 0));
    if (!IsBooster(receipt.product.id))
        return ShowAwarded();

    if (const auto type = ParseBoostType(grant.fulfillmentData.boostType)) {
        const auto& values = grant.valuesAfterPurchase;
        const auto& booster = type == BoosterType::EXP    ? values.exp
                              : type == BoosterType::DROP ? values.drop
                                                          : values.diamond;
        BoosterManager::SetExpiry(*type, engine::Time::FromUnixMilliseconds(booster.expires));
    }
    PromptOverlay::Instance()->Open("Purchase Complete", "Your boost has been applied.");
}

void IAPManager::RecordPurchase(const Receipt& receipt, const IAPValidationResponseModel& grant)
{
    const services::Store::Product& product = receipt.product;
    PurchaseEvent event{.productId = product.id,
                        .productCategory = receipt.record.category,
                        .productSubcategory = receipt.record.subcategory,
                        .transactionID = product.transactionID,
                        .transactionReceipt = product.receipt,
                        .transactionName = receipt.record.title,
                        .transactionType = product.type,
                        .productCode = product.id,
                        .price = product.localizedPrice,
                        .currency = product.isoCurrencyCode,
                        .purchaseCount = PlayerDataManager::Instance()->PurchaseCount(),
                        .stellonCode = Profile::CurrentTheme.ShortName()};
    if (IsCoins(product.id)) {
        event.rewardAmount = grant.fulfillmentData.cur3;
        event.rewardType = "Coins";
    } else if (const auto type = ParseBoostType(grant.fulfillmentData.boostType); type && IsBooster(product.id)) {
        event.rewardAmount = std::int64_t{grant.fulfillmentData.boostDays} * 24;
        event.rewardType = BoosterManager::ReportName(*type);
    }
    EventManager::Instance()->Record_Player_Purchase(event);
}

Routine IAPManager::ResendKeptReceipts(Action onGranted)
{
    const std::vector<Receipt> kept = KeptReceipts();
    for (const Receipt& receipt : kept) {
        if (receipt.playerId != Api::PlayerId())
            continue;
        const Validation reply =
            co_await Api::Post<IAPValidationResponseModel>(receipt.Endpoint(), receipt.product.receipt);
        ForgetIfJudged(receipt, reply);
        if (!reply)
            continue;
        if (const std::optional<VIPType> tier = PlayerVipManager::TierOfProduct(receipt.product.id))
            PlayerVipManager::Instance()->ActivateVIP(*tier, PlayerVipManager::PASS_DAYS);
        RecordPurchase(receipt, *reply);
        ShowAwarded();
        onGranted();
    }
}

std::vector<IAPManager::Receipt> IAPManager::KeptReceipts()
{
    return engine::json::ReadText<std::vector<Receipt>>(engine::Preferences::GetString(KEPT_RECEIPTS))
        .value_or(std::vector<Receipt>());
}

void IAPManager::Keep(const std::vector<Receipt>& receipts)
{
    engine::Preferences::SetString(KEPT_RECEIPTS, engine::json::Dump(engine::json::Write(receipts)));
    engine::Preferences::Save();
}

void IAPManager::ForgetIfJudged(const Receipt& receipt, const Validation& reply)
{
    if (!reply && !reply.WasRefused())
        return;
    std::vector<Receipt> kept = KeptReceipts();
    std::erase_if(kept, [&](const Receipt& each) { return each.product.receipt == receipt.product.receipt; });
    Keep(kept);
}

} // namespace game
