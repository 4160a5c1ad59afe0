#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// The network error. It freezes game time until its button is pressed, and can reload the main scene.
class NoInternetOverlay final : public BaseOverlay<NoInternetOverlay> {
public:
    /// An empty text takes its default. With `shouldReport`, the last three are recorded as a network-error event.
    void Open(std::string_view title, std::string_view message, std::string_view action, Action callback = {},
              bool shouldReload = true, bool shouldReport = true, const std::string& reportPlacement = "Generic",
              const std::string& reportMessage = "N/A", const std::string& reportErrorCode = "N/A");
    void Open() override { Open("", "", ""); }
    void OnClickOkay();

private:
    engine::Text m_txtTitle = Child("m_txtTitle");
    engine::Text m_txtMessage = Child("m_txtMessage");
    engine::Button m_btnOkay = Child("m_btnOkay").OnClick(this, &NoInternetOverlay::OnClickOkay);
    Action m_callback;
    bool m_shouldReload = true;
};

} // namespace game
