#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// The panel that sums up a bonus game. It goes at a tap, or by itself.
class ResultOverlay final : public BaseGameBundleOverlay<ResultOverlay> {
public:
    using BaseGameBundleOverlay::Open;
    /// The message may hold markup. At speed 1 the panel stays for a second.
    void Open(std::string_view p_title, std::string_view p_message, double p_speed);

private:
    void Awake() override
    {
        Root().On("backdropClicked", this, [this] { Close(); });
    }
    void FadeIn() override { ShowAtOnce(); }
    void FadeOut() override { OnClose(); }

    engine::Text m_titleText = Child("m_titleText");
    engine::Text m_messageText = Child("m_messageText");
};

} // namespace game
