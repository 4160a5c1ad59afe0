#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// A loading curtain that comes without a fade.
class GenericLoadingOverlay final : public BaseOverlay<GenericLoadingOverlay> {
public:
    void Open() override
    {
        BaseOverlay::Open();
        Root().Play("LoadingLoop");
    }

    /// A slower way out than `Close`.
    void FadeOutSlowly() { StartRoutine(FadeOutRoutine(0.5s)); }

private:
    void FadeIn() override { StartRoutine(FadeInRoutine(0s)); }
};

} // namespace game
