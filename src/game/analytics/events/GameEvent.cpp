/*
 * Keeps an analytics event's parameters as an ordered list of key and value pairs and turns them
 * into text or JSON. The AddParam for times formats its value and ends in the one that takes a
 * Value, which checks the key and keeps it unique. Text and JSON each come from visiting the
 * variant, and a nested dictionary goes through the JSON form in both.
 */
#include "game/analytics/events/GameEvent.h"

#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr auto EVENT_TIMESTAMP_FORMAT = "%Y-%m-%d %H:%M:%S";

// Called on reading too, so GetParam with an empty key throws instead of finding nothing.
void CheckKey(std::string_view key)
{
    if (key.empty())
        throw std::invalid_argument("Key can not be null.");
}

struct JsonForm {
    engine::Json operator()(std::monostate) const { return nullptr; }
    engine::Json operator()(Decimal price) const { return price.value; }
    engine::Json operator()(const auto& plain) const { return plain; }
    engine::Json operator()(const Params::Dictionary& dictionary) const
    {
        // An empty dictionary gives {} and not null.
        engine::Json object = engine::Json::object();
        for (const auto& [key, value] : dictionary)
            object[key] = Params::ToJson(value);
        return object;
    }
};

struct TextForm {
    std::string operator()(std::monostate) const { return {}; }
    // Without this overload the template below would take the bool and write "true" in lower case.
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(Decimal price) const { return fmt::to_string(price.value); }
    std::string operator()(const auto& plain) const { return fmt::to_string(plain); }
    std::string operator()(const Params::Dictionary& dictionary) const
    {
        return engine::json::Dump(JsonForm()(dictionary));
    }
};

} // namespace

Params& Params::AddParam(std::string_view key, Value value)
{
    CheckKey(key);
    // A replaced value keeps its first place: adding a, b and a again leaves a, b.
    if (const auto entry = std::ranges::find(_params, key, &Entry::key); entry != _params.end())
        entry->value = std::move(value);
    else
        _params.push_back({std::string(key), std::move(value)});
    return *this;
}

Params& Params::AddParam(std::string_view key, engine::UtcTime value)
{
    // The floor rounds to the earlier second, so the rest is not negative even before 1970. Its
    // count is in ticks of UtcTime: three digits fit milliseconds, and 5 gives ".005".
    const auto fraction = value - std::chrono::floor<std::chrono::seconds>(value);
    return AddParam(key,
                    fmt::format("{}.{:03}", engine::Time::Format(value, EVENT_TIMESTAMP_FORMAT), fraction.count()));
}

Params::Value Params::GetParam(std::string_view key) const
{
    CheckKey(key);
    const auto entry = std::ranges::find(_params, key, &Entry::key);
    // A missing key and one stored without a value look the same to the caller.
    return entry == _params.end() ? Value() : entry->value;
}

std::string Params::ToText(const Value& value)
{
    return std::visit(TextForm(), value);
}

engine::Json Params::ToJson(const Value& value)
{
    return std::visit(JsonForm(), value);
}

GameEvent::GameEvent(std::string name) : m_name(std::move(name))
{
    if (m_name.empty())
        throw std::invalid_argument("Name cannot be null or empty");
    // Read once, when the event is made, and first in the list; a later "playerId" would replace
    // it.
    AddParam("playerId", engine::Preferences::GetString("playerId"));
}

Params::Dictionary GameEvent::AsDictionary() const
{
    return {{"eventName", m_name}, {"eventParams", parameters.AsDictionary()}};
}

} // namespace game
