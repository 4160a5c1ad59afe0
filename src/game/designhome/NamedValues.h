#pragma once

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

#include <span>

/// The wire forms that furniture and collectibles share: enumerators by name or by number, and maps keyed by them.
namespace game::NamedValues {

using Names = std::span<const std::string_view>;

template <class Enum>
std::string NameOf(Enum value, Names names)
{
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? std::string(names[index]) : std::string();
}

template <class Enum>
std::optional<Enum> Parse(std::string_view text, Names names)
{
    const auto index =
        engine::Strings::ToNumber<std::size_t>(text).value_or(std::ranges::find(names, text) - names.begin());
    return index < names.size() ? std::optional(static_cast<Enum>(index)) : std::nullopt;
}

/// A number, or a string of digits.
inline std::optional<int> ReadCount(const engine::Json& value)
{
    if (value.is_string())
        return engine::Strings::ToNumber<int>(value.get_ref<const std::string&>());
    return value.is_number() ? engine::json::Read<int>(value) : std::nullopt;
}

/// Nothing unless it is an object whose keys and values all parse.
template <class Map>
std::optional<Map> ReadMap(const engine::Json& object, auto parseKey, auto readValue)
{
    if (!object.is_object())
        return std::nullopt;
    Map map;
    for (const auto& entry : object.items()) {
        const auto key = parseKey(entry.key());
        const auto value = readValue(entry.value());
        if (!key || !value)
            return std::nullopt;
        map[*key] = *value;
    }
    return map;
}

template <class Map>
bool ReadInto(const engine::Json& object, Map& out, auto parseKey, auto readValue)
{
    const std::optional<Map> map = ReadMap<Map>(object, parseKey, readValue);
    out = map.value_or(out);
    return map.has_value();
}

/// The count under two keys, 0 when either is missing.
int CountOf(const auto& counts, auto outerKey, auto innerKey)
{
    const auto inner = counts.find(outerKey);
    return inner != counts.end() && inner->second.contains(innerKey) ? inner->second.at(innerKey) : 0;
}

} // namespace game::NamedValues
