/*
 * Tells which bet categories of which machines are open to a player, and sells closed ones for
 * diamonds. The machines come from a content file; the player's record keeps only the purchases,
 * while what the level opens is worked out at each question. UnlockList turns both into flags of 0
 * and 1, the form shared by the route for unlocked machines, the reply to a purchase and the
 * downloaded record.
 */
#include "sandbox/lobby/Catalogue.h"

#include "sandbox/Areas.h"

namespace sandbox {

namespace {

constexpr auto SECTION = "unlocks";
constexpr int CATEGORY_COUNT = 3;

/// The categories bought with diamonds, by machine.
using Bought = std::map<std::string, std::vector<int>>;

Json UnlockList(World& world, const Player& player)
{
    Json list = Json::array();
    for (const catalogue::Machine& machine : catalogue::Machines(world)) {
        std::vector<int> flags(CATEGORY_COUNT);
        for (int category = 0; category < CATEGORY_COUNT; ++category)
            flags[category] = catalogue::IsUnlocked(player, machine, category) ? 1 : 0;
        list.push_back({{"chapter", machine.Chapter()}, {"category", flags}});
    }
    return list;
}

Json Unlock(Call& call)
{
    const catalogue::Machine& machine = catalogue::Find(call, call.Text("theme"));
    const int category = call.Number<int>("tier");
    if (category < 0 || category >= CATEGORY_COUNT)
        throw Malformed("There is no such bet category");

    // What is open already costs nothing, so a request whose reply was lost can be sent again.
    Player& me = call.Me();
    if (!catalogue::IsUnlocked(me, machine, category)) {
        // Payment comes before the record is changed, so if it throws, nothing is noted as bought.
        me.PayDiamonds(machine.unlockDiamonds.at(category));
        auto bought = me.Load<Bought>(SECTION);
        // Filed under the theme as the catalogue spells it, not as the request did: Find ignores
        // letter case, but the lookup in IsUnlocked does not.
        bought[machine.theme].push_back(category);
        me.Save(SECTION, bought);
    }
    return {{"playerUnlockedSlotMachines", UnlockList(call, me)}, {"cur4", me.diamonds}};
}

} // namespace

const std::vector<catalogue::Machine>& catalogue::Machines(World& world)
{
    return world.Content<std::vector<Machine>>("lobby/catalogue.json");
}

const catalogue::Machine& catalogue::Find(World& world, std::string_view theme)
{
    for (const Machine& machine : Machines(world)) {
        if (engine::Strings::EqualsIgnoringCase(machine.theme, theme))
            return machine;
    }
    throw Refusal("UNKNOWN_MACHINE", "There is no such machine");
}

bool catalogue::IsUnlocked(const Player& player, const Machine& machine, int category)
{
    if (category < 0 || category >= std::ssize(machine.unlockLevels))
        return false;
    // With levels 1, 20 and 50, a player at level 10 who bought category 1 has 0 and 1 open and 2
    // closed. The brackets may add an empty entry, but only to the loaded copy.
    return player.level >= machine.unlockLevels[category] ||
           std::ranges::count(player.Load<Bought>(SECTION)[machine.theme], category) > 0;
}

void AddCatalogueRoutes(Routes& routes)
{
    routes.Get("settings?category=slots",
               [](Call& call) -> Json { return {{"data", engine::json::Write(catalogue::Machines(call))}}; });
    routes.Get("player/{player}?category=player-unlocked-machines",
               [](Call& call) -> Json { return {{"playerUnlockedSlotMachines", UnlockList(call, call.Me())}}; });
    routes.Post("slots/unlock/{player}/{theme}/{tier}", Unlock);
    routes.OnDownload([](World& world, Player& player, Json& record) {
        record["playerUnlockedSlotMachines"] = UnlockList(world, player);
    });
}

} // namespace sandbox
