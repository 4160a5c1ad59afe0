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

// Coins win over boosters: an id that contains both words is treated as coins, in the popup and in
// the purchase event alike.
bool IsBooster(const std::string& productId)
{
    return !IsCoins(productId) && engine::Strings::Contains(productId, "booster");
}

// The match is exact and in lower case. For another word the callers set no expiry and report no
// reward type.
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

// Built from the player stored with the receipt and the catalogue's own id, not the store's:
// player "p1" and id "a b" give "iap/p1/a%20b".
std::string IAPManager::Receipt::Endpoint() const
{
    return fmt::format("iap/{}/{}", playerId, engine::Strings::PercentEncode(record.id));
}

void IAPManager::ValidatePurchase(const Products& catalogue, const services::Store::Product& product, bool isInGame)
{
    const IAPDataModel* record = FindProduct(catalogue, product.id);
    if (!record) {
        ShowValidationFailure();
        return EndPurchase(OnPurchaseBad);
    }

    // Once this returns, the store forgets the transaction: the receipt has to be on the disk by then.
    const Receipt receipt{Api::PlayerId(), *record, product};
    Keep(receipt);
    // The start under way posts it, and then takes the balances from the server, which may have read them already.
    if (!isInGame)
        return;

    // The callback holds its own copy of the receipt and calls a static method, so the answer can
    // be handled without the manager that began the checkout.
    Api::PostBusy<IAPValidationResponseModel>(receipt.Endpoint(), product.receipt,
                                              [receipt](const Validation& reply) { OnValidated(receipt, reply); });
}

void IAPManager::OnValidated(const Receipt& receipt, const Validation& reply)
{
    // Comes first, so that a verdict clears the kept copy whether it was good or bad. Without a
    // verdict the player sees the same failure prompt, but the receipt stays for
    // ResendKeptReceipts.
    ForgetIfJudged(receipt, reply);
    if (!reply) {
        ShowValidationFailure();
        return EndPurchase(OnPurchaseBad);
    }
    ShowGrant(receipt, *reply);
    PlayerDataManager* player = PlayerDataManager::Instance();
    // Raised before RecordPurchase, which reads it: a player with 4 earlier purchases is reported
    // with 5.
    player->SetPurchaseCount(player->PurchaseCount() + 1);
    RecordPurchase(receipt, *reply);
    // A pass lives on the device, so it is started here by its product: the screen that asked for it is gone when
    // the store's sheet was answered after the game had started again.
    if (const std::optional<VIPType> tier = PlayerVipManager::TierOfProduct(receipt.product.id))
        PlayerVipManager::Instance()->ActivateVIP(*tier, PlayerVipManager::PASS_DAYS);
    EndPurchase(OnPurchaseSucceed);
}

void IAPManager::ShowGrant(const Receipt& receipt, const IAPValidationResponseModel& grant)
{
    // The popup takes an unsigned amount, in which -1 would turn into 18446744073709551615, so a
    // negative grant is shown as 0.
    if (IsCoins(receipt.product.id))
        return RewardOverlay::Instance()->Open("AWESOME",
                                               "YOUR PURCHASE:", std::max<std::int64_t>(grant.fulfillmentData.cur3, 0));
    if (!IsBooster(receipt.product.id))
        return ShowAwarded();

    // The server sends the moment of expiry, not a length of time, so it is set as it comes and
    // nothing is added to it here.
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
    // A product that is neither coins nor a booster, such as a pass, leaves the reward fields at
    // their defaults.
    if (IsCoins(product.id)) {
        event.rewardAmount = grant.fulfillmentData.cur3;
        event.rewardType = "Coins";
    } else if (const auto type = ParseBoostType(grant.fulfillmentData.boostType); type && IsBooster(product.id)) {
        // Days become hours, widened to 64 bits before the multiplication: 3 days are reported as
        // 72.
        event.rewardAmount = std::int64_t{grant.fulfillmentData.boostDays} * 24;
        event.rewardType = BoosterManager::ReportName(*type);
    }
    EventManager::Instance()->Record_Player_Purchase(event);
}

Routine IAPManager::ResendKeptReceipts(Action onGranted)
{
    // The list is read once, before the loop: co_await lets other code run in between, and
    // ForgetIfJudged rewrites the stored list while this copy is walked.
    const std::vector<Receipt> kept = KeptReceipts();
    for (const Receipt& receipt : kept) {
        // A receipt of another player stays stored until a run in which that player is the current
        // one.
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
        // No coins are added and no boost is set here, unlike in ShowGrant. The server may have
        // granted the purchase on the first post, so adding it again could count it twice. The
        // caller takes the balances from the server in onGranted, which runs once for each good
        // receipt.
        ShowAwarded();
        onGranted();
    }
}

std::vector<IAPManager::Receipt> IAPManager::KeptReceipts()
{
    std::vector<Receipt> receipts;
    for (const engine::Json& entry : KeptEntries()) {
        if (std::optional<Receipt> receipt = engine::json::Read<Receipt>(entry))
            receipts.push_back(std::move(*receipt));
    }
    return receipts;
}

// Stored text that parses to something other than an array counts as an empty list, so Keep can
// append and the readers can loop without a check.
engine::Json IAPManager::KeptEntries()
{
    engine::Json entries = engine::json::Parse(engine::Preferences::GetString(KEPT_RECEIPTS));
    return entries.is_array() ? entries : engine::Json::array();
}

void IAPManager::StoreKeptEntries(const engine::Json& entries)
{
    engine::Preferences::SetString(KEPT_RECEIPTS, engine::json::Dump(entries));
    // Written out at once, because ValidatePurchase counts on the receipt being on the disk when
    // it returns.
    engine::Preferences::Save();
}

// An entry that does not read stays as it is, beside the others: it stands for a paid purchase too, and rewriting
// the list without it, or reading the list as empty because of it, would forget them.
void IAPManager::Keep(const Receipt& receipt)
{
    engine::Json entries = KeptEntries();
    entries.push_back(engine::json::Write(receipt));
    StoreKeptEntries(entries);
}

// Matches by the receipt's text, so if a purchase was delivered and kept twice, one verdict clears
// both. The stored list is read again here, which preserves receipts kept while the reply was
// under way.
void IAPManager::ForgetIfJudged(const Receipt& receipt, const Validation& reply)
{
    if (!reply && !reply.WasRefused())
        return;
    engine::Json left = engine::Json::array();
    for (engine::Json& entry : KeptEntries()) {
        const std::optional<Receipt> kept = engine::json::Read<Receipt>(entry);
        if (!kept || kept->product.receipt != receipt.product.receipt)
            left.push_back(std::move(entry));
    }
    StoreKeptEntries(left);
}

} // namespace game
