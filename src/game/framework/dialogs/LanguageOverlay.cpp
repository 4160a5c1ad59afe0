/*
 * Hands the label of the tapped language button to the settings screen and closes the picker.
 */
#include "game/framework/dialogs/LanguageOverlay.h"

#include "game/lobby/settings/SettingsOverlay.h"

namespace game {

void LanguageOverlay::Awake()
{
    Child("m_btnClose").OnClick(this, &LanguageOverlay::Close);
    for (const engine::Node& button : Children("m_btnLanguage"))
        button.OnClick(this, [this, button] { UpdateCurrentLanguage(button.GetText("text")); });
}

void LanguageOverlay::UpdateCurrentLanguage(const std::string& p_language)
{
    // The settings screen may not exist; the picker then only closes.
    if (const SettingsOverlay* settings = SettingsOverlay::Exist())
        settings->UpdateLanguage(p_language);
    Close();
}

} // namespace game
