#pragma once

#include "engine/core/Json.h"

namespace game {

/// What a reel can show. The enumerator's name is its wire form.
enum class SlotSymbol {
    Diamond,
    Seven,
    Star,
    Lemon,
    Apple,
    A,
    /// Also the collected symbol of cumulative machines.
    K,
    Q,
    J,
    Ten,
    Bonus,
    Wild,
    Scatter,
    Cumulative,
    Mega,
    Major,
    Minor,
};

inline constexpr int SYMBOL_COUNT = 17;
/// `Diamond` to `Ten`.
inline constexpr int PAY_SYMBOL_COUNT = 10;
inline constexpr int REEL_COUNT = 5;
inline constexpr int ROW_COUNT = 3;

/// What one reel shows, top row first.
using ReelSymbols = std::array<SlotSymbol, ROW_COUNT>;

/// Whether it is one of the instant-win prize symbols.
constexpr bool IsPrize(SlotSymbol symbol)
{
    return symbol == SlotSymbol::Mega || symbol == SlotSymbol::Major || symbol == SlotSymbol::Minor;
}

std::string ToString(SlotSymbol symbol);
/// By its exact name.
std::optional<SlotSymbol> ParseSlotSymbol(std::string_view name);
/// By its name or its number.
bool ReadJson(const engine::Json& value, SlotSymbol& symbol);
engine::Json WriteJson(SlotSymbol symbol);

} // namespace game
