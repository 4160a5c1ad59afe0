#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The parts of an address from outside that the game acts on.
struct Link {
    /// Nothing for text that is no absolute address.
    static std::optional<Link> Parse(std::string_view text);

    /// The first value of that key in the query, decoded; empty when there is none.
    std::string Value(std::string_view key) const;

    /// In lower case.
    std::string scheme;
    /// As it was written, without the "?".
    std::string query;
};

} // namespace game
