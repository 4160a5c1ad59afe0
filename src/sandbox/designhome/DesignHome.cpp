/*
 * Keeps each player's furniture, finished rooms and collectibles, and pays coins for rooms, photos
 * and complete collections. All of that lives in one saved section: a function loads a copy of it,
 * changes the copy and saves it, so a throw in between leaves the saved state as it was. Drops are
 * reported as positions in the content lists, while the counts are kept by name, or by item number
 * for collectibles. SubmitRoom is the centre: it checks ownership, scores the room, may add new
 * pieces, and appends the room to the history that PayForShare later refers to.
 */
#include "sandbox/Areas.h"
#include "sandbox/designhome/Inventory.h"

namespace sandbox {

namespace {

constexpr auto SECTION = "designhome";
constexpr std::size_t FEWEST_PIECES = 3;
/// What a room pays is divided by this once the day's full rewards are used up.
constexpr std::uint64_t TIRED_JUDGE_DIVISOR = 100;

using Names = std::vector<std::string>;
using Weights = std::vector<double>;
/// Styles by class.
using Room = std::map<std::string, std::string>;
using Counts = std::map<std::string, std::map<std::string, int>>;

struct Rules {
    Names classes;
    /// Of the standing styles. The seasonal ones drop in their months only.
    Weights styleWeights;
    // The probability that a drop is seasonal, from 0 to 1.
    double seasonalChance = 0;
    // Names of styles, with January first. Each name must also stand in the list of styles, or the
    // drop throws.
    std::vector<Names> seasonsByMonth;
    Room starterRoom;
    std::uint64_t coinsPerPiece = 0;
    std::uint64_t coinsPerMatchSquared = 0;
    std::uint64_t completeSetBonus = 0;
    int fullyPaidRoomsPerDay = 0;
    Names collections;
    Weights collectionWeights;
    Weights itemWeights;
    // In the order of the collections, since ClaimCollection looks a prize up by the collection's
    // position.
    std::vector<std::uint64_t> collectionPrizes;
    /// For the photo of a room, once a room.
    std::uint64_t shareReward = 0;
    JSON_FIELDS(classes, styleWeights, seasonalChance, seasonsByMonth, starterRoom, coinsPerPiece, coinsPerMatchSquared,
                completeSetBonus, fullyPaidRoomsPerDay, collections, collectionWeights, itemWeights, collectionPrizes,
                shareReward)
};

struct Style {
    std::string name;
    JSON_FIELDS(name)
};

struct Home {
    /// By style and class.
    Counts furniture;
    // Oldest first. Rooms are only appended, because a room's place here is its number in
    // sharedRooms.
    std::vector<Room> history;
    /// By collection and item.
    Counts collectibles;
    // Counted in whole UTC days since 1970.
    std::int64_t lastRoomDay = 0;
    int roomsThatDay = 0;
    /// The places in the history of the rooms whose photo has been paid for.
    std::vector<int> sharedRooms;
    JSON_FIELDS(furniture, history, collectibles, lastRoomDay, roomsThatDay, sharedRooms)
};

const Rules& RulesOf(World& world)
{
    return world.Content<Rules>("designhome/rules.json");
}

const std::vector<Style>& StylesOf(World& world)
{
    return world.Content<std::vector<Style>>("designhome/styles.json");
}

// Gives a position in the weights. They need not add up to one: with 1 and 3, position 1 comes
// three times in four.
int Weighted(World& world, const Weights& weights)
{
    return std::discrete_distribution<int>(weights.begin(), weights.end())(world.Random());
}

// Looks before it reads, so asking about a piece that the player never had gives 0 and adds no
// empty entry.
int Owned(const Counts& counts, const std::string& group, const std::string& item)
{
    return counts.contains(group) && counts.at(group).contains(item) ? counts.at(group).at(item) : 0;
}

// The game gets these values as JSON text inside a JSON string, not as nested objects.
template <class T>
std::string AsText(const T& value)
{
    return engine::json::Dump(engine::json::Write(value));
}

// Changes only the home it is given; saving is left to the caller. That lets SubmitRoom add pieces
// to the copy that it is already working on.
Drop AddRandomPiece(World& world, Home& home)
{
    const Rules& rules = RulesOf(world);
    const std::vector<Style>& styles = StylesOf(world);
    // The weights belong to the first styles of the list, so their order must match it. This draw
    // happens even when a seasonal style then replaces it.
    int style = Weighted(world, rules.styleWeights);
    if (world.Chance(rules.seasonalChance)) {
        const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(world.Now()));
        // Months count from 1 and the list from 0, hence the subtraction: December is place 11.
        const std::string& season = world.Pick(rules.seasonsByMonth.at(static_cast<unsigned>(today.month()) - 1));
        // A name that is not found gives the length of the list, and the checked access below then
        // throws.
        style = static_cast<int>(std::ranges::find(styles, season, &Style::name) - styles.begin());
    }
    const auto place = static_cast<int>(world.Between(0, std::ssize(rules.classes) - 1));
    ++home.furniture[styles.at(style).name][rules.classes.at(place)];
    return {"furniture", style, place};
}

/// Fuller pays more, and more of one style pays much more.
std::uint64_t Score(const Rules& rules, const Room& room)
{
    std::map<std::string, std::uint64_t> piecesByStyle;
    // The size of the largest group of one style, kept up to date as the pieces are counted.
    std::uint64_t matching = 0;
    for (const auto& [place, style] : room)
        matching = std::max(matching, ++piecesByStyle[style]);
    // Five pieces, three of them Modern and two English, give 5 times coinsPerPiece plus 9 times
    // coinsPerMatchSquared. The bonus needs one style in as many places as there are classes.
    return room.size() * rules.coinsPerPiece + matching * matching * rules.coinsPerMatchSquared +
           (matching == rules.classes.size() ? rules.completeSetBonus : 0);
}

Json Collections(Call& call)
{
    Json rewards = Json::array();
    for (const std::uint64_t prize : RulesOf(call).collectionPrizes)
        rewards.push_back({{"cur3", prize}});
    return {{"collectibles", AsText(call.Me().Load<Home>(SECTION).collectibles)},
            {"configData", {{"type", RulesOf(call).collections}, {"reward", rewards}}}};
}

Json ClaimCollection(Call& call)
{
    const Rules& rules = RulesOf(call);
    const auto collection = std::ranges::find(rules.collections, call.Text("collection"));
    if (collection == rules.collections.end())
        throw Malformed("There is no such collection");

    Home home = call.Me().Load<Home>(SECTION);
    // Takes one copy of every item. An item that was never won starts at 0, falls to -1 and
    // refuses the claim; the copies already taken off are lost with this unsaved home. Counts of
    // 2, 1, 1 become 1, 0, 0, and what is left counts towards the next claim.
    for (std::size_t item = 0; item < rules.itemWeights.size(); ++item) {
        if (--home.collectibles[*collection][std::to_string(item)] < 0)
            throw Refusal("COLLECTION_INCOMPLETE");
    }
    const std::uint64_t prize = rules.collectionPrizes.at(collection - rules.collections.begin());
    call.Me().AddCoins(prize);
    call.Me().Save(SECTION, home);
    return {{"prizeData", {{"prizeType", "cur3"}, {"prizeValue", prize}}},
            {"playerCasinoData", {{"collectibles", AsText(home.collectibles)}}}};
}

/// The photo itself goes to the social network, which pays nothing: the game asks for its coins here.
Json PayForShare(Call& call)
{
    Home home = call.Me().Load<Home>(SECTION);
    // The place of the room in the history, from 0.
    const int room = call.Number<int>("room");
    if (room < 0 || room >= std::ssize(home.history))
        throw Malformed("There is no such room");
    if (std::ranges::find(home.sharedRooms, room) != home.sharedRooms.end())
        throw Refusal("ROOM_ALREADY_SHARED");
    home.sharedRooms.push_back(room);
    const std::uint64_t prize = RulesOf(call).shareReward;
    call.Me().AddCoins(prize);
    call.Me().Save(SECTION, home);
    return {{"prizeData", {{"prizeType", "cur3"}, {"prizeValue", prize}}}};
}

/// A complete Modern set, two rooms, the Cards to claim, and plenty of odds and ends.
void FurnishVeteran(World& world, Player& player)
{
    const Rules& rules = RulesOf(world);
    // The second room starts empty and is filled by the loop below. As the history is not empty,
    // SubmitRoom will not add the starter pieces for this player.
    Home home{.history = {rules.starterRoom, {}}};
    for (int turn = 0; const std::string& place : rules.classes) {
        // Places 0, 3, 6 and so on are shown in Modern, the rest in English.
        const char* style = turn++ % 3 == 0 ? "Modern" : "English";
        home.history.back()[place] = style;
        // The Modern piece is owned for every place, whichever style the room shows there.
        home.furniture["Modern"][place] = home.furniture[style][place] = 1;
    }
    home.furniture["Designer"]["Carpet"] = 1;
    for (int piece = 0; piece < 40; ++piece)
        AddRandomPiece(world, home);
    for (std::size_t collection = 0; collection < rules.collections.size(); ++collection) {
        // The first collection gets items 0 to 4. The next two get four items each, the three
        // after them three, and so on downwards.
        for (std::size_t item = 0; item < (collection == 0 ? 5 : 4 - collection / 3); ++item)
            home.collectibles[rules.collections[collection]][std::to_string(item)] =
                item == 4 ? 1 : static_cast<int>(world.Between(1, 4));
    }
    player.Save(SECTION, home);
}

} // namespace

// Loads and saves the section itself, so a caller that holds its own loaded Home must not save it
// afterwards, or the new piece is lost.
Drop DropFurniture(World& world, Player& player)
{
    Home home = player.Load<Home>(SECTION);
    Drop drop = AddRandomPiece(world, home);
    player.Save(SECTION, home);
    return drop;
}

Drop DropCollectible(World& world, Player& player)
{
    const Rules& rules = RulesOf(world);
    // Braces fix the order of the two draws, collection first, so the same seed gives the same
    // drop.
    Drop drop{"collection", Weighted(world, rules.collectionWeights), Weighted(world, rules.itemWeights)};
    Home home = player.Load<Home>(SECTION);
    ++home.collectibles[rules.collections.at(drop.type)][std::to_string(drop.index)];
    player.Save(SECTION, home);
    return drop;
}

Json SubmitRoom(Call& call, const Json& room)
{
    const Rules& rules = RulesOf(call);
    // Anything that does not read as a room becomes an empty one, which the next check turns away.
    const Room pieces = engine::json::Read<Room>(room).value_or(Room());
    if (pieces.size() < FEWEST_PIECES)
        throw Malformed("A room is an object of at least three styles by class");

    Home home = call.Me().Load<Home>(SECTION);
    // The tutorial hands out its four pieces on the device; they become real with the first room.
    for (const auto& [place, style] : home.history.empty() ? rules.starterRoom : Room())
        ++home.furniture[style][place];
    // Runs after the starter pieces are added, or a beginner's first room would be refused.
    for (const auto& [place, style] : pieces) {
        if (Owned(home.furniture, style, place) <= 0)
            throw Refusal("FURNITURE_NOT_OWNED");
    }

    // Pieces are never used up, so without a limit one room would pay without end.
    const std::int64_t today = std::chrono::floor<std::chrono::days>(call.Now()).time_since_epoch().count();
    // The exchange stores today and hands back the day of the last room. With two rooms already
    // today this is the third; on a new day the count starts again at 1.
    home.roomsThatDay = std::exchange(home.lastRoomDay, today) == today ? home.roomsThatDay + 1 : 1;
    const bool paysInFull = home.roomsThatDay <= rules.fullyPaidRoomsPerDay;
    // Rounds down: a room worth 2550 pays 25 once the judge is tired.
    const std::uint64_t prize = Score(rules, pieces) / (paysInFull ? 1 : TIRED_JUDGE_DIVISOR);

    // A piece is won for the 7th, the 10th and the 13th of the room.
    std::vector<Drop> items;
    for (std::size_t needed = 7; paysInFull && needed <= pieces.size(); needed += 3)
        items.push_back(AddRandomPiece(call, home));
    // Kept whether or not it paid in full. It must come after the starter pieces, which depend on
    // an empty history.
    home.history.push_back(pieces);
    call.Me().AddCoins(prize);
    call.Me().Save(SECTION, home);
    // Here the furniture and the history go out as nested JSON, unlike in the routes below, which
    // send them as text.
    return {{"data",
             {{"prizeType", "cur3"},
              {"prizeValue", prize},
              {"items", engine::json::Write(items)},
              {"furnitureCount", home.furniture},
              {"furnitureHistory", home.history}}}};
}

void AddDesignHomeRoutes(Routes& routes)
{
    routes.Get("player/{player}?category=furniture-count", [](Call& call) -> Json {
        return {{"furnitureCount", AsText(call.Me().Load<Home>(SECTION).furniture)}};
    });
    routes.Get("player/{player}?category=furniture-history", [](Call& call) -> Json {
        return {{"furnitureHistory", AsText(call.Me().Load<Home>(SECTION).history)}};
    });
    routes.Get("player/{player}?category=collections", Collections);
    routes.Post("collectibles/{player}/{collection}", ClaimCollection);
    routes.Post("rewards/{player}/ROOM_SHARE/{room}", PayForShare);

    routes.OnVeteran(FurnishVeteran);
    // The downloaded record carries the same text under the same names as the single requests
    // above.
    routes.OnDownload([](World&, Player& player, Json& record) {
        const Home home = player.Load<Home>(SECTION);
        record["furnitureCount"] = AsText(home.furniture);
        record["furnitureHistory"] = AsText(home.history);
        record["collectibles"] = AsText(home.collectibles);
    });
}

} // namespace sandbox
