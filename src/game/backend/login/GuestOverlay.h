#pragma once

#include "game/framework/screens/BaseOverlay.h"
#include "game/slots/machine/Theme.h"

namespace game {

/// Asks a guest to sign in, in front of a feature that needs an account.
class GuestOverlay final : public BaseGameBundleOverlay<GuestOverlay> {
public:
    void Open() override;
    /// With that machine's Stellon beside the question.
    void OpenWithTheme(Theme theme);
    void OnClickLogin(const std::string& method);

private:
    void Awake() override;
    engine::Button LoginButton(const char* name, const char* method)
    {
        return Child(name).OnClick(this, [this, method] { OnClickLogin(method); });
    }

    engine::Text loginPromptText = Child("loginPromptText");
    engine::Text loginRewardText = Child("loginRewardText");
    engine::Button facebookLoginButton = LoginButton("facebookLoginButton", "Facebook");
    engine::Button googleLoginButton = LoginButton("googleLoginButton", "Google");
    engine::Button appleLoginButton = LoginButton("appleLoginButton", "Apple");
    engine::Image themeImage = Child("themeImage");
};

} // namespace game
