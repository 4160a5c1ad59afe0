/*
 * Reads short codes such as "ALL_DAILY_SWEEP" and answers from them where a sweep is played, what
 * type it is and how it ranks. The code is split at its first "_": "ALL" is the place and
 * "DAILY_SWEEP" the type. The models' methods and the sorting rest on these helpers. The two part
 * functions return views into the caller's string, which must outlive them.
 */
#include "game/competitions/prizes/SweepstakesModels.h"

namespace game {

namespace {

struct SweepType {
    std::string_view word;
    std::string_view name;
    std::string_view artwork;
};

constexpr SweepType SPECIAL{"SPECIAL", "Special Sweep", "special"};
// A word must equal the whole type part, so the long and the short forms each need an entry. The
// two holiday forms differ in name and artwork.
constexpr auto SWEEP_TYPES = std::to_array<SweepType>({
    {"DAILY_SWEEP", "Daily", "daily"},
    {"DAILY", "Daily", "daily"},
    {"GIANT_SWEEP", "Giant", "giant"},
    {"GIANT", "Giant", "giant"},
    {"FLASH_SWEEP", "Flash", "flash"},
    {"FLASH", "Flash", "flash"},
    {"WEEKLY_SWEEP", "Weekly", "weekly"},
    {"WEEKLY", "Weekly", "weekly"},
    {"MONTHLY_SWEEP", "Monthly", "monthly"},
    {"MONTHLY", "Monthly", "monthly"},
    {"HOLIDAY_SWEEP", "Holiday Sweep", "holiday_default"},
    {"HOLIDAY", "Holiday", "holiday"},
    {"NEW_YEARS", "New Year's", "new_years"},
    {"VALENTINES", "Valentines", "valentines"},
    {"ST_PADDYS", "ST Paddy's", "st_paddys"},
    {"EASTER", "Easter", "easter"},
});

// Matches exactly, case included. Any other type part, an empty one too, falls back to the special
// sweep, which is why "SPECIAL" needs no entry in the table.
SweepType TypeOf(std::string_view shortcode)
{
    const auto type = std::ranges::find(SWEEP_TYPES, SweepstakesHelper::TypePart(shortcode), &SweepType::word);
    return type == SWEEP_TYPES.end() ? SPECIAL : *type;
}

} // namespace

SweepsGameType SweepstakesDataModel::Type() const
{
    // Any other text, even an empty one, counts as an instant win.
    return gameType == "SWEEPSTAKES" ? SweepsGameType::Sweepstakes : SweepsGameType::Instant;
}

SweepsDisplayLocation SweepstakesDataModel::Location() const
{
    return SweepstakesHelper::LocationOf(reportingShortCode);
}

// Sums the first retail value of each prize, then adds a small bonus that mostly settles ties.
// With prizes of 500 and 100, a single-machine sweep gets 600, an instant win on several machines
// 601, and a sweepstakes on all machines 603.
std::int64_t SweepstakesDataModel::SortValue() const
{
    std::int64_t value = 0;
    for (const SweepstakesPrizeDataModel& prize : prizeList)
        value += prize.SortValue();
    if (Location() == SweepsDisplayLocation::Single)
        return value;
    return value + (Location() == SweepsDisplayLocation::All ? 2 : 1) + (Type() == SweepsGameType::Sweepstakes ? 1 : 0);
}

std::vector<Theme> SweepstakesDataModel::Stels() const
{
    // Apart from sweeps on all machines, the result comes from `multiStelList` alone, in its
    // order.
    if (Location() == SweepsDisplayLocation::All)
        return Theme::List();
    std::vector<Theme> machines;
    std::ranges::transform(multiStelList, std::back_inserter(machines), Theme::FromString);
    return machines;
}

bool SweepstakesDataModel::IsPlayedOn(Theme machine) const
{
    const std::string_view place = SweepstakesHelper::StellonPart(reportingShortCode);
    // "ALL" fits each machine, while "MULTI" needs the machine's short name in `multiStelList`.
    return Theme::FromString(place) == machine || place == "ALL" ||
           (place == "MULTI" && std::ranges::count(multiStelList, machine.ShortName()) > 0);
}

std::vector<SweepstakesDataModel> CurrentSweepstakesResponseModel::PlayedOn(Theme machine) const
{
    std::vector<SweepstakesDataModel> sweeps;
    for (const auto* list : {&activeSweeps, &activeInstantWins})
        std::ranges::copy_if(*list, std::back_inserter(sweeps),
                             [&](const auto& sweep) { return sweep.IsPlayedOn(machine); });
    return sweeps;
}

std::string_view SweepstakesHelper::StellonPart(std::string_view shortcode)
{
    // Without a "_", `find` gives `npos` and `substr` returns the whole code.
    return shortcode.substr(0, shortcode.find('_'));
}

std::string_view SweepstakesHelper::TypePart(std::string_view shortcode)
{
    const std::size_t separator = shortcode.find('_');
    return separator == std::string_view::npos ? shortcode : shortcode.substr(separator + 1);
}

SweepsDisplayLocation SweepstakesHelper::LocationOf(std::string_view shortcode)
{
    if (shortcode.starts_with("ALL"))
        return SweepsDisplayLocation::All;
    return shortcode.starts_with("MULTI") ? SweepsDisplayLocation::Multi : SweepsDisplayLocation::Single;
}

std::string SweepstakesHelper::GetSweepType(std::string_view shortcode)
{
    return std::string(TypeOf(shortcode).name);
}

std::string SweepstakesHelper::GetSweepArtwork(std::string_view shortcode)
{
    return "Sprites/sweep_" + std::string(TypeOf(shortcode).artwork);
}

void SweepstakesHelper::SortByValue(std::vector<SweepstakesDataModel>& sweeps)
{
    // Negating the value puts the largest first in an ascending sort, while the end date in the
    // pair still ascends. Sweeps equal in both keep their order.
    std::ranges::stable_sort(sweeps, {},
                             [](const auto& sweep) { return std::pair(-sweep.SortValue(), sweep.subEndDate); });
}

void SweepstakesHelper::SortByEnd(std::vector<SweepstakesDataModel>& sweeps)
{
    std::ranges::stable_sort(sweeps, {}, &SweepstakesDataModel::subEndDate);
}

} // namespace game
