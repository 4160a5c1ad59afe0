#pragma once

#include "game/slots/machine/PayoutTable.h"

/// Tables for drawing symbols on the device. In play the server decides every spin.
namespace game {

struct ProbabilitySymbol {
    float Probability = 0;
    SlotSymbol Symbol = SlotSymbol::Diamond;

    engine::Json ConvertToDictionary() const
    {
        return {{"Probability", Probability}, {"SlotSymbol", ToString(Symbol)}};
    }
    static std::optional<ProbabilitySymbol> FromDictionary(const engine::Json& dictionary);
};

struct ProbabilityTable {
    std::vector<ProbabilitySymbol> Table;

    static ProbabilityTable JsonDeserialize(std::string_view json)
    {
        return {ReadTableEntries<ProbabilitySymbol>(json)};
    }
    std::string JsonSerialize() const { return WriteTableEntries(Table); }
    std::string ToString() const;

    SlotSymbol GetRandomSymbol() const;
    /// The symbol at which the running sum reaches the draw; `Apple` when it never does.
    SlotSymbol SymbolAt(float draw) const;
    float GetSymbolProbability(SlotSymbol symbol) const;
};

struct StripProbabilityTable {
    std::vector<SlotSymbol> Table;

    int GetRandomPosition() const;
};

struct ReelProbability {
    std::vector<double> probabilities;
    JSON_FIELDS(probabilities)
};

struct ReelProbabilities {
    std::vector<ReelProbability> reelProbability;
    JSON_FIELDS(reelProbability)
};

struct SymbolProbability {
    SlotSymbol Symbol = SlotSymbol::Diamond;
    float Probabilty = 0;
};

/// A machine's data as it would be kept in the app.
struct SlotsDataHolder {
    int m_level = 0;
    std::vector<ProbabilityTable> m_probabilityTable;
    std::vector<ProbabilityTable> m_freeSpinProbTable;
    PayoutTable m_payoutTable;
};

} // namespace game
