/*
 * Declares the event manager, the two structs that carry its largest events, and the names of
 * currencies and events that its methods share. Callers use one Record_ method per kind of event;
 * the arguments become named parameters, and RecordEvent sends the result to the services that are
 * ready. Currency that is given or spent takes a second route, directly to the messaging service,
 * which is why many methods make two kinds of call. Apart from the start balances written to the
 * preferences, the manager stores nothing, so callers supply totals, streaks and counts
 * themselves.
 */
#pragma once

#include "game/analytics/events/GameEvent.h"
#include "game/framework/objects/Managers.h"
#include "services/CrashReports.h"
#include "services/Messaging.h"

namespace game {

// Carries one spin to Record_Slots_Spin. The fields have defaults, so a caller fills in what
// applies, but the shared fields are sent even when left at their defaults: a spin without a
// jackpot still reports isJackpot false and jackpotAmountWon 0.
struct SpinEvent {
    std::string gameType;
    std::string tableType;
    std::string slotsType;
    // Reported as coins spent when the spin is outside a tournament, besides being an event
    // parameter.
    int betAmount = 0;
    bool isMiniGame = false;
    // Sent as a parameter and not added to the currency reports; those use amountWon.
    std::uint64_t minigameAmountWon = 0;
    bool isJackpot = false;
    int jackpotAmountWon = 0;
    int linesWon = 0;
    bool isFreeSpin = false;
    bool isBigWin = false;
    std::string machineType;
    std::string roundResult;
    int spinCount = 0;
    // Added to the spin event even when empty, and repeated in the entries event if the spin
    // awarded any.
    std::string stellonCode;
    /// Points in a tournament, coins outside one.
    int amountWon = 0;

    // Not sent in a tournament
    int coinsLost = 0;
    // Sent as it stands next to bonusItemType; the type is not cleared or checked when this is
    // false.
    bool bonusItemGet = false;
    std::string bonusItemType;
    std::string bettingTier;
    // Reported as currency given when above zero, like the entries below.
    int diamondsAwarded = 0;
    int entriesAwarded = 0;
    std::string furnitureAwarded;
    std::string collectibleAwarded;
    // Names what the minigame paid out in; the amount is in minigameAmountWon.
    std::string minigameCurrencyWon;
};

// Carries one completed real-money purchase to Record_Player_Purchase, which sends it both as an
// event and as a purchase to the messaging service.
struct PurchaseEvent {
    std::string productId;
    // Goes with rewardType to both destinations; together they say what the player got for the
    // money.
    std::int64_t rewardAmount = 0;
    std::string rewardType;
    std::string productCategory;
    std::string productSubcategory;
    std::string transactionID;
    std::string transactionReceipt;
    std::string transactionName;
    std::string transactionType;
    std::string productCode;
    // In units of the currency named below, without conversion. It is wrapped in Decimal when
    // added to the event and narrowed to float for the sum given to AppEvents.
    double price = 0;
    std::string currency;
    // An event parameter alone. The purchase call to the messaging service does not use it.
    int purchaseCount = 0;
    // Optional: an empty code leaves the parameter out of the event.
    std::string stellonCode;
};

/// The vocabulary of analytics events, one operation each, and their dispatch to the services that are ready.
class EventManager final : public SingletonBehaviour<EventManager> {
public:
    using Text = const std::string&;

    // Currency names as the messaging service receives them. Giving and spending must use the same
    // spelling to count towards the same currency, so changing a value here starts a new currency
    // in the data. They are character pointers, and passing one as Text builds a temporary string
    // that lives until the call ends, so a callee must not keep the reference.
    static constexpr auto CURRENCY_COINS = "Coins";
    static constexpr auto CURRENCY_DIAMONDS = "Diamonds";
    static constexpr auto CURRENCY_ENTRIES = "Entries";
    // Boosters are counted in hours, so the unit is part of the name and the amount is a number of
    // hours.
    static constexpr auto CURRENCY_2X_EXP_BOOSTER_HOURS = "2x EXP Booster Hours";
    static constexpr auto CURRENCY_2X_DROP_BOOSTER_HOURS = "2x Drop Booster Hours";
    static constexpr auto CURRENCY_2X_DIAMOND_BOOSTER_HOURS = "2x Diamond Booster Hours";

    // The common end of all recorded events. Call it directly when an event needs parameters added
    // conditionally or in stages, as purchases and spins do; otherwise Record is shorter.
    void RecordEvent(const GameEvent& gameEvent);
    // Needs no instance, and returns a new list without touching the dictionary.
    static std::vector<services::Analytics::Parameter> ConvertEventParams(const Params::Dictionary& dictionary);

    /// Keep the balances with which a machine was entered, in the preferences "startBalance", "diamondStartBalance"
    /// and "entriesStartBalance".
    void saveCoinsStartBalance();
    // Reads the current balance at the moment of the call, so it has to run before play changes
    // that balance.
    void saveDiamondStartBalance();
    void saveEntriesStartBalance();

    // The application and the account
    void Record_App_StartLoadingScreen();
    void Record_App_DownloadAssetBundle(Text state);
    void Record_App_EndLoadingScreen();
    void Record_App_ApplicationQuit(float sessionLengthMinutes);
    void Record_App_DroppedConnection();
    void Record_App_NetworkError(Text placement, Text message, Text errorCode);
    void Record_App_LoginFailed(Text reason, Text loginType);
    void Record_Player_GuestLogin();
    void Record_Player_FacebookLogin(Text facebookID, Text firstName, Text lastName, Text email, Text gender,
                                     Text location, int age);
    void Record_Player_GoogleLogin(Text googleId, Text firstName, Text lastName, Text email);
    void Record_Player_AppleLogin(Text appleId, Text fullName, Text email);
    void Record_Player_FacebookLogout(Text facebookID);
    void Record_Player_GoogleLogout(Text googleId);
    void Record_Player_AppleLogout(Text appleId);
    // The coins are the reward for connecting the account. Pass 0 when none is due, and no
    // currency is reported.
    void Record_Player_FacebookConnect(Text facebookID, std::uint64_t coinsAwarded);
    void Record_Player_GoogleConnect(Text googleId, std::uint64_t coinsAwarded);
    void Record_Player_AppleConnect(Text appleId, std::uint64_t coinsAwarded);
    void Record_Player_UpdateEmail(Text email);

    // The player
    void Record_Player_Purchase(const PurchaseEvent& purchase);
    // The machine type is recorded with the level as context and has no influence on the rewards.
    void Record_Player_LevelUp(int level, std::uint64_t coinsAwarded, std::uint64_t diamondsAwarded, Text machineType);
    void Record_Player_ClaimPrize(Text prizeAwarded);
    void Record_Player_AddSuggestedFriend(Text friendId);
    void Record_Player_SendGift(Text giftId, Text senderId, Text recipientId);
    void Record_Player_ClaimGift(Text giftId, Text senderId, Text recipientId, std::uint64_t coinsAwarded);
    void Record_Player_SendInvite(Text senderId, Text inviteChannel);
    // Coins are unsigned 64-bit while diamonds and entries are int. ReportGiven takes either, and
    // a negative int is treated like 0.
    void Record_Player_ClaimPromoCode(Text promoCode, std::uint64_t coinsAwarded, int diamondsAwarded,
                                      int entriesAwarded);
    // For a bonus with a single reward pass 0 as rewardAmount2, and the second report is skipped.
    // The event itself still contains both reward parameters.
    void Record_Player_CollectBonus(Text bonusType, Text rewardType, std::uint64_t rewardAmount, Text placement,
                                    int multiplier, Text rewardType2, std::uint64_t rewardAmount2);
    void Record_Player_SpeedUpBonus(Text bonusType, int minutesRemaining, Text placement);
    void Record_Player_ChangeSettings(Text option, Text action);
    void Record_Player_SendFeedback();
    void Record_Player_OpenRateApp();
    void Record_Player_OpenHelp();
    void Record_Player_OpenGetCoins(Text activationLocation);
    void Record_Player_CloseGetCoins();
    void Record_Player_OpenLegal();
    void Record_Player_Initiate_Purchase(Text productId);
    // These overloads differ in the number of arguments, so a call with one balance is always
    // recorded as a start balance.
    void Record_Player_TrackDiamonds(int startBalance);
    void Record_Player_TrackDiamonds(int endBalance, int netBalance);
    void Record_Player_TrackEntries(int startBalance);
    void Record_Player_TrackEntries(int endBalance, int netBalance);
    void Record_Player_OpenNews();
    void Record_Player_CloseNews();
    void Record_Player_OpenSocial(Text currentTab);
    void Record_Player_CloseSocial(Text currentTab);
    void Record_Player_OpenCollection();
    void Record_Player_CloseCollection();
    void Record_Player_TrackLowCoins(int coinsAmount);
    void Record_Player_TrackOutOfCoins(std::uint64_t coinsAmount, std::uint64_t coinsNeeded);
    void Record_Player_Track(Text canvas);

    // Machines and tournaments
    void Record_Slots_Spin(const SpinEvent& spin);
    void Record_TableGame_StartTable(Text gameType, Text tableType, int startBalance);
    void Record_TableGame_EndTable(Text gameType, Text tableType, int endBalance, int netBalance, int spinCount);
    void Record_Slots_MachineFirstSpin(Text slotType);
    void Record_Slots_AddFavorite(Text machineType);
    // The cost is in diamonds and is reported as spending without a check for zero.
    void Record_Slots_UnlockMachine(Text machineType, int bettingTier, int diamondCost);
    void Record_Slots_StartTutorial();
    void Record_Slots_TrackTutorial(int tutorialStep);
    void Record_Slots_EndTutorial();
    void Record_Slots_StartMinigame(Text slotType, Text machineType, Text stellonCode);
    void Record_Slots_EndMinigame(Text slotType, Text machineType, Text stellonCode, std::uint64_t bet, int score,
                                  int multiplier, std::uint64_t minigameAmountWon);
    void Record_Slots_TournamentEntry(Text tournamentId, Text stellonCode, Text paymentMethod);
    void Record_Slots_TournamentSubmit(Text tournamentId, std::uint64_t score, int rank, Text reason);

    // Rewards, the home and the collections
    void Record_Bonus_ClaimMysteryGift(int level);
    void Record_Booster_Track(Text boosterType, int boosterHoursDuration, Text activationLocation, int level);
    void Record_DailyBonus_Track(int loginStreak);
    void Record_DailyBonus_Reset(int previousStreak, int daysOffline);
    void Record_Collection_Track(Text collectionType, std::uint64_t coinsAwarded);
    void Record_DesignHome_SubmitShowroom(int timesSubmitted, int sameFurniture, int furnitureNum, int rewardAmount);
    void Record_DesignHome_TrackShare(Text buttonName, int buttonCount);
    void Record_Tutorial_StartTutorial(Text tutorialName);
    void Record_Tutorial_TrackTutorial(Text tutorialName, int tutorialStep);
    void Record_Tutorial_EndTutorial(Text tutorialName);
    // The currency is a code such as "cur3" and not one of the CURRENCY_ names; the method
    // translates it for the purchase report.
    void Record_Briefcase_Purchase(Text productName, Text currency, int price);
    void Record_Briefcase_AwardFurniture(Text furnitureAwarded, Text furnitureClass, Text furnitureType);
    void Record_Briefcase_AwardCollectible(Text collectibleAwarded, Text collectibleType);
    void Record_Briefcase_AwardDiamonds(int diamondsAwarded);
    void Record_Briefcase_AwardCoins(std::uint64_t coinsAwarded);
    void Record_Quest_TrackProgress(Text questId, Text questType);
    void Record_Quest_CompleteQuest(Text questType);

    // Adverts
    void Record_Ad_LoadInterstitial(Text adUnitId, Text placementId);
    void Record_Ad_FailedToLoadInterstitial(Text adUnitId, Text placementId, int errorCode);
    void Record_Ad_FailedToDisplayInterstitial(Text adUnitId, Text placementId, int errorCode);
    void Record_Ad_DisplayInterstitial(Text adUnitId, Text placementId);
    void Record_Ad_ClickInterstitial(Text adUnitId, Text placementId);
    void Record_Ad_DismissInterstitial(Text adUnitId, Text placementId);
    void Record_Ad_LoadRewardedVideo(Text adUnitId, Text placementId);
    void Record_Ad_FailedToLoadRewardedVideo(Text adUnitId, Text placementId, int errorCode);
    void Record_Ad_FailedToDisplayRewardedVideo(Text adUnitId, Text placementId, int errorCode);
    void Record_Ad_DisplayRewardedVideo(Text adUnitId, Text placementId);
    void Record_Ad_ClickRewardedVideo(Text adUnitId, Text placementId);
    void Record_Ad_DismissRewardedVideo(Text adUnitId, Text placementId);
    void Record_Ad_ReceiveRewardedVideoReward(Text adUnitId, Text placementId, int rewardAmount, Text currency);

private:
    // These three names are constants because they are used in more than one place, so the uses
    // cannot drift apart. The spin name is also the product name under which bets are reported.
    static constexpr auto EVENT_SLOTS_SPIN = "zadarezidevu.slots.spin";
    // ValueToSum recognises a purchase by this name, so an event recorded under another name would
    // carry no price to AppEvents.
    static constexpr auto EVENT_PLAYER_PURCHASE = "zadarezidevu.player.purchase";
    static constexpr auto EVENT_PLAYER_RECEIVE_ENTRIES = "zadarezidevu.player.receive_entries";

    // Takes the name by value and moves it into the event. Without parameters the event consists
    // of the name alone. Sending happens within the call, so a list written in braces at the call
    // site lives long enough.
    void Record(std::string name, const Params::Dictionary& parameters = {});
    // Gives the money value that accompanies an event to AppEvents, or nothing for events that
    // have none. A purchase priced 4.99 yields about 4.99 as a float.
    static std::optional<float> ValueToSum(const GameEvent& gameEvent);
    // Looks the service up on each call and holds no reference to it in the manager.
    static services::Messaging& Messaging();

    // Accepts signed and unsigned integers alike, so callers need no casts, and callers can pass
    // an award without testing it first.
    static void ReportGiven(Text currency, std::integral auto amount)
    {
        // Zero means nothing was awarded, and a negative amount is left out too. An amount of 250
        // is sent as 250.0; a double holds whole numbers exactly up to 2 to the power of 53.
        if (amount > 0)
            Messaging().CurrencyGiven(currency, static_cast<double>(amount));
    }
};

} // namespace game
