#pragma once

#include "engine/core/Json.h"
#include "engine/core/Types.h"

#include <variant>

namespace game {

/// A store price. It travels as text wherever only whole and floating-point numbers are known.
struct Decimal {
    double value = 0;
};

/// The parameters of one event, in the order in which they were first added.
class Params {
public:
    struct Entry;
    using Dictionary = std::vector<Entry>;
    using Value = std::variant<std::monostate, std::string, bool, int, std::int64_t, std::uint64_t, float, double,
                               Decimal, Dictionary>;

    struct Entry {
        std::string key;
        Value value;
    };

    /// A later value replaces an earlier one of the same key. An empty key throws `std::invalid_argument`.
    Params& AddParam(std::string_view key, Value value);
    /// Stored as "yyyy-MM-dd HH:mm:ss.fff".
    Params& AddParam(std::string_view key, engine::UtcTime value);
    Params& AddParam(std::string_view key, const Params& value) { return AddParam(key, Value(value._params)); }
    Value GetParam(std::string_view key) const;
    const Dictionary& AsDictionary() const { return _params; }

    /// No value is the empty text, and a bool is "True" or "False".
    static std::string ToText(const Value& value);
    static engine::Json ToJson(const Value& value);

private:
    Dictionary _params;
};

/// An analytics event. It always carries the player's id.
class GameEvent {
public:
    /// An empty name throws `std::invalid_argument`.
    explicit GameEvent(std::string name);

    template <class T>
    GameEvent& AddParam(std::string_view key, const T& value)
    {
        parameters.AddParam(key, value);
        return *this;
    }

    const std::string& Name() const { return m_name; }
    const Params& Parameters() const { return parameters; }
    /// "eventName" and "eventParams".
    Params::Dictionary AsDictionary() const;

private:
    Params parameters;
    std::string m_name;
};

} // namespace game
