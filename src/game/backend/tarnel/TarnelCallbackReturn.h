#pragma once

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

#include <functional>

namespace game::inline TarnelClient {

enum class CallbackType { SUCCESS, FAIL, TIMEOUT };

/// The text of a value as the backend writes it: booleans are "True" and "False".
std::string TarnelText(const engine::Json& value);

/// A number from a number or from numeric text, or text from anything; nothing for null or what does not convert.
template <class T>
std::optional<T> TarnelConvert(const engine::Json& value)
{
    if (value.is_null())
        return std::nullopt;
    if constexpr (std::is_same_v<T, std::string>)
        return TarnelText(value);
    else if (value.is_string())
        return engine::Strings::ToNumber<T>(engine::Strings::Trim(value.get_ref<const std::string&>()));
    else
        return engine::json::Read<T>(value);
}

/// One reply of the Tarnel backend, or one of its rows.
class TarnelCallbackReturn {
public:
    explicit TarnelCallbackReturn(engine::Json dict, CallbackType cbType = CallbackType::SUCCESS);
    /// Text that is not a JSON object gives a reply that ended in `FAIL`.
    static TarnelCallbackReturn Parse(std::string_view text, CallbackType cbType);
    /// The raw form of a reply that holds only this error.
    static std::string ErrorText(const std::string& error);

    CallbackType GetCallbackType() const { return m_callbackType; }
    bool HasError() const { return !(*this)["error"].is_null(); }
    std::optional<std::string> GetError() const { return TarnelConvert<std::string>((*this)["error"]); }
    /// Empty when there is no list; elements that are no objects are left out.
    std::vector<TarnelCallbackReturn> GetItems() const;
    const std::string& GetURL() const { return m_url; }
    void SetURL(std::string url) { m_url = std::move(url); }

    /// Null when absent.
    const engine::Json& operator[](std::string_view key) const;

    template <class T>
    T Get(std::string_view key, T defaultValue = {}) const
    {
        return TarnelConvert<T>((*this)[key]).value_or(std::move(defaultValue));
    }

    template <class T>
    bool TryGetValue(std::string_view key, T& value, T defaultValue = {}) const
    {
        const std::optional<T> converted = TarnelConvert<T>((*this)[key]);
        value = converted.value_or(std::move(defaultValue));
        return converted.has_value();
    }

private:
    engine::Json m_entries;
    CallbackType m_callbackType;
    std::string m_url;
};

/// May be empty. It can run after its screen has closed, so guard one that captures `this`.
using TarnelCallback = std::function<void(const TarnelCallbackReturn&)>;

/// The dictionary of a key and value pair, read like a reply.
class TarnelDictionary {
public:
    TarnelDictionary(const std::pair<std::string, engine::Json>& pair) : m_ret(pair.second) {}

    template <class T>
    T Get(std::string_view key) const
    {
        return m_ret.Get<T>(key);
    }

private:
    TarnelCallbackReturn m_ret;
};

} // namespace game::inline TarnelClient
