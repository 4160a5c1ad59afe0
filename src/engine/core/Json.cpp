/*
 * Reads and prints JSON without throwing on malformed text, and splits the field list of the
 * JSON_FIELDS macros.
 */
#include "engine/core/Json.h"

namespace engine {

Json json::Parse(std::string_view text)
{
    // Copying and printing recurse, so a hostile reply could otherwise overflow the stack.
    constexpr int MAX_DEPTH = 64;
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        // The depth is only noted: returning true lets the parse go on, and the result is dropped
        // at the end.
        tooDeep = tooDeep || depth > MAX_DEPTH;
        return true;
    };
    Json value = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
    return tooDeep || value.is_discarded() ? Json() : std::move(value);
}

std::string json::Dump(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string_view json::TakeFieldName(std::string_view& names)
{
    // From "id, register_" the first call gives id and leaves ", register_"; the next gives
    // register.
    names.remove_prefix(names.find_first_not_of(", "));
    std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    if (name.ends_with('_'))
        name.remove_suffix(1);
    return name;
}

} // namespace engine
