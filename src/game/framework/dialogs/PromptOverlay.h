#pragma once

#include "engine/platform/Localization.h"
#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// The one-button message prompt.
class PromptOverlay final : public BaseOverlay<PromptOverlay> {
public:
    using BaseOverlay::Open;
    /// Title and message are translated when a term exists; one that is not given keeps the template's text. With a
    /// delay, the button presses itself.
    void Open(std::optional<std::string_view> p_strTitle, std::optional<std::string_view> p_strMessage,
              Action p_callback = {}, Seconds p_closeDelay = {});
    /// Fills the places of the message that the next `Open` translates.
    void UpdateMessageParams(std::string p_param = {}, std::string p_param2 = {});
    void OnClickOkay();

private:
    engine::Text m_txtTitle = Child("m_txtTitle");
    engine::Text m_txtMessage = Child("m_txtMessage");
    engine::Button m_btnOkay = Child("m_btnOkay").OnClick(this, &PromptOverlay::OnClickOkay);
    engine::Localization::Parameters paramsManager;
    Action m_callback;
};

} // namespace game
