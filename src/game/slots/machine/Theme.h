#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The kind of a machine, which decides its feature.
enum class ThemeType {
    ProgressiveJackpot,
    Cumulative,
    ExpandedWild,
    WildConverter,
    WildMultiplier,
    StickyWild,
    Normal
};

std::string ToString(ThemeType type);
/// By its name in any letter case, or by its number.
std::optional<ThemeType> ParseThemeType(std::string_view text);

/// The fixed identity of one of the 22 machines, or `None`. Lookups never fail: they give `None`.
class Theme {
public:
    static const Theme None;
    /// `ZadarezIdevu` is the house machine.
    static const Theme Machine01, Machine02, Machine03, Machine04, Machine05, Machine06, Machine07, Machine08,
        Machine09, Machine10, Machine11, Machine12, Machine13, Machine14, Machine15, ZadarezIdevu, Machine17, Machine18,
        Machine19, Machine20, Machine21, Machine22;

    constexpr Theme() = default;

    /// By `Name` or `ShortName`, in any letter case.
    static Theme FromString(std::string_view text);
    static constexpr Theme FromValue(int value) { return Theme(value >= 0 && value < Count() ? value : -1); }
    static constexpr Theme FromChapter(int chapter) { return chapter > 0 ? FromValue(chapter - 1) : Theme(); }
    /// `None`, then the machines by value.
    static std::vector<Theme> List();
    static std::vector<Theme> AvailableThemes();
    static constexpr int Count() { return 22; }

    /// 0 to 21; -1 for `None`.
    constexpr int Value() const { return m_value; }
    /// 1 to 22: its number in the lobby and on the server.
    constexpr int Chapter() const { return m_value + 1; }
    /// The identifier, as in "Machine07".
    std::string Name() const;
    /// The short code, as in "M07".
    std::string ShortName() const;
    std::string DisplayName() const;
    std::string BundleName() const;

    std::string ToString() const { return Name(); }
    std::string ToDisplayString() const { return DisplayName(); }
    friend constexpr auto operator<=>(Theme, Theme) = default;

private:
    explicit constexpr Theme(int value) : m_value(value) {}

    int m_value = -1;
};

inline constexpr Theme Theme::None{-1};
inline constexpr Theme Theme::Machine01{0};
inline constexpr Theme Theme::Machine02{1};
inline constexpr Theme Theme::Machine03{2};
inline constexpr Theme Theme::Machine04{3};
inline constexpr Theme Theme::Machine05{4};
inline constexpr Theme Theme::Machine06{5};
inline constexpr Theme Theme::Machine07{6};
inline constexpr Theme Theme::Machine08{7};
inline constexpr Theme Theme::Machine09{8};
inline constexpr Theme Theme::Machine10{9};
inline constexpr Theme Theme::Machine11{10};
inline constexpr Theme Theme::Machine12{11};
inline constexpr Theme Theme::Machine13{12};
inline constexpr Theme Theme::Machine14{13};
inline constexpr Theme Theme::Machine15{14};
inline constexpr Theme Theme::ZadarezIdevu{15};
inline constexpr Theme Theme::Machine17{16};
inline constexpr Theme Theme::Machine18{17};
inline constexpr Theme Theme::Machine19{18};
inline constexpr Theme Theme::Machine20{19};
inline constexpr Theme Theme::Machine21{20};
inline constexpr Theme Theme::Machine22{21};

} // namespace game

template <>
struct std::hash<game::Theme> {
    std::size_t operator()(game::Theme theme) const { return std::hash<int>()(theme.Value()); }
};
