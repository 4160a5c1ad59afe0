#include "services/local/messages/InAppMessageSheet.h"

#include "engine/platform/Device.h"

namespace services::local {

InAppMessageSheet::InAppMessageSheet(const InAppMessage& message, const Messaging::Settings& settings)
    : m_settings(settings)
{
    engine::Text(Child("m_txtTitle")).SetText(message.title);
    engine::Text(Child("m_txtMessage")).SetText(message.text);
    Child("m_btnClose").OnClick(this, [this] { Dismiss({}); });
    for (const InAppMessage::Button& each : message.buttons) {
        const engine::Button button = engine::Template::Named("InAppMessageButton").Instantiate(Child("m_buttons"));
        button.SetText(each.text);
        button.OnClick(this, [this, action = each.action] { Dismiss(action); });
    }
    if (m_settings.messageListener)
        m_settings.messageListener->OnShow(m_format);
    Root().Set("scrimOpacity", m_format.backgroundOpacity);
}

void InAppMessageSheet::Update()
{
    if (engine::Input::BackPressed(Root()))
        return Dismiss({});
    if (m_settings.messageListener)
        m_settings.messageListener->OnShowing(m_format);
}

void InAppMessageSheet::Dismiss(const std::string& action)
{
    Root().Destroy();
    if (m_settings.messageListener)
        m_settings.messageListener->OnDismiss(m_format);
    if (m_settings.buttonListener && !action.empty())
        m_settings.buttonListener->OnAction(action);
}

} // namespace services::local
