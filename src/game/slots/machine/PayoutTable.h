#pragma once

#include "game/slots/machine/SlotSymbol.h"

namespace game {

/// What five, four, three and two of a symbol pay, in bets per line.
struct SymbolPayout {
    SlotSymbol Symbol = SlotSymbol::Diamond;
    std::int64_t Payout5 = 0;
    std::int64_t Payout4 = 0;
    std::int64_t Payout3 = 0;
    std::int64_t Payout2 = 0;
    JSON_FIELDS(Symbol, Payout5, Payout4, Payout3, Payout2)

    /// For that many in a line; 0 for fewer than two.
    std::int64_t For(int count) const;
    engine::Json ConvertToDictionary() const;
    /// Nothing when a value cannot be read.
    static std::optional<SymbolPayout> FromDictionary(const engine::Json& dictionary);
};

/// The payouts of a machine.
struct PayoutTable {
    std::vector<SymbolPayout> Table;
    JSON_FIELDS(Table)

    /// The first entry of that symbol; one that has none pays nothing.
    SymbolPayout GetPayout(SlotSymbol p_symbol) const;
    /// Entries that cannot be read are skipped.
    static PayoutTable JsonDeserialize(std::string_view p_json);
    std::string JsonSerialize() const;
    std::string ToString() const;
};

/// The entries of a table in its stored form, a JSON list of dictionaries.
template <class Entry>
std::vector<Entry> ReadTableEntries(std::string_view json)
{
    std::vector<Entry> entries;
    for (const auto& each :
         engine::json::ReadText<std::vector<engine::Json>>(json).value_or(std::vector<engine::Json>())) {
        if (const auto entry = Entry::FromDictionary(each))
            entries.push_back(*entry);
    }
    return entries;
}

template <class Entry>
std::string WriteTableEntries(const std::vector<Entry>& entries)
{
    engine::Json list = engine::Json::array();
    for (const Entry& entry : entries)
        list.push_back(entry.ConvertToDictionary());
    return engine::json::Dump(list);
}

/// The text form of a stored value, whether it was written as text or as a number.
std::string StoredText(const engine::Json& dictionary, std::string_view key);

} // namespace game
