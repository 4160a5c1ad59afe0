#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// Asks for a store rating, once on each installation.
class RateOverlay final : public BaseOverlay<RateOverlay> {
public:
    /// When it has been shown before, it only clears the machine's pause flag.
    void Open() override;
    void Close() override;
    static void ResumeSlots();
    void onRateGame();
    void SendFeedback();

    bool rated = false;
    /// Whether it is to open at the end of this spin's result.
    bool shouldOpen = false;

private:
    void Awake() override;

    engine::Text m_messageText = Child("m_messageText");
    bool rateShow = false;
};

} // namespace game
