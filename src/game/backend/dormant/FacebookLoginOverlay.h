#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// Invites the player to log in with Facebook, unless the device is banned.
class FacebookLoginOverlay final : public BaseGameBundleOverlay<FacebookLoginOverlay> {
public:
    /// Shows only while Facebook is not logged in.
    void Open() override;
    /// Goes on to the tutorial, for a beginner, and to the side menu.
    void Close() override;
    void OnClickAccept();
    void OnClickDecline();
    static void StartLobby();
    void AlignCasinoHost() {}

private:
    void Awake() override;

    int FBCount = 0;
    engine::Button fbbtn = Child("fbbtn").OnClick(this, &FacebookLoginOverlay::OnClickAccept);
    engine::Button guestbtn = Child("guestbtn").OnClick(this, &FacebookLoginOverlay::OnClickDecline);
};

} // namespace game
