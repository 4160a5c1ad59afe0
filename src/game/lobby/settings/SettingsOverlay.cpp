/*
 * Runs the settings screen: the switches, the player's name and picture, sign-in, language and
 * help. Awake wires the buttons, Start fills in the player's values and connects the switches, and
 * Open lays out the sign-in buttons each time. PlayerDataManager holds the settings; the music,
 * sound and notification handlers write to it and record the change as an analytics event. Update
 * watches the avatar there, as it can change while this screen is open.
 */
#include "game/lobby/settings/SettingsOverlay.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/analytics/SwrveManager.h"
#include "game/analytics/events/EventManager.h"
#include "game/analytics/support/ZendeskManager.h"
#include "game/backend/login/AppleSignInManager.h"
#include "game/backend/login/CasinoServer.h"
#include "game/backend/login/FacebookMngr.h"
#include "game/backend/login/GoogleSignInManager.h"
#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/framework/dialogs/LanguageOverlay.h"
#include "game/framework/startup/LoadingOverlay.h"
#include "game/lobby/LobbySupport.h"
#include "game/lobby/topbar/SideMenuOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/social/avatars/AvatarOverlay.h"

namespace game {

namespace {

constexpr int LONGEST_NAME = 14;

void RecordSwitch(const std::string& option, bool on)
{
    EventManager::Instance()->Record_Player_ChangeSettings(option, on ? "True" : "False");
}

} // namespace

void SettingsOverlay::Awake()
{
    Child("m_btnClose").OnClick(this, &SettingsOverlay::OnClickClose);
    Child("avatarButton").OnClick(this, &SettingsOverlay::OnClickAvatar);
    Child("helpButton").OnClick(this, &SettingsOverlay::OnClickHelp);
    Child("feedbackButton").OnClick(this, &SettingsOverlay::OnClickFeedback);
    Child("termsButton").OnClick(this, &SettingsOverlay::OnClickTermsAndPrivacy);
    // One button both starts and ends an edit: whether the input field is active tells which of
    // the two a tap means.
    Child("editNameButton").OnClick(this, [this] { m_inputField.IsActiveSelf() ? DoneEditName() : EditNameButton(); });
    m_inputField.On("accepted", this, [this] { DoneEditName(); });
    language.OnClick(this, [this] {
        OnClickLanguage();
        OpenLanguages();
    });
    FacebookLoginButton.OnClick(this, [this] { OnLoginLogout("Facebook"); });
    GoogleLoginButton.OnClick(this, [this] { OnLoginLogout("Google"); });
    AppleLoginButton.OnClick(this, [this] { OnLoginLogout("Apple"); });
}

void SettingsOverlay::Open()
{
    // Done at each opening and not once in Awake, because the stored sign-in level can change
    // between two openings.
    LayOutSignIn();
    Overlay::Open();
}

void SettingsOverlay::LayOutSignIn() const
{
    const std::string level = engine::Preferences::GetString("PreviousAuthLevel", "Guest");
    // Any stored word other than the three providers counts as a guest, as does a missing one,
    // through the default above.
    const bool isGuest = level != "Facebook" && level != "Google" && level != "Apple";
    const bool showLogoutButton = SwrveManager::IsEnabled("settings_show_logout_button_{0}{1}", true);
    for (const auto& [provider, button] :
         {std::pair{"Facebook", FacebookLoginButton}, {"Google", GoogleLoginButton}, {"Apple", AppleLoginButton}}) {
        // A guest sees each provider that is on offer, while a signed-in player sees just the one
        // in use. With "Google" stored, the Google button alone shows.
        button.SetActive(isGuest ? CasinoServer::IsSignInOffered(provider) : level == provider);
        // With the logout option off, a signed-in player's button stays visible but can't be
        // pressed, and serves as a label such as "Signed In with Google".
        button.SetInteractable(isGuest || showLogoutButton);
        button.SetText(fmt::format("{} {}",
                                   isGuest            ? "Sign in With"
                                   : showLogoutButton ? "Sign Out of"
                                                      : "Signed In with",
                                   provider));
    }
}

void SettingsOverlay::Start()
{
    const PlayerDataManager* player = PlayerDataManager::Instance();
    version.SetText("Version: " + engine::Device::AppVersion());
    playerName.SetText(player->PlayerName().empty() ? "Guest" : player->PlayerName());
    userId.SetText(player->PlayerId());
    UpdateLanguage(engine::Localization::CurrentLanguage());

    // Puts a switch in its starting state, then on each tap flips it and gives the new state to
    // the handler. The inner lambda copies toggle and handler, because the parameters of connect
    // no longer exist when a tap comes.
    const auto connect = [this](const engine::Button& toggle, bool on, void (SettingsOverlay::*handler)(bool) const) {
        toggle.SetSelected(on);
        toggle.OnClick(this, [this, toggle, handler] {
            toggle.SetSelected(!toggle.IsSelected());
            (this->*handler)(toggle.IsSelected());
        });
    };
    connect(notificationsToggle, player->isNotificationEnable(), &SettingsOverlay::ToggleNotifications);
    connect(soundEffectsToggle, player->isSFXEnable(), &SettingsOverlay::ToggleSoundEffects);
    connect(musicToggle, player->IsMusicEnable(), &SettingsOverlay::ToggleBackgroundSounds);
    connect(vibrateToggle, true, &SettingsOverlay::ToggleVibrate);
}

void SettingsOverlay::Update()
{
    // The avatar picker opens over this screen.
    const std::string& avatar = PlayerDataManager::Instance()->Avatar();
    // m_shownAvatar starts without a value, which differs from any string, so the first update
    // loads a picture even for an empty address. After that, only a changed address does.
    if (m_shownAvatar != avatar)
        UpdateAvatar(m_shownAvatar.emplace(avatar));
}

void SettingsOverlay::OnClickClose()
{
    Lobby::PlayTap();
    Close();
}

void SettingsOverlay::LoadCurrentSettings()
{
    PlayerDataManager* player = PlayerDataManager::Instance();
    player->EnableNotification(player->isNotificationEnable());
    player->EnableSFX(player->isSFXEnable());
    player->EnableMusic(player->IsMusicEnable());
    // Turning the music off takes two steps, here as in ToggleBackgroundSounds: the setting, and a
    // stop to what is playing.
    if (!player->IsMusicEnable())
        AudioManager::Instance()->StopMusic();
}

// Switching on also picks the track for the place the player is in: the theme's own in a slot
// machine, the design home's there, and the default lobby music in the other modes.
void SettingsOverlay::ToggleBackgroundSounds(bool on) const
{
    Lobby::PlayTap();
    PlayerDataManager::Instance()->EnableMusic(on);
    AudioManager* audio = AudioManager::Instance();
    if (!on)
        audio->StopMusic();
    else if (Profile::GetGameMode() == GameMode::Slots)
        audio->PlayMusic(UnpackedThemeStorage::Instance()->bgm);
    else if (Profile::GetGameMode() == GameMode::DesignHome)
        audio->PlayMusic("bgm_designhome");
    else
        audio->PlayDefaultLobbyMusic();
    RecordSwitch("Background Music", on);
}

void SettingsOverlay::ToggleSoundEffects(bool on) const
{
    // The tap falls on the side of the switch on which it can be heard.
    Lobby::PlayTap(on);
    PlayerDataManager::Instance()->EnableSFX(on);
    Lobby::PlayTap(!on);
    RecordSwitch("Sound Effects", on);
}

void SettingsOverlay::ToggleNotifications(bool on) const
{
    Lobby::PlayTap();
    PlayerDataManager::Instance()->EnableNotification(on);
    RecordSwitch("Notifcations", on);
}

void SettingsOverlay::ToggleVibrate(bool on) const
{
    RecordSwitch("Vibration", on);
}

void SettingsOverlay::OnLoginLogout(const std::string& method)
{
    Lobby::PlayTap();
    // The loading screen starts first; then this screen and the side menu close and the player
    // returns to the main lobby, all before the sign-in or sign-out begins.
    LoadingOverlay::Instance()->Play(true, GameMode::Standby);
    Close();
    Lobby::CloseIfOpen<SideMenuOverlay>();
    TopBarHUD::Instance()->ReturnToMainLobby(true);

    // The method alone does not say which way to go; the provider's own state does. "Google" signs
    // out when Google is logged in, and signs in when it is not, even if another provider is
    // logged in.
    const bool isSignedIn = (method == "Facebook" && FacebookMngr::IsLoggedIn()) ||
                            (method == "Google" && GoogleSignInManager::Instance()->IsLoggedIn()) ||
                            (method == "Apple" && AppleSignInManager::Instance()->IsLoggedIn());
    if (isSignedIn)
        CasinoServer::Instance()->Logout(method);
    else
        CasinoServer::Instance()->Login(method);
}

void SettingsOverlay::EditNameButton() const
{
    // The length limit is left to the field, as DoneEditName does not measure the text.
    m_inputField.Set("maximumLength", LONGEST_NAME);
    // The field starts empty, so finishing without typing leaves the name as it was, through the
    // check for an empty name in DoneEditName.
    m_inputField.SetText("");
    m_inputField.SetActive(true);
    playerName.SetActive(false);
}

void SettingsOverlay::DoneEditName() const
{
    // Comes before the early return below, so that an unchanged name ends the edit too. Hiding the
    // field also makes the next tap on the edit button start a new edit.
    m_inputField.SetActive(false);
    playerName.SetActive(true);
    // Spaces around a name would only push it off its centre, and a name of spaces alone would leave no name.
    const std::string name = engine::Strings::Trim(m_inputField.GetText());
    // Compared after trimming: with "Ann" on screen, typing " Ann " gives "Ann" and nothing is
    // saved.
    if (name.empty() || name == playerName.GetText())
        return;
    PlayerDataManager::Instance()->SetPlayerName(name);
    playerName.SetText(name);
    SideMenuOverlay::Instance()->Open();
    if (FacebookMngr::IsLoggedIn())
        engine::Preferences::SetString("ChangedName", name);
}

void SettingsOverlay::OnClickAvatar() const
{
    TopBarHUD::Instance()->OnClickAvatar();
}

void SettingsOverlay::UpdateAvatar(const std::string& url) const
{
    // The built-in picture is passed only when there is no address; otherwise the sprite passed is
    // an empty one.
    Tools::FetchPicture(Avatar, url, url.empty() ? engine::Sprite::Named("Sprites/cute01") : engine::Sprite());
}

void SettingsOverlay::OnClickHelp() const
{
    Lobby::PlayTap();
    ZendeskManager::Instance()->OnClickHelp();
    EventManager::Instance()->Record_Player_OpenHelp();
}

void SettingsOverlay::OnClickFeedback() const
{
    Lobby::PlayTap();
    ZendeskManager::Instance()->OnClickFeedback();
    EventManager::Instance()->Record_Player_SendFeedback();
}

void SettingsOverlay::OnClickTermsAndPrivacy() const
{
    Lobby::PlayTap();
    ZendeskManager::Instance()->OnClickTermsAndPrivacy();
    EventManager::Instance()->Record_Player_OpenLegal();
}

void SettingsOverlay::OnClickCredits() const
{
    Lobby::PlayTap();
    EventManager::Instance()->Record_Player_ChangeSettings("Credits", "None");
}

// Only records the tap. The click handler in Awake calls OpenLanguages next to show the list.
void SettingsOverlay::OnClickLanguage() const
{
    Lobby::PlayTap();
    EventManager::Instance()->Record_Player_ChangeSettings("Language", "None");
}

void SettingsOverlay::OpenLanguages() const
{
    LanguageOverlay::Instance()->Open();
}

void SettingsOverlay::UpdateLanguage(std::string_view p_language) const
{
    language.SetText(engine::Strings::ToUpper(p_language));
}

// Subject and body are percent-encoded, since a raw "&" in the subject would end it early and
// begin another field of the link. The recipient goes in as it is given.
void SettingsOverlay::SendEmail(std::string_view recipient, std::string_view subject, std::string_view body)
{
    using engine::Strings::PercentEncode;
    engine::Device::OpenUrl(
        fmt::format("mailto:{}?subject={}&body={}", recipient, PercentEncode(subject), PercentEncode(body)));
}

} // namespace game
