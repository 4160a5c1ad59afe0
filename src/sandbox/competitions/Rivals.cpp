/*
 * Turns a text and a number into repeatable chance and picks made-up contestants with it; it also
 * reads round numbers back out of ids. Nothing is stored: the same contest and index give the same
 * person on each request, as long as the crowd content stays the same.
 */
#include "sandbox/competitions/Rivals.h"

#include "engine/core/Strings.h"
#include "sandbox/social/Avatars.h"

namespace sandbox {

namespace {

struct Crowd {
    std::vector<std::string> names;
    std::vector<std::string> locations;
    JSON_FIELDS(names, locations)
};

} // namespace

double Luck(std::string_view subject, std::int64_t index)
{
    // FNV-1a over the subject, then SplitMix64's finaliser.
    std::uint64_t bits = 0xcbf29ce484222325;
    for (const unsigned char byte : subject)
        bits = (bits ^ byte) * 0x100000001b3;
    bits += static_cast<std::uint64_t>(index) * 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    // The top 53 bits fit a double exactly, so the result stays below 1.
    return static_cast<double>((bits ^ bits >> 31) >> 11) / 0x1p53;
}

Contestant RivalIn(World& world, std::string_view contest, int index)
{
    constexpr std::string_view INITIALS = "BKMRTDLSWHC";

    const auto& crowd = world.Content<Crowd>("competitions/crowd.json");
    // Index -1 picks where the contest starts in the crowd: from 37, its people are 37, 38, 39 and
    // so on.
    const auto person = static_cast<std::size_t>(Luck(contest, -1) * 400) + index;
    return {fmt::format("{} {}.", crowd.names.at(person % crowd.names.size()), INITIALS[person % INITIALS.size()]),
            crowd.locations.at(person % crowd.locations.size()), SomeAvatar(world, person * 7)};
}

Json Contestant::AsWinner(const World& world, Timestamp date) const
{
    return {{"playerName", name},
            {"playerLocation", location},
            {"facebookPhoto", world.PictureUrl(picture)},
            {"dateWon", date}};
}

std::optional<std::int64_t> Series::RoundOf(std::string_view id) const
{
    if (!id.starts_with(key + "-"))
        return std::nullopt;
    const auto round = engine::Strings::ToNumber<int>(id.substr(key.size() + 1));
    // Writing the number back must give the same id, so "key-07" does not pass for round 7.
    return round && IdOf(*round) == id ? round : std::nullopt;
}

} // namespace sandbox
