/*
 * Records what the player does and receives: purchases, level-ups, gifts, promo codes, bonuses,
 * balances and the screens opened and closed. Most methods make one call to Record with their
 * arguments as parameters. Those that hand out currency first record the event and then report the
 * amounts to the messaging service, so the event describes the occasion and the report carries the
 * currency. The purchase builds its GameEvent by hand because one of its parameters is optional.
 * Opening and closing are separate calls, and nothing here pairs them.
 */
#include "game/analytics/events/EventManager.h"

namespace game {

// Sends a purchase twice in different forms: as an event with the full transaction details through
// RecordEvent, and as a real-money purchase to the messaging service. The reward goes along in the
// second call as type and amount, so there is no ReportGiven here; adding one would report the
// same reward again.
void EventManager::Record_Player_Purchase(const PurchaseEvent& purchase)
{
    GameEvent event(EVENT_PLAYER_PURCHASE);
    // The price is wrapped in Decimal because ValueToSum looks for exactly that type under the key
    // "price". Sent as a plain double, it would make the purchase count as 0 in the sum given to
    // AppEvents. The value "GOOGLE" is fixed and does not depend on the purchase passed in.
    event.AddParam("productID", purchase.productId)
        .AddParam("rewardAmount", purchase.rewardAmount)
        .AddParam("rewardType", purchase.rewardType)
        .AddParam("productCategory", purchase.productCategory)
        .AddParam("productSubcategory", purchase.productSubcategory)
        .AddParam("transactionID", purchase.transactionID)
        .AddParam("transactionServer", "GOOGLE")
        .AddParam("transactionReceipt", purchase.transactionReceipt)
        .AddParam("transactionName", purchase.transactionName)
        .AddParam("transactionType", purchase.transactionType)
        .AddParam("productCode", purchase.productCode)
        .AddParam("price", Decimal{purchase.price})
        .AddParam("currency", purchase.currency)
        .AddParam("purchaseCount", purchase.purchaseCount);
    // Left out altogether when empty, so a purchase without a code has no such parameter. The spin
    // event differs in this and adds its code in either case.
    if (!purchase.stellonCode.empty())
        event.AddParam("stellonCode", purchase.stellonCode);
    RecordEvent(event);
    Messaging().RealPurchase(1, purchase.productId, purchase.price, purchase.currency, purchase.rewardType,
                             purchase.rewardAmount);
}

// All four values go into the event, zeros included, while the currency reports skip zeros. Level
// 10 with 5000 coins and 0 diamonds gives one event with diamondsAwarded 0 and one report of 5000
// Coins.
void EventManager::Record_Player_LevelUp(int level, std::uint64_t coinsAwarded, std::uint64_t diamondsAwarded,
                                         Text machineType)
{
    Record("zadarezidevu.player.level_up", {{"level", level},
                                            {"coinsAwarded", coinsAwarded},
                                            {"diamondsAwarded", diamondsAwarded},
                                            {"machineType", machineType}});
    ReportGiven(CURRENCY_COINS, coinsAwarded);
    ReportGiven(CURRENCY_DIAMONDS, diamondsAwarded);
}

void EventManager::Record_Player_ClaimPrize(Text prizeAwarded)
{
    Record("zadarezidevu.player.claim_prize", {{"prize", prizeAwarded}});
}

void EventManager::Record_Player_AddSuggestedFriend(Text friendId)
{
    Record("zadarezidevu.player.add_suggested_friend", {{"friendId", friendId}});
}

// Sending reports no currency. The coins of a gift are reported when it is claimed, in
// Record_Player_ClaimGift, and the shared giftId lets the two events be matched.
void EventManager::Record_Player_SendGift(Text giftId, Text senderId, Text recipientId)
{
    Record("zadarezidevu.player.send_gift", {{"giftId", giftId}, {"senderId", senderId}, {"recipientId", recipientId}});
}

void EventManager::Record_Player_ClaimGift(Text giftId, Text senderId, Text recipientId, std::uint64_t coinsAwarded)
{
    Record("zadarezidevu.player.claim_gift",
           {{"giftId", giftId}, {"senderId", senderId}, {"recipientId", recipientId}, {"coinsAwarded", coinsAwarded}});
    ReportGiven(CURRENCY_COINS, coinsAwarded);
}

void EventManager::Record_Player_SendInvite(Text senderId, Text inviteChannel)
{
    Record("zadarezidevu.player.send_invite", {{"senderId", senderId}, {"inviteChannel", inviteChannel}});
}

// One claim can produce several messages. With 1000 coins, 0 diamonds and 5 entries it records
// claim_promo_code, reports 1000 Coins and 5 Entries, and finally records receive_entries with 5.
void EventManager::Record_Player_ClaimPromoCode(Text promoCode, std::uint64_t coinsAwarded, int diamondsAwarded,
                                                int entriesAwarded)
{
    Record("zadarezidevu.player.claim_promo_code", {{"promoCode", promoCode},
                                                    {"coinsAwarded", coinsAwarded},
                                                    {"diamondsAwarded", diamondsAwarded},
                                                    {"entriesAwarded", entriesAwarded}});
    ReportGiven(CURRENCY_COINS, coinsAwarded);
    ReportGiven(CURRENCY_DIAMONDS, diamondsAwarded);
    ReportGiven(CURRENCY_ENTRIES, entriesAwarded);
    // Entries have an event of their own besides the currency report, shared with
    // Record_Slots_Spin, so that entries from different sources can be counted under one name. The
    // check keeps claims without entries out of that count.
    if (entriesAwarded > 0)
        Record(EVENT_PLAYER_RECEIVE_ENTRIES, {{"entriesAwarded", entriesAwarded}});
}

// Takes up to two rewards. The reward types are used directly as currency names in the messaging
// service, so they need the spelling of the CURRENCY_ constants to be added to the same currency
// as rewards from other methods. The multiplier is recorded as given and is not applied to either
// amount.
void EventManager::Record_Player_CollectBonus(Text bonusType, Text rewardType, std::uint64_t rewardAmount,
                                              Text placement, int multiplier, Text rewardType2,
                                              std::uint64_t rewardAmount2)
{
    Record("zadarezidevu.player.collect_bonus", {{"bonusType", bonusType},
                                                 {"rewardType", rewardType},
                                                 {"rewardAmount", rewardAmount},
                                                 {"placement", placement},
                                                 {"multiplier", multiplier},
                                                 {"rewardType2", rewardType2},
                                                 {"rewardAmount2", rewardAmount2}});
    // This goes straight to the service without the check for a positive amount, so a first reward
    // of 0 is still reported. The second goes through ReportGiven and is dropped at 0, which
    // covers bonuses that have a single reward.
    Messaging().CurrencyGiven(rewardType, static_cast<double>(rewardAmount));
    ReportGiven(rewardType2, rewardAmount2);
}

void EventManager::Record_Player_SpeedUpBonus(Text bonusType, int minutesRemaining, Text placement)
{
    Record("zadarezidevu.player.speed_up_bonus",
           {{"bonusType", bonusType}, {"minutesRemaining", minutesRemaining}, {"placement", placement}});
}

void EventManager::Record_Player_ChangeSettings(Text option, Text action)
{
    Record("zadarezidevu.player.change_settings", {{"option", option}, {"action", action}});
}

void EventManager::Record_Player_SendFeedback()
{
    Record("zadarezidevu.player.send_feedback");
}

void EventManager::Record_Player_OpenRateApp()
{
    Record("zadarezidevu.player.open_rate_app");
}

void EventManager::Record_Player_OpenHelp()
{
    Record("zadarezidevu.player.open_help");
}

void EventManager::Record_Player_OpenGetCoins(Text activationLocation)
{
    Record("zadarezidevu.player.open_get_coins", {{"activationLocation", activationLocation}});
}

void EventManager::Record_Player_CloseGetCoins()
{
    Record("zadarezidevu.player.close_get_coins");
}

void EventManager::Record_Player_OpenLegal()
{
    Record("zadarezidevu.player.open_legal");
}

// Marks the start of a purchase and reports no money. It uses the same key, productID, as
// Record_Player_Purchase, so started and completed purchases can be compared by product.
void EventManager::Record_Player_Initiate_Purchase(Text productId)
{
    Record("zadarezidevu.player.initiate_purchase", {{"productID", productId}});
}

// The overload with one argument is the opening balance and the one with two is the closing
// balance. Both send the same event name, so a reader of the data tells them apart by which
// parameters are present. The entries pair below follows the same scheme.
void EventManager::Record_Player_TrackDiamonds(int startBalance)
{
    Record("zadarezidevu.player.track_diamonds", {{"startBalance", startBalance}});
}

// The net balance is taken from the caller and is not worked out here from the stored start
// balance.
void EventManager::Record_Player_TrackDiamonds(int endBalance, int netBalance)
{
    Record("zadarezidevu.player.track_diamonds", {{"endBalance", endBalance}, {"netBalance", netBalance}});
}

void EventManager::Record_Player_TrackEntries(int startBalance)
{
    Record("zadarezidevu.player.track_entries", {{"startBalance", startBalance}});
}

void EventManager::Record_Player_TrackEntries(int endBalance, int netBalance)
{
    Record("zadarezidevu.player.track_entries", {{"endBalance", endBalance}, {"netBalance", netBalance}});
}

void EventManager::Record_Player_OpenNews()
{
    Record("zadarezidevu.player.open_news");
}

void EventManager::Record_Player_CloseNews()
{
    Record("zadarezidevu.player.close_news");
}

void EventManager::Record_Player_OpenSocial(Text currentTab)
{
    Record("zadarezidevu.player.open_social", {{"currentTab", currentTab}});
}

void EventManager::Record_Player_CloseSocial(Text currentTab)
{
    Record("zadarezidevu.player.close_social", {{"currentTab", currentTab}});
}

void EventManager::Record_Player_OpenCollection()
{
    Record("zadarezidevu.player.open_collection");
}

void EventManager::Record_Player_CloseCollection()
{
    Record("zadarezidevu.player.close_collection");
}

void EventManager::Record_Player_TrackLowCoins(int coinsAmount)
{
    Record("zadarezidevu.player.track_low_coins", {{"coinsAmount", coinsAmount}});
}

void EventManager::Record_Player_TrackOutOfCoins(std::uint64_t coinsAmount, std::uint64_t coinsNeeded)
{
    Record("zadarezidevu.player.track_out_of_coins", {{"coinsAmount", coinsAmount}, {"coinsNeeded", coinsNeeded}});
}

void EventManager::Record_Player_Track(Text canvas)
{
    // Renames one canvas for the data: "Standby" is sent as "Lobby", and other names go through
    // unchanged. The comparison is exact, so a different case or an added suffix is not
    // translated.
    Record("zadarezidevu.player.track", {{"canvas", canvas == "Standby" ? "Lobby" : canvas}});
}

} // namespace game
