#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

/// All of the game's chance, from one seed. Not for secrets.
namespace engine::Random {

void Seed(std::uint64_t seed);
/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
double Range(double min, double max);
std::string HexDigits(std::size_t count);

template <class Container>
void Shuffle(Container& items)
{
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
        std::swap(items[i], items[Range(0, i + 1)]);
}

} // namespace engine::Random
