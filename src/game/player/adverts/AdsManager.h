#pragma once

#include "game/backend/api/Api.h"
#include "game/framework/objects/Managers.h"

namespace services {
struct AdEvent;
}

namespace game {

/// The words of one offer of a rewarded advert. Screens differ in them, down to the full stop.
struct RewardedOffer {
    std::string placement;
    std::string noVideos = "There are no videos available at the moment. Please try again later.";
    std::string unfinished = "You failed to finish the ad to claim the reward.";
    /// The prompt for a watch that the server does not confirm.
    std::string pendingTitle;
    std::string pendingMessage;
    /// Runs after the prompt of any of the three failures has opened.
    Action onFailed;
    /// Runs before `onFailed` when the advert was watched but the server did not confirm it.
    Action onPending;
};

/// Shows adverts: interstitials as far as the pacing rules allow, and rewarded ones when the player asks.
class AdsManager final : public SingletonBehaviour<AdsManager> {
public:
    static constexpr const char* LOBBY_DOUBLE = "LOBBY_COINS_DOUBLE";
    static constexpr const char* LOBBY_SPEEDUP = "LOBBY_COINS_SPEED_UP";
    static constexpr const char* SHOP_COINS = "SHOP_COINS";
    static constexpr const char* BIGWIN_DOUBLE = "BIG_WIN_DOUBLE";
    static constexpr const char* LEVELUP_DOUBLE = "LEVEL_UP_DOUBLE";
    static constexpr const char* TOURNAMENT_ENTRY = "TOURNAMENT_ENTRY";
    static constexpr const char* MYSTERY_GIFT = "mysterygift";
    static constexpr const char* SLOT_ENTERING = "SLOT_ENTERING";
    static constexpr const char* SLOT_LEAVING = "SLOT_LEAVING";
    static constexpr const char* SLOT_SPIN = "SLOT_SPIN";

    void Init();
    void DelayedInit(Seconds delay);
    void SetUserId();

    /// The whole road of a reward that the server grants: is an advert ready, show it, have the watch confirmed, and
    /// a prompt wherever that fails. Guard the callbacks.
    template <class Model = AWSResponseModels::LobbyCoinsDoubleResponseModel>
    void WatchForReward(RewardedOffer offer, std::type_identity_t<std::function<void(const Model&)>> onRewarded)
    {
        WatchAndConfirm(std::move(offer), [onRewarded = std::move(onRewarded)](const engine::Json& confirmation) {
            const Api::Reply<Model> reply(confirmation);
            if (reply)
                onRewarded(*reply);
            return static_cast<bool>(reply);
        });
    }
    /// The same road for a reward that the server knows nothing of.
    void Watch(RewardedOffer offer, Action onWatched);

    bool RewardedAdReady() const;
    void LoadRewardedAd();
    /// `onComplete` is told once whether the reward was earned.
    void ShowRewardAd(const std::string& placement, std::function<void(bool)> onComplete);
    /// A chain of `count` adverts. One that broke off is continued by the next.
    void ShowMutlipleRewardAd(const std::string& placement, int count,
                              std::function<void(bool success, int watched)> onComplete);
    /// Makes the next chain count from zero, once the adverts of one that broke off have been spent.
    void ForgetChain() { currentMultiRewardCount = 0; }
    /// Asks the server, up to five times, to confirm a watch. `onComplete` gets the last reply.
    void ValidateRewardedAdWatch(std::string placement, std::function<void(const engine::Json&)> onComplete);

    /// Whether an advert was started. `showOverride` takes the place of the count of spins.
    bool ShowInterstitialAdWithConstraints(const std::string& placement, std::optional<bool> showOverride = {});
    bool CanShowInterstitial(const std::string& placement = {}) const;
    void ShowInterstitialAd(const std::string& placement);
    void LoadInterstitial();
    bool InterstitialDisplaying() const { return m_interstitialDisplaying; }
    /// Whether an advert of either kind covers the game, also one that a scene loaded since has not closed.
    bool AdvertDisplaying() const { return m_interstitialDisplaying || m_rewardedDisplaying; }

    /// Keeps interstitials away, on game time. A longer pause that is running stays.
    void StartCooldownTimer(Seconds seconds);
    void StartFirstSlotCooldownTimer();

    /// Stops game time and silences the game, or lets both go on.
    static void PauseGame(bool paused);

private:
    static constexpr Seconds RELOAD_DELAY = 3s;

    static std::string OnThisMachine(const std::string& placement);
    void WatchAndConfirm(RewardedOffer offer, std::function<bool(const engine::Json&)> accept);
    void RegisterAdverts();
    void OnInterstitialEvent(const services::AdEvent& event);
    void OnRewardedEvent(const services::AdEvent& event);
    void FinishRewardAd(bool earned);
    void ShowChainStep(std::string_view caller);
    void OnMultiRewardAdFinished(bool success);
    static bool InterstitialsAllowed();

    bool m_started = false;
    std::string setPlayerId;
    std::string currentInterstitialPlacement;
    std::string currentRewardPlacement;
    std::function<void(bool)> currentRewardCallback;
    int currentMultiRewardCount = 0;
    int targetMultiRewardCount = 0;
    std::function<void(bool, int)> currentMultiRewardCallback;
    bool m_interstitialDisplaying = false;
    bool m_rewardedDisplaying = false;
    int numSpins = 0;
    engine::UtcTime currentCooldownWillEnd;
    engine::RoutineHandle currentCooldown;
};

} // namespace game
