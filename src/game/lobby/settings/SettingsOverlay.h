#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// The device's switches, the player's name and sign-in, and the ways to the help desk.
class SettingsOverlay final : public BaseGameBundleOverlay<SettingsOverlay> {
public:
    void Open() override;
    void OnClickClose();
    /// Applies the stored switches at the start of the game. It needs no screen.
    static void LoadCurrentSettings();

    void ToggleBackgroundSounds(bool on) const;
    void ToggleSoundEffects(bool on) const;
    void ToggleNotifications(bool on) const;
    void ToggleVibrate(bool on) const;

    /// Signs out of that provider, or in with it. Any other word than "Facebook", "Google" or "Apple" means a guest.
    void OnLoginLogout(const std::string& method);
    void EditNameButton() const;
    void DoneEditName() const;
    void OnClickAvatar() const;
    void UpdateAvatar(const std::string& url) const;

    void OnClickHelp() const;
    void OnClickFeedback() const;
    void OnClickTermsAndPrivacy() const;
    void OnClickCredits() const;
    void OnClickLanguage() const;
    void OpenLanguages() const;
    void UpdateLanguage(std::string_view p_language) const;
    static void SendEmail(std::string_view recipient, std::string_view subject, std::string_view body);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LayOutSignIn() const;

    engine::Button soundEffectsToggle = Child("soundEffectsToggle");
    engine::Button notificationsToggle = Child("notificationsToggle");
    engine::Button musicToggle = Child("musicToggle");
    engine::Button vibrateToggle = Child("vibrateToggle");
    engine::Button FacebookLoginButton = Child("FacebookLoginButton");
    engine::Button GoogleLoginButton = Child("GoogleLoginButton");
    engine::Button AppleLoginButton = Child("AppleLoginButton");
    engine::Text userId = Child("userId");
    engine::Text playerName = Child("playerName");
    engine::Text version = Child("version");
    engine::Text language = Child("language");
    engine::Image Avatar = Child("Avatar");
    engine::InputField m_inputField = Child("m_inputField");
    std::optional<std::string> m_shownAvatar;
};

} // namespace game
