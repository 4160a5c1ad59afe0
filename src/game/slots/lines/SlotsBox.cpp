/*
 * Decides from a fixed table whether a box's effect is mirrored.
 */
#include "game/slots/lines/SlotsBox.h"

#include "game/slots/machine/SlotSymbol.h"

namespace game {

void SlotsBox::ShowBox(int p_lineNumber, int p_column) const
{
    // The mirrored columns, by line.
    static constexpr std::array<std::string_view, 30> MIRRORED{
        "13", "13",  "13",  "012", "34", "2",  "0134", "124", "03", "23", "01", "013", "2",  "01234", "",
        "04", "124", "124", "03",  "01", "34", "",     "",    "2",  "2",  "",   "013", "14", "0234",  "24"};

    if (p_lineNumber >= 0 && p_lineNumber < std::ssize(MIRRORED) && p_column >= 0 && p_column < REEL_COUNT)
        FlipBox(MIRRORED[p_lineNumber].find(static_cast<char>('0' + p_column)) != std::string_view::npos);
}

} // namespace game
