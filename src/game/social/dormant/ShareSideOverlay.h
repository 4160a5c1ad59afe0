#pragma once

#include "game/framework/screens/BaseOverlay.h"
#include "game/social/dormant/FBSharing.h"

namespace game {

/// A panel that slides in for a few seconds and offers to share a win on Facebook.
class ShareSideOverlay final : public BaseGameBundleOverlay<ShareSideOverlay> {
public:
    using BaseGameBundleOverlay::Open;
    /// Stays hidden unless the player is logged in with Facebook.
    void Open(ShareType p_type);
    void UpdateAvatar() const;
    void OpenPanel();
    void ClosePanel() { MovePanel(false); }
    void OnTapShareButton();

private:
    void MovePanel(bool open);

    engine::Node m_panel = Child("m_panel");
    engine::Image m_avatarImage = Child("m_avatarImage");
    engine::Text m_titleText = Child("m_titleText");
    engine::Text m_messageText = Child("m_messageText");
    engine::Button m_btnShare = Child("m_btnShare").OnClick(this, &ShareSideOverlay::OnTapShareButton);
    FBSharing m_shareData;
    /// Once the panel has been used or has closed.
    bool isShared = true;
};

} // namespace game
