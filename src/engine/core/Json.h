#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

/// Names the members of a record that travel as JSON, under their own names. A trailing underscore is dropped,
/// for keys that are C++ keywords.
///
///     struct Gift {
///         std::string id;
///         std::uint64_t cur3 = 0;
///         JSON_FIELDS(id, cur3)
///     };
#define JSON_FIELDS(...)                                                                                               \
    template <class Self, class Visitor>                                                                               \
    static void VisitFields(Self& self, Visitor& visitor)                                                              \
    {                                                                                                                  \
        ::engine::json::VisitEach(#__VA_ARGS__, const_cast<std::remove_const_t<Self>&>(self).TieFields(), visitor);    \
    }                                                                                                                  \
    auto TieFields()                                                                                                   \
    {                                                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }

/// `JSON_FIELDS` for a record that derives from another.
#define JSON_FIELDS_AFTER(Base, ...)                                                                                   \
    template <class Self, class Visitor>                                                                               \
    static void VisitFields(Self& self, Visitor& visitor)                                                              \
    {                                                                                                                  \
        Base::VisitFields(static_cast<const Base&>(self), visitor);                                                    \
        ::engine::json::VisitEach(#__VA_ARGS__, const_cast<std::remove_const_t<Self>&>(self).TieFields(), visitor);    \
    }                                                                                                                  \
    auto TieFields()                                                                                                   \
    {                                                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }

namespace engine {

using Json = nlohmann::json;

/// Reading and writing plain records. Absent or null leaves a field at its default, a wrong type or a number
/// that does not fit fails the whole read, and nothing throws.
///
/// Fields may be booleans, numbers, enumerations (as numbers), strings, `Json`, records, and vectors, optionals
/// and string-keyed maps of those. Any other type provides `bool ReadJson(const Json&, T&)` and, to be written,
/// `Json WriteJson(const T&)` in its own namespace.
namespace json {

/// Null for text that is not JSON or is nested absurdly deep.
Json Parse(std::string_view text);
/// Compact text. Bytes that are not UTF-8 are replaced.
std::string Dump(const Json& value);

std::string_view TakeFieldName(std::string_view& names);

template <class Fields, class Visitor>
void VisitEach(std::string_view names, Fields fields, Visitor& visitor)
{
    std::apply([&](auto&... field) { (visitor(TakeFieldName(names), field), ...); }, fields);
}

template <class T, template <class...> class Template>
inline constexpr bool IS = false;
template <class... Args, template <class...> class Template>
inline constexpr bool IS<Template<Args...>, Template> = true;

template <class T>
bool ReadInteger(const Json& value, T& out)
{
    const auto store = [&out](auto number) {
        if (std::in_range<T>(number))
            out = static_cast<T>(number);
        return std::in_range<T>(number);
    };
    if (value.is_number_unsigned())
        return store(value.get<std::uint64_t>());
    if (value.is_number_integer())
        return store(value.get<std::int64_t>());
    if (!value.is_number_float())
        return false;
    const double number = value.get<double>();
    return number == std::trunc(number) && std::abs(number) < 0x1p63 && store(static_cast<std::int64_t>(number));
}

/// Reads into `out`, which may be partly filled on failure; `failedAt` then takes the path of the bad value.
template <class T>
bool ReadInto(const Json& value, T& out, std::string* failedAt = nullptr)
{
    [[maybe_unused]] const auto readPart = [failedAt](const Json& part, auto& into, std::string_view key) {
        if (ReadInto(part, into, failedAt))
            return true;
        if (failedAt)
            *failedAt = std::string(key) + (failedAt->empty() ? "" : ".") + *failedAt;
        return false;
    };

    if (value.is_null()) {
        return true;
    } else if constexpr (std::is_same_v<T, Json>) {
        out = value;
        return true;
    } else if constexpr (requires { ReadJson(value, out); }) {
        return ReadJson(value, out);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean() && (out = value.get<bool>(), true);
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        return ReadInteger(value, number) && (out = static_cast<T>(number), true);
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(value, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        return value.is_number() && (out = value.get<T>(), true);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.is_string() && (out = value.get_ref<const std::string&>(), true);
    } else if constexpr (IS<T, std::optional>) {
        out = typename T::value_type{};
        return ReadInto(value, *out, failedAt);
    } else if constexpr (IS<T, std::vector>) {
        if (!value.is_array())
            return false;
        out.clear();
        for (const Json& element : value) {
            typename T::value_type item{};
            if (!readPart(element, item, std::to_string(out.size())))
                return false;
            out.push_back(std::move(item));
        }
        return true;
    } else if constexpr (IS<T, std::map>) {
        if (!value.is_object())
            return false;
        out.clear();
        for (auto entry = value.begin(); entry != value.end(); ++entry) {
            if (!readPart(entry.value(), out[entry.key()], entry.key()))
                return false;
        }
        return true;
    } else {
        bool good = value.is_object();
        auto readField = [&](std::string_view name, auto& field) {
            if (const auto entry = value.find(name); good && entry != value.end())
                good = readPart(*entry, field, name);
        };
        T::VisitFields(out, readField);
        return good;
    }
}

template <class T>
std::optional<T> Read(const Json& value)
{
    T result{};
    return ReadInto(value, result) ? std::optional<T>(std::move(result)) : std::nullopt;
}

/// Nothing for text that is not JSON, is `null`, or does not fit `T`.
template <class T>
std::optional<T> ReadText(std::string_view text)
{
    const Json value = Parse(text);
    return value.is_null() ? std::nullopt : Read<T>(value);
}

/// The member `key` of an object, or `fallback` when it is absent or of another type.
template <class T>
T ValueOr(const Json& object, std::string_view key, T fallback)
{
    const auto entry = object.find(key);
    T result = fallback;
    return entry != object.end() && ReadInto(*entry, result) ? result : fallback;
}

template <class T>
Json Write(const T& value)
{
    if constexpr (requires { WriteJson(value); }) {
        return WriteJson(value);
    } else if constexpr (IS<T, std::optional>) {
        return value ? Write(*value) : Json();
    } else if constexpr (IS<T, std::vector>) {
        Json list = Json::array();
        for (const auto& element : value)
            list.push_back(Write(element));
        return list;
    } else if constexpr (IS<T, std::map>) {
        Json object = Json::object();
        for (const auto& [key, element] : value)
            object[key] = Write(element);
        return object;
    } else if constexpr (requires(T record) { record.TieFields(); }) {
        Json object = Json::object();
        auto writeField = [&](std::string_view name, const auto& field) { object[std::string(name)] = Write(field); };
        T::VisitFields(value, writeField);
        return object;
    } else {
        return Json(value);
    }
}

} // namespace json
} // namespace engine
