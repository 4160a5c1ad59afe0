#pragma once

#include "game/backend/tarnel/HttpRequest.h"

namespace game::inline TarnelClient {

enum class TarnelCurrentUserType { NONE, FACEBOOK, GUEST, TOTAL };

/// The signed-in Tarnel user, with its cached fields and settings.
class TarnelCurrentUser {
public:
    using Values = std::map<std::string, engine::Json>;

    explicit TarnelCurrentUser(TarnelCurrentUserType type) : m_currentUserType(type) {}

    bool IsLoggedIn() const { return m_isLoggedIn; }
    void Login() { m_isLoggedIn = true; }
    /// Empties both caches.
    void Logout();
    TarnelCurrentUserType GetUserType() const { return m_currentUserType; }
    const std::string& GetToken() const { return m_token; }
    void SetToken(std::string token) { m_token = std::move(token); }

    /// These two only add: a key that is there keeps its value.
    void SetField(const std::string& key, engine::Json value) { m_fields.emplace(key, std::move(value)); }
    void SetSetting(const std::string& key, engine::Json value) { m_settings.emplace(key, std::move(value)); }
    void AddSettings(const Values& dict);
    bool HasKey(const std::string& key) const { return m_fields.contains(key); }
    Values& GetSettings() { return m_settings; }

    template <class T>
    T GetField(const std::string& key) const
    {
        return Find<T>(m_fields, key).value_or(T{});
    }

    template <class T>
    T GetSetting(const std::string& key) const
    {
        return Find<T>(m_settings, key).value_or(T{});
    }

    template <class T>
    bool TryGetSetting(const std::string& key, T& value) const
    {
        value = GetSetting<T>(key);
        return Find<T>(m_settings, key).has_value();
    }

    /// Only while logged in.
    void SaveSetting(const std::string& key, const engine::Json& value);
    void SaveSettings() const;
    static void SaveSettingsCallback(const TarnelCallbackReturn& ret);

private:
    template <class T>
    static std::optional<T> Find(const Values& values, const std::string& key)
    {
        return values.contains(key) ? TarnelConvert<T>(values.at(key)) : std::nullopt;
    }

    bool m_isLoggedIn = false;
    std::string m_token;
    Values m_fields;
    Values m_settings;
    TarnelCurrentUserType m_currentUserType;
};

/// A row to be saved to a controller.
class TarnelObject {
public:
    explicit TarnelObject(std::string controllerUrl) : m_controllerUrl(std::move(controllerUrl)) {}

    /// The column of that name, added when it is new.
    engine::Json& operator[](const std::string& column);
    void Save() const;
    void SaveForUser() const;
    void SaveCallback(const TarnelCallbackReturn& ret) const;

private:
    std::string m_controllerUrl;
    TarnelForm m_columns;
};

} // namespace game::inline TarnelClient
