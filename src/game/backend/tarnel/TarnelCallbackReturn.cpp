#include "game/backend/tarnel/TarnelCallbackReturn.h"

namespace game::inline TarnelClient {

std::string TarnelText(const engine::Json& value)
{
    if (value.is_boolean())
        return value.get<bool>() ? "True" : "False";
    return value.is_string() ? value.get<std::string>() : value.is_null() ? "" : engine::json::Dump(value);
}

TarnelCallbackReturn::TarnelCallbackReturn(engine::Json dict, CallbackType cbType)
    : m_entries(std::move(dict)), m_callbackType(cbType)
{}

TarnelCallbackReturn TarnelCallbackReturn::Parse(std::string_view text, CallbackType cbType)
{
    engine::Json reply = engine::json::Parse(text);
    const auto items = reply.find("items");
    if (!reply.is_object() || (items != reply.end() && !items->is_array() && !items->is_null()))
        return TarnelCallbackReturn({{"error", "The reply is malformed"}}, CallbackType::FAIL);
    return TarnelCallbackReturn(std::move(reply), cbType);
}

std::string TarnelCallbackReturn::ErrorText(const std::string& error)
{
    return engine::json::Dump({{"error", error}});
}

std::vector<TarnelCallbackReturn> TarnelCallbackReturn::GetItems() const
{
    std::vector<TarnelCallbackReturn> rows;
    for (const engine::Json& row : (*this)["items"]) {
        if (row.is_object())
            rows.emplace_back(row);
    }
    return rows;
}

const engine::Json& TarnelCallbackReturn::operator[](std::string_view key) const
{
    static const engine::Json absent;
    const auto entry = m_entries.find(key);
    return entry == m_entries.end() ? absent : *entry;
}

} // namespace game::inline TarnelClient
