/*
 * One 64-bit generator feeds every draw, so a seed repeats a run only while the draws come in the
 * same order.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937_64 g_generator;
}

void Random::Seed(std::uint64_t seed)
{
    g_generator.seed(seed);
}

int Random::Range(int min, int max)
{
    // The distribution includes both its ends: Range(0, 16) gives 0 to 15.
    return max > min ? std::uniform_int_distribution(min, max - 1)(g_generator) : min;
}

double Random::Range(double min, double max)
{
    return min + (max - min) * std::uniform_real_distribution()(g_generator);
}

std::string Random::HexDigits(std::size_t count)
{
    std::string digits(count, '0');
    for (char& digit : digits)
        digit = "0123456789abcdef"[Range(0, 16)];
    return digits;
}

} // namespace engine
