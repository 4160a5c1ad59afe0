#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// Announces an interstitial advert, so that a finger on its way to the spin button does not land on one.
class InterstitialBumpOverlay final : public BaseOverlay<InterstitialBumpOverlay> {
public:
    using BaseOverlay::Open;

    static Seconds GetDuration();
    static bool ShouldOpen() { return GetDuration() > 0s; }

    void Open(Action bumpCompleteCallback);
    void Close() override;

private:
    Routine Bump(Seconds duration, Action completeCallback);

    engine::Node bumpGroup = Child("bumpGroup");
};

} // namespace game
