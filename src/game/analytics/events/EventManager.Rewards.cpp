/*
 * Records rewards and progress outside the machines: boosters, daily bonuses, collections, the
 * design home, tutorials, briefcases and quests. The methods send their arguments through Record,
 * and those that award an amount pass it on to ReportGiven afterwards. A briefcase works in both
 * directions, with its price reported as spending and its coins or diamonds as currency given.
 * Streaks, steps and counts are taken as the caller supplies them, since nothing is remembered
 * between calls.
 */
#include "game/analytics/events/EventManager.h"

namespace game {

void EventManager::Record_Bonus_ClaimMysteryGift(int level)
{
    Record("zadarezidevu.bonus.claim_mystery_gift", {{"level", level}});
}

// A booster is treated as a currency whose name is the booster type and whose amount is its hours.
// A type of "2x EXP Booster Hours" with a duration of 3 is reported as 3 of that currency, so the
// type should match the booster constants in the header.
void EventManager::Record_Booster_Track(Text boosterType, int boosterHoursDuration, Text activationLocation, int level)
{
    Record("zadarezidevu.booster.track", {{"boosterType", boosterType},
                                          {"boosterHoursDuration", boosterHoursDuration},
                                          {"activationLocation", activationLocation},
                                          {"level", level}});
    ReportGiven(boosterType, boosterHoursDuration);
}

void EventManager::Record_DailyBonus_Track(int loginStreak)
{
    Record("zadarezidevu.daily_bonus.track", {{"loginStreak", loginStreak}});
}

// The two keys are in snake case, unlike those of the other events in this group. They are the
// names the services receive, so tidying them up would split the data into old and new parameters.
void EventManager::Record_DailyBonus_Reset(int previousStreak, int daysOffline)
{
    Record("zadarezidevu.daily_bonus.reset", {{"previous_streak", previousStreak}, {"days_offline", daysOffline}});
}

void EventManager::Record_Collection_Track(Text collectionType, std::uint64_t coinsAwarded)
{
    Record("zadarezidevu.collection.track", {{"collectionType", collectionType}, {"coinsAwarded", coinsAwarded}});
    ReportGiven(CURRENCY_COINS, coinsAwarded);
}

// The reward is always counted as coins. Note that furnitureNum is sent under the key
// furnitureCount. A reward of zero or less still records the submission but makes no currency
// report.
void EventManager::Record_DesignHome_SubmitShowroom(int timesSubmitted, int sameFurniture, int furnitureNum,
                                                    int rewardAmount)
{
    Record("zadarezidevu.design_home.submit_showroom", {{"timesSubmitted", timesSubmitted},
                                                        {"sameFurniture", sameFurniture},
                                                        {"furnitureCount", furnitureNum},
                                                        {"rewardAmount", rewardAmount}});
    ReportGiven(CURRENCY_COINS, rewardAmount);
}

void EventManager::Record_DesignHome_TrackShare(Text buttonName, int buttonCount)
{
    Record("zadarezidevu.design_home.track_share", {{"buttonName", buttonName}, {"buttonCount", buttonCount}});
}

void EventManager::Record_Tutorial_StartTutorial(Text tutorialName)
{
    Record("zadarezidevu.tutorial.start_tutorial", {{"tutorialName", tutorialName}});
}

void EventManager::Record_Tutorial_TrackTutorial(Text tutorialName, int tutorialStep)
{
    Record("zadarezidevu.tutorial.track_tutorial", {{"tutorialName", tutorialName}, {"tutorialStep", tutorialStep}});
}

void EventManager::Record_Tutorial_EndTutorial(Text tutorialName)
{
    Record("zadarezidevu.tutorial.end_tutorial", {{"tutorialName", tutorialName}});
}

// The event keeps the currency code as passed in, while the messaging service gets the readable
// name. A price of 300 in "cur4" is recorded with currency cur4 and then reported as a purchase of
// 300 Diamonds, quantity 1.
void EventManager::Record_Briefcase_Purchase(Text productName, Text currency, int price)
{
    Record("zadarezidevu.briefcase.purchase", {{"productID", productName}, {"currency", currency}, {"price", price}});
    // Maps the codes to the names that ReportGiven also uses, so that coins or diamonds spent here
    // and those given elsewhere fall under the same currency. A further code needs its own case.
    const char* name = currency == "cur3" ? CURRENCY_COINS : currency == "cur4" ? CURRENCY_DIAMONDS : "";
    Messaging().Purchase(productName, name, price, 1);
}

// Furniture and collectibles are named items without an amount, so they are recorded but not
// reported as currency, unlike the diamonds and coins below.
void EventManager::Record_Briefcase_AwardFurniture(Text furnitureAwarded, Text furnitureClass, Text furnitureType)
{
    Record(
        "zadarezidevu.briefcase.award_furniture",
        {{"furnitureAwarded", furnitureAwarded}, {"furnitureClass", furnitureClass}, {"furnitureType", furnitureType}});
}

void EventManager::Record_Briefcase_AwardCollectible(Text collectibleAwarded, Text collectibleType)
{
    Record("zadarezidevu.briefcase.award_collectible",
           {{"collectibleAwarded", collectibleAwarded}, {"collectibleType", collectibleType}});
}

void EventManager::Record_Briefcase_AwardDiamonds(int diamondsAwarded)
{
    Record("zadarezidevu.briefcase.award_diamonds", {{"diamondsAwarded", diamondsAwarded}});
    ReportGiven(CURRENCY_DIAMONDS, diamondsAwarded);
}

void EventManager::Record_Briefcase_AwardCoins(std::uint64_t coinsAwarded)
{
    Record("zadarezidevu.briefcase.award_coins", {{"coinsAwarded", coinsAwarded}});
    ReportGiven(CURRENCY_COINS, coinsAwarded);
}

void EventManager::Record_Quest_TrackProgress(Text questId, Text questType)
{
    Record("zadarezidevu.quest.track_progress", {{"questID", questId}, {"questType", questType}});
}

// Completion is recorded by quest type alone; the quest ID is sent with the progress event.
void EventManager::Record_Quest_CompleteQuest(Text questType)
{
    Record("zadarezidevu.quest.complete_quest", {{"questType", questType}});
}

} // namespace game
