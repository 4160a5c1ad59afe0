// Rewarded adverts: one, a chain of them, and the server's confirmation.

#include "game/player/adverts/AdsManager.h"

#include "engine/core/Strings.h"
#include "game/analytics/events/EventManager.h"
#include "game/backend/tarnel/TarnelLog.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/framework/startup/LoadingIndicatorOverlay.h"
#include "services/Adverts.h"
#include "services/Configuration.h"
#include "services/Services.h"

namespace game {

using services::Adverts;

namespace {

// Counts the requests allowed after the first, so a watch gets at most five. With the wait before
// each, it takes at least 15 seconds to give up on an unconfirmed one.
constexpr int maxRetryAttempts = 4;
constexpr Seconds timeBetweenRetryAttempts = 3s;
constexpr Seconds PAUSE_IN_CHAIN = 3s;

void Fail(const RewardedOffer& offer, std::string_view title, std::string_view message)
{
    PromptOverlay::Instance()->Open(title, message);
    Tools::Run(offer.onFailed);
}

/// The advert network tells the server of a watch by itself, which takes a while.
Routine PollForConfirmation(std::string endpoint, std::function<void(const engine::Json&)> onComplete)
{
    // Both parameters are taken by value because the coroutine still uses them after it has been
    // suspended. When the fifth reply fails too, `onComplete` gets its json all the same, so the
    // receiver has to judge it.
    for (int replies = 1;; ++replies) {
        co_await Wait(timeBetweenRetryAttempts);
        const auto reply = co_await Api::Post(endpoint);
        if (reply || replies > maxRetryAttempts)
            co_return onComplete(reply.json);
    }
}

} // namespace

void AdsManager::Watch(RewardedOffer offer, Action onWatched)
{
    // An advert that is not ready ends here with `noVideos`, before anything is shown. One that
    // started but earned nothing ends with `unfinished`.
    if (!RewardedAdReady())
        return Fail(offer, "Advertisement", offer.noVideos);
    ShowRewardAd(offer.placement, [offer, onWatched = std::move(onWatched)](bool earned) {
        if (earned)
            onWatched();
        else
            Fail(offer, "Advertisement", offer.unfinished);
    });
}

void AdsManager::WatchAndConfirm(RewardedOffer offer, std::function<bool(const engine::Json&)> accept)
{
    Watch(offer, [this, offer, accept = std::move(accept)] {
        // `accept` hands out the reward itself and returns false when the reply is no use. Only
        // that case reaches `onPending`, since an advert that failed to show or finish has already
        // ended inside Watch.
        ValidateRewardedAdWatch(offer.placement, [offer, accept](const engine::Json& confirmation) {
            if (accept(confirmation))
                return;
            Tools::Run(offer.onPending);
            Fail(offer, offer.pendingTitle, offer.pendingMessage);
        });
    });
}

bool AdsManager::RewardedAdReady() const
{
    return services::Get<Adverts>().IsReady(Adverts::Format::Rewarded);
}

void AdsManager::LoadRewardedAd()
{
    services::Get<Adverts>().Load(Adverts::Format::Rewarded, services::Config().rewardedAdUnitId);
}

void AdsManager::ShowRewardAd(const std::string& placement, std::function<void(bool)> onComplete)
{
    SetUserId();
    // Placement and callback are stored before Show, because the event handler reads both. Only
    // these two placements get the machine's name appended.
    currentRewardPlacement =
        placement == BIGWIN_DOUBLE || placement == LEVELUP_DOUBLE ? OnThisMachine(placement) : placement;
    currentRewardCallback = std::move(onComplete);
    services::Get<Adverts>().Show(Adverts::Format::Rewarded, currentRewardPlacement);
}

void AdsManager::ShowMutlipleRewardAd(const std::string& placement, int count,
                                      std::function<void(bool, int)> onComplete)
{
    SetUserId();
    currentRewardPlacement = placement == TOURNAMENT_ENTRY ? OnThisMachine(placement) : placement;
    // The number already watched is not reset here. If a chain of three broke off after one
    // advert, the next call goes on with the second of three.
    targetMultiRewardCount = count;
    currentMultiRewardCallback = std::move(onComplete);
    ShowChainStep("ShowMutlipleRewardAd");
}

void AdsManager::ShowChainStep(std::string_view caller)
{
    Tarnel::Log(fmt::format("AdsManager|{}: Showing ad {} of {} for {} placement", caller, currentMultiRewardCount + 1,
                            targetMultiRewardCount, currentRewardPlacement));
    // Set again for every advert of the chain, because FinishRewardAd empties it each time.
    currentRewardCallback = [this](bool success) { OnMultiRewardAdFinished(success); };
    services::Get<Adverts>().Show(Adverts::Format::Rewarded, currentRewardPlacement);
}

void AdsManager::OnMultiRewardAdFinished(bool success)
{
    Tarnel::Log(fmt::format("AdsManager|OnMultiRewardAdFinished: success {} for {} of {}", success ? "True" : "False",
                            currentMultiRewardCount + 1, targetMultiRewardCount));
    // The count rises only on success. With a target of 3, the first two successes give 1 and 2
    // and go on; the third gives 3 and falls through to the end.
    if (success && ++currentMultiRewardCount < targetMultiRewardCount) {
        return LoadingIndicatorOverlay::Instance()->OpenWithAction([this]() -> Routine {
            co_await Wait(PAUSE_IN_CHAIN);
            ShowChainStep("MultiRewardAdStep");
        });
    }

    // A finished chain reports its full count and leaves zero for the next. A broken one reports
    // what was watched so far and keeps it, until it is continued or ForgetChain is called.
    const int watched = success ? std::exchange(currentMultiRewardCount, 0) : currentMultiRewardCount;
    // Taken out before the call, so that `onComplete` can start another chain without its new
    // callback being wiped. An empty callback also tells the Hidden event that no further advert
    // follows.
    if (const auto onComplete = std::exchange(currentMultiRewardCallback, nullptr))
        onComplete(success, watched);
}

void AdsManager::ValidateRewardedAdWatch(std::string placement, std::function<void(const engine::Json&)> onComplete)
{
    // The placement becomes one segment of the request's path, hence the encoding.
    LoadingIndicatorOverlay::Instance()->OpenWithAction(PollForConfirmation(
        fmt::format("rewardedvideo/{}/{}", Api::PlayerId(), engine::Strings::PercentEncode(placement)),
        std::move(onComplete)));
}

void AdsManager::FinishRewardAd(bool earned)
{
    // An advert can report RewardReceived and later Hidden. The first takes the callback out, so
    // the `false` from Hidden then finds nothing to call and cannot undo the reward.
    if (const auto onComplete = std::exchange(currentRewardCallback, nullptr))
        onComplete(earned);
}

void AdsManager::OnRewardedEvent(const services::AdEvent& event)
{
    EventManager* events = EventManager::Instance();
    const std::string& unit = services::Config().rewardedAdUnitId;
    // A copy, because the callback run by FinishRewardAd may start another advert and change the
    // member before the event is recorded.
    const std::string placement = currentRewardPlacement;
    const auto reloadLater = [this] { Invoke(RELOAD_DELAY, [this] { LoadRewardedAd(); }); };

    switch (event.kind) {
        using enum services::AdEvent::Kind;
    case Loaded:
        return events->Record_Ad_LoadRewardedVideo(unit, placement);
    case LoadFailed:
        reloadLater();
        return events->Record_Ad_FailedToLoadRewardedVideo(unit, placement, event.errorCode);
    case DisplayFailed:
        m_rewardedDisplaying = false;
        FinishRewardAd(false);
        reloadLater();
        return events->Record_Ad_FailedToDisplayRewardedVideo(unit, placement, event.errorCode);
    case Displayed:
        m_rewardedDisplaying = true;
        PauseGame(true);
        return events->Record_Ad_DisplayRewardedVideo(unit, placement);
    case Clicked:
        return events->Record_Ad_ClickRewardedVideo(unit, placement);
    case Hidden:
        // The flag and the pause are lifted before the callback, so that a prompt about an
        // unfinished advert opens in a running game.
        m_rewardedDisplaying = false;
        PauseGame(false);
        FinishRewardAd(false);
        // A chain that is still going needs its next advert after a pause of 3 seconds, so loading
        // cannot wait for the usual delay.
        currentMultiRewardCallback ? LoadRewardedAd() : reloadLater();
        return events->Record_Ad_DismissRewardedVideo(unit, placement);
    case RewardReceived:
        // The flag and the pause stay as they are: the advert may still cover the game, and Hidden
        // clears them.
        FinishRewardAd(true);
        return events->Record_Ad_ReceiveRewardedVideoReward(unit, placement, event.rewardAmount, event.rewardLabel);
    }
}

} // namespace game
