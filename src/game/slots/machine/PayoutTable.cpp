/*
 * Converts payouts between stored dictionaries and structs, and looks up what a symbol pays.
 * Reading goes through StoredText, which brings text and numbers to one form before they are
 * parsed.
 */
#include "game/slots/machine/PayoutTable.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace game {

std::string StoredText(const engine::Json& dictionary, std::string_view key)
{
    const auto value = engine::json::ValueOr(dictionary, key, engine::Json());
    // The number 25 and the text "25" both give 25. A missing key gives "null", which does not
    // parse as a number, so FromDictionary refuses the entry.
    return value.is_string() ? value.get<std::string>() : engine::json::Dump(value);
}

std::int64_t SymbolPayout::For(int count) const
{
    // More than five pays 0 as well.
    return count == 5 ? Payout5 : count == 4 ? Payout4 : count == 3 ? Payout3 : count == 2 ? Payout2 : 0;
}

engine::Json SymbolPayout::ConvertToDictionary() const
{
    return {{"Payout2", Payout2},
            {"Payout3", Payout3},
            {"Payout4", Payout4},
            {"Payout5", Payout5},
            {"SlotSymbol", game::ToString(Symbol)}};
}

std::optional<SymbolPayout> SymbolPayout::FromDictionary(const engine::Json& dictionary)
{
    const auto payout = [&](const char* key) {
        return engine::Strings::ToNumber<std::int64_t>(StoredText(dictionary, key));
    };
    const auto symbol = ParseSlotSymbol(StoredText(dictionary, "SlotSymbol"));
    const auto five = payout("Payout5"), four = payout("Payout4"), three = payout("Payout3"), two = payout("Payout2");
    if (!symbol || !five || !four || !three || !two)
        return std::nullopt;
    // The order is that of the struct's fields, from five down to two.
    return SymbolPayout{*symbol, *five, *four, *three, *two};
}

SymbolPayout PayoutTable::GetPayout(SlotSymbol p_symbol) const
{
    const auto entry = std::ranges::find(Table, p_symbol, &SymbolPayout::Symbol);
    // The entry made for a missing symbol names Diamond, the field's default, whatever was asked
    // for.
    return entry == Table.end() ? SymbolPayout() : *entry;
}

PayoutTable PayoutTable::JsonDeserialize(std::string_view p_json)
{
    return {ReadTableEntries<SymbolPayout>(p_json)};
}

std::string PayoutTable::JsonSerialize() const
{
    return WriteTableEntries(Table);
}

std::string PayoutTable::ToString() const
{
    std::string text;
    for (const auto& [symbol, five, four, three, two] : Table)
        text += fmt::format("{} {} {} {} {}\n", game::ToString(symbol), five, four, three, two);
    return text;
}

} // namespace game
