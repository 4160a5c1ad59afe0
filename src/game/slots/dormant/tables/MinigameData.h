#pragma once

#include "engine/core/Random.h"
#include "game/framework/objects/Managers.h"
#include "game/slots/machine/SlotSymbol.h"

/// Records for a pick-three game whose prizes are drawn on the device.
namespace game {

struct PrizePool {
    std::vector<std::int64_t> m_prizes;
};

struct MinigameData {
    std::array<PrizePool, 4> Prizes;
    std::vector<std::int64_t> m_multiplier;

    const std::vector<std::int64_t>& GetRandomPool() const
    {
        return Prizes.at(engine::Random::Range(0, static_cast<int>(Prizes.size()))).m_prizes;
    }
};

struct MinigameVisualData {
    std::string theme;
    std::string firstSubtitle;
    std::string secondSubtitle;
    std::vector<SlotSymbol> initialSymbols;
    SlotSymbol itemSymbol = SlotSymbol::Diamond;
};

struct MinigameVisualDataHolder {
    std::vector<MinigameVisualData> m_themeData;
};

/// Counts the games that wait to be played.
class MinigameLoadingManager final : public NonMonoManager<MinigameLoadingManager> {
public:
    int Counter() const { return m_counter; }
    void AddCounter() { ++m_counter; }
    void ResolveCounter() { m_counter = 0; }

private:
    int m_counter = 0;
};

} // namespace game
