#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// Shows the photo of a room before it is shared.
class ShareRoomOverlay final : public BaseOverlay<ShareRoomOverlay> {
public:
    using BaseOverlay::Open;
    /// With a delay, the share button presses itself.
    void Open(const engine::Sprite& room, Action callback, Seconds closeDelay = {});
    void OnClickOkay();
    void Close() override;

private:
    engine::Image roomPreview = Child("roomPreview");
    engine::Button m_btnOkay = Child("m_btnOkay").OnClick(this, &ShareRoomOverlay::OnClickOkay);
    engine::Button m_btnClose = Child("m_btnClose").OnClick(this, &ShareRoomOverlay::Close);
    Action m_callback;
};

} // namespace game
