#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

using Action = std::function<void()>;
using Seconds = std::chrono::duration<double>;
/// An instant in UTC. Its epoch count is Unix milliseconds.
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
/// A reading of the device's wall clock.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

struct Vec2 {
    double x = 0;
    double y = 0;

    double Length() const { return std::hypot(x, y); }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

/// The point `t` of the way from `from` to `to`, with `t` clamped to 0..1.
template <class T>
constexpr T Lerp(T from, T to, double t)
{
    return from + (to - from) * std::clamp(t, 0.0, 1.0);
}

/// The name of a class without its namespace.
template <class T>
constexpr std::string_view TypeName()
{
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]<"));
    return name.substr(name.rfind(':') + 1);
}

} // namespace engine
