/*
 * Reports what happens to interstitial and rewarded video ads as analytics events. Each method
 * makes a single call to `Record` with a fixed event name and its arguments as named values, and
 * keeps no state, so the order of events is simply the order of the calls. Every event carries the
 * ad unit and the placement, which lets the steps of one ad be matched up. The names and keys are
 * plain strings that the compiler cannot check, so a changed one would be recorded as a different
 * event or value.
 */
#include "game/analytics/events/EventManager.h"

namespace game {

void EventManager::Record_Ad_LoadInterstitial(Text adUnitId, Text placementId)
{
    Record("zadarezidevu.ad.load_interstitial", {{"adUnitId", adUnitId}, {"placementId", placementId}});
}

// Failing to load and failing to display carry the same values, so only the event name tells at
// which step the ad was lost.
void EventManager::Record_Ad_FailedToLoadInterstitial(Text adUnitId, Text placementId, int errorCode)
{
    Record("zadarezidevu.ad.failed_to_load_interstitial",
           {{"adUnitId", adUnitId}, {"placementId", placementId}, {"errorCode", errorCode}});
}

void EventManager::Record_Ad_FailedToDisplayInterstitial(Text adUnitId, Text placementId, int errorCode)
{
    Record("zadarezidevu.ad.failed_to_display_interstitial",
           {{"adUnitId", adUnitId}, {"placementId", placementId}, {"errorCode", errorCode}});
}

void EventManager::Record_Ad_DisplayInterstitial(Text adUnitId, Text placementId)
{
    Record("zadarezidevu.ad.display_interstitial", {{"adUnitId", adUnitId}, {"placementId", placementId}});
}

void EventManager::Record_Ad_ClickInterstitial(Text adUnitId, Text placementId)
{
    Record("zadarezidevu.ad.click_interstitial", {{"adUnitId", adUnitId}, {"placementId", placementId}});
}

void EventManager::Record_Ad_DismissInterstitial(Text adUnitId, Text placementId)
{
    Record("zadarezidevu.ad.dismiss_interstitial", {{"adUnitId", adUnitId}, {"placementId", placementId}});
}

// The rewarded video events mirror the interstitial ones under names of their own, so the two
// formats can be counted apart without another value.
void EventManager::Record_Ad_LoadRewardedVideo(Text adUnitId, Text placementId)
{
    Record("zadarezidevu.ad.load_rewarded_video", {{"adUnitId", adUnitId}, {"placementId", placementId}});
}

void EventManager::Record_Ad_FailedToLoadRewardedVideo(Text adUnitId, Text placementId, int errorCode)
{
    Record("zadarezidevu.ad.failed_to_load_rewarded_video",
           {{"adUnitId", adUnitId}, {"placementId", placementId}, {"errorCode", errorCode}});
}

void EventManager::Record_Ad_FailedToDisplayRewardedVideo(Text adUnitId, Text placementId, int errorCode)
{
    Record("zadarezidevu.ad.failed_to_display_rewarded_video",
           {{"adUnitId", adUnitId}, {"placementId", placementId}, {"errorCode", errorCode}});
}

void EventManager::Record_Ad_DisplayRewardedVideo(Text adUnitId, Text placementId)
{
    Record("zadarezidevu.ad.display_rewarded_video", {{"adUnitId", adUnitId}, {"placementId", placementId}});
}

void EventManager::Record_Ad_ClickRewardedVideo(Text adUnitId, Text placementId)
{
    Record("zadarezidevu.ad.click_rewarded_video", {{"adUnitId", adUnitId}, {"placementId", placementId}});
}

// Says nothing about a reward: closing the video and earning the reward are separate events, and
// this one alone does not show whether the player was paid.
void EventManager::Record_Ad_DismissRewardedVideo(Text adUnitId, Text placementId)
{
    Record("zadarezidevu.ad.dismiss_rewarded_video", {{"adUnitId", adUnitId}, {"placementId", placementId}});
}

// The only ad event with an amount and a currency. The amount is passed on as a number, just as
// the error codes are, and not turned into text here.
void EventManager::Record_Ad_ReceiveRewardedVideoReward(Text adUnitId, Text placementId, int rewardAmount,
                                                        Text currency)
{
    Record(
        "zadarezidevu.ad.receive_rewarded_video_reward",
        {{"adUnitId", adUnitId}, {"placementId", placementId}, {"rewardAmount", rewardAmount}, {"currency", currency}});
}

} // namespace game
