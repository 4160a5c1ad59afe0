#include "game/backend/tarnel/TarnelCurrentUser.h"

#include "game/backend/tarnel/Tarnel.h"

namespace game::inline TarnelClient {

void TarnelCurrentUser::Logout()
{
    m_isLoggedIn = false;
    m_fields.clear();
    m_settings.clear();
}

void TarnelCurrentUser::AddSettings(const Values& dict)
{
    for (const auto& [key, value] : dict)
        m_settings[key] = value;
}

void TarnelCurrentUser::SaveSetting(const std::string& key, const engine::Json& value)
{
    if (!m_isLoggedIn)
        return;
    m_settings[key] = value;
    Tarnel::UserSetting.Save(key, value, SaveSettingsCallback);
}

void TarnelCurrentUser::SaveSettings() const
{
    if (m_isLoggedIn && !m_settings.empty())
        Tarnel::UserSetting.Save(TarnelForm(m_settings.begin(), m_settings.end()), "", SaveSettingsCallback);
}

void TarnelCurrentUser::SaveSettingsCallback(const TarnelCallbackReturn& ret)
{
    Tarnel::Log(ret.GetCallbackType() != CallbackType::SUCCESS ? "TarnelCurrentUser::SaveSettingsCallback - FAILED"
                : ret.HasError() ? "TarnelCurrentUser::SaveSettingsCallback - SUCCESS but with error"
                                 : "TarnelCurrentUser::SaveSettingsCallback - SUCCESS");
}

engine::Json& TarnelObject::operator[](const std::string& column)
{
    const auto entry = std::ranges::find(m_columns, column, &TarnelForm::value_type::first);
    return (entry != m_columns.end() ? *entry : m_columns.emplace_back(column, nullptr)).second;
}

void TarnelObject::Save() const
{
    Tarnel::Log("TarnelObject - Save row: " + m_controllerUrl);
    Tarnel::SaveRow(m_controllerUrl, m_columns, std::bind_front(&TarnelObject::SaveCallback, *this));
}

void TarnelObject::SaveForUser() const
{
    Tarnel::Log("TarnelObject - Save user row: " + m_controllerUrl);
    Tarnel::SaveUserRow(m_controllerUrl, m_columns, std::bind_front(&TarnelObject::SaveCallback, *this));
}

void TarnelObject::SaveCallback(const TarnelCallbackReturn& ret) const
{
    if (ret.GetCallbackType() != CallbackType::SUCCESS)
        return Tarnel::Log("TarnelObject - SaveCallback - Failure");
    std::string line = "TarnelObject - SaveCallback - SUCCESS: Saved '" + m_controllerUrl + "': ";
    for (const auto& [key, value] : m_columns)
        line += fmt::format("{}={};", key, TarnelText(value));
    Tarnel::Log(line);
}

} // namespace game::inline TarnelClient
