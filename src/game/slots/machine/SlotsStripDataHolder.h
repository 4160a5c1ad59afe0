#pragma once

#include "game/slots/machine/PayoutTable.h"
#include "game/slots/machine/SlotsConstants.h"

namespace game {

/// The free spins that the player still has on a machine.
struct FreeSpinData {
    int count = 0;
    std::uint64_t betAmount = 0;
    int category = 0;
    JSON_FIELDS(count, betAmount, category)
};

/// The symbol numbers along one reel strip.
struct SymbolStripData {
    std::vector<int> Table;
    JSON_FIELDS(Table)
};

/// A machine's definition, as the server gives it.
struct SlotsStripDataHolder {
    std::string name;
    PayoutTable m_payoutTable;
    /// By reel, then by line.
    std::vector<std::vector<int>> m_paylines;
    std::string pk;
    std::string sk;
    std::string data;
    int version = 0;
    std::vector<std::string> slotCategoryIds;
    int cumulativeProgressTarget = 0;
    std::vector<std::vector<std::uint64_t>> slotsBetValues;
    std::vector<SymbolStripData> m_mainSymbolStrip;
    std::optional<FreeSpinData> playerFreeSpinData;
    JSON_FIELDS(name, m_payoutTable, m_paylines, pk, sk, data, version, slotCategoryIds, cumulativeProgressTarget,
                slotsBetValues, m_mainSymbolStrip, playerFreeSpinData)

    /// Keys match in any letter case. Nothing for a definition that cannot be played in that bet category.
    static std::optional<SlotsStripDataHolder> Read(const engine::Json& definition, int betCategory);

    int LineCount() const { return m_paylines.empty() ? 0 : static_cast<int>(m_paylines.front().size()); }
    std::vector<SlotsConstants::LinePattern> Patterns() const;
};

} // namespace game
