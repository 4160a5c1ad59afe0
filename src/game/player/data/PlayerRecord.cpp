/*
 * Turns downloaded JSON into a PlayerRecord by visiting its listed fields and converting each by
 * its own type. The first value that fails to convert stops further reading and leaves the whole
 * result empty.
 */
#include "game/player/data/PlayerRecord.h"

#include "engine/core/Strings.h"

namespace game {

namespace {

template <class T>
bool ReadField(const engine::Json& value, T& field)
{
    if constexpr (std::is_same_v<T, engine::UtcTime>) {
        const auto time = value.is_string() ? engine::Time::Parse(value.get<std::string>()) : std::nullopt;
        field = time.value_or(field);
        return time.has_value();
    } else if constexpr (std::is_same_v<T, std::string>) {
        // A number sent for a text field is kept as its JSON text, so 12 becomes "12". An object
        // or array counts as a failure.
        field = value.is_string() ? value.get<std::string>() : engine::json::Dump(value);
        return value.is_primitive();
    } else {
        if (!value.is_string())
            return engine::json::ReadInto(value, field);
        const std::string text = value.get<std::string>();
        // JSON knows only lowercase true and false, so "True" is lowered first for a bool.
        const engine::Json held = engine::json::Parse(std::is_same_v<T, bool> ? engine::Strings::ToLower(text) : text);
        return !held.is_null() && engine::json::ReadInto(held, field);
    }
}

} // namespace

std::optional<PlayerRecord> PlayerRecord::Read(const engine::Json& download)
{
    PlayerRecord record;
    bool good = download.is_object();
    auto read = [&](std::string_view key, auto& field) {
        if (const auto value = download.find(key); good && value != download.end() && !value->is_null())
            good = ReadField(*value, field);
    };
    VisitFields(record, read);
    // A record that arrives with status false is dropped too, even if all its values were
    // readable.
    return good && record.status ? std::optional(std::move(record)) : std::nullopt;
}

} // namespace game
