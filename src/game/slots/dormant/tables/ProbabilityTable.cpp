/*
 * Draws symbols from weighted tables and turns the entries into text and back. GetRandomSymbol
 * only makes the random number; SymbolAt does the choosing, so a given draw can be repeated.
 */
#include "game/slots/dormant/tables/ProbabilityTable.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace game {

std::optional<ProbabilitySymbol> ProbabilitySymbol::FromDictionary(const engine::Json& dictionary)
{
    // An entry needs both a readable number and a known symbol; otherwise nothing is returned.
    const auto probability = engine::Strings::ToNumber<float>(StoredText(dictionary, "Probability"));
    const auto symbol = ParseSlotSymbol(StoredText(dictionary, "SlotSymbol"));
    return probability && symbol ? std::optional(ProbabilitySymbol{*probability, *symbol}) : std::nullopt;
}

std::string ProbabilityTable::ToString() const
{
    std::string text;
    for (const auto& [probability, symbol] : Table)
        text += fmt::format("{} {}\n", game::ToString(symbol), probability);
    return text;
}

SlotSymbol ProbabilityTable::GetRandomSymbol() const
{
    return SymbolAt(static_cast<float>(engine::Random::Range(0.0, 1.0)));
}

SlotSymbol ProbabilityTable::SymbolAt(float draw) const
{
    float sum = 0;
    for (const auto& [probability, symbol] : Table) {
        // With entries of 0.2 and 0.5, a draw of 0.6 passes the first and takes the second, where
        // the sum is 0.7.
        sum += probability;
        if (sum >= draw)
            return symbol;
    }
    return SlotSymbol::Apple;
}

float ProbabilityTable::GetSymbolProbability(SlotSymbol symbol) const
{
    // Takes the first match; further entries for the same symbol are not added.
    const auto entry = std::ranges::find(Table, symbol, &ProbabilitySymbol::Symbol);
    return entry == Table.end() ? 0 : entry->Probability;
}

int StripProbabilityTable::GetRandomPosition() const
{
    return engine::Random::Range(0, static_cast<int>(Table.size()));
}

} // namespace game
