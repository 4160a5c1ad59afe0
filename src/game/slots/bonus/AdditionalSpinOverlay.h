#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// Announces the free spins that the scatters have won, and then lets the machine go on.
class AdditionalSpinOverlay final : public BaseGameBundleOverlay<AdditionalSpinOverlay> {
public:
    void Open() override;
    void Init();
    void OnAnimationEnded();
    int SpinTimes() const { return m_spinTimes; }

private:
    void FadeIn() override { ShowAtOnce(); }

    engine::Text m_countText = Child("m_countText");
    int m_spinTimes = 0;
};

} // namespace game
