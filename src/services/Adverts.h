#pragma once

#include "engine/core/Event.h"

namespace services {

struct AdEvent {
    enum class Kind { Loaded, LoadFailed, DisplayFailed, Displayed, Clicked, Hidden, RewardReceived };
    Kind kind = Kind::Loaded;
    int errorCode = 0;
    std::string rewardLabel;
    int rewardAmount = 0;
};

/// The advert mediation service. Its events are raised on the main thread, never from inside one of these calls.
class Adverts {
public:
    enum class Format { Interstitial, Rewarded };

    virtual ~Adverts() = default;
    virtual void Initialize(const std::string& sdkKey) = 0;
    /// Under this id the service reports finished watches to the game's server.
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Load(Format format, const std::string& adUnitId) = 0;
    virtual bool IsReady(Format format) const = 0;
    virtual void Show(Format format, const std::string& placement) = 0;

    engine::Event<> Initialized;
    engine::Event<const AdEvent&> InterstitialEvents;
    engine::Event<const AdEvent&> RewardedEvents;
};

} // namespace services
