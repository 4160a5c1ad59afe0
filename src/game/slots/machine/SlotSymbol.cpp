/*
 * Turns symbols into names and back through the SLOT_PAYOUT table, whose order has to match that
 * of the enumerators.
 */
#include "game/slots/machine/SlotSymbol.h"

#include "game/slots/machine/SlotsConstants.h"

namespace game {

using SlotsConstants::SLOT_PAYOUT;

std::string ToString(SlotSymbol symbol)
{
    return std::string(SLOT_PAYOUT.at(static_cast<std::size_t>(symbol)));
}

std::optional<SlotSymbol> ParseSlotSymbol(std::string_view name)
{
    const auto match = std::ranges::find(SLOT_PAYOUT, name);
    return match == SLOT_PAYOUT.end() ? std::nullopt : std::optional(SlotSymbol(match - SLOT_PAYOUT.begin()));
}

bool ReadJson(const engine::Json& value, SlotSymbol& symbol)
{
    std::optional<SlotSymbol> read;
    // Of the numbers, 0 to 16 are taken and 17 is refused.
    if (value.is_string())
        read = ParseSlotSymbol(value.get_ref<const std::string&>());
    else if (int number = 0; engine::json::ReadInteger(value, number) && number >= 0 && number < SYMBOL_COUNT)
        read = SlotSymbol(number);
    // A value that cannot be read leaves the symbol as it was.
    symbol = read.value_or(symbol);
    return read.has_value();
}

engine::Json WriteJson(SlotSymbol symbol)
{
    return ToString(symbol);
}

} // namespace game
