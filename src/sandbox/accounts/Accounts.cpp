// Logging in, and the record that a log-in downloads.

#include "sandbox/Areas.h"
#include "sandbox/accounts/Providers.h"
#include "sandbox/designhome/Inventory.h"

namespace sandbox {

namespace {

using engine::json::ValueOr;

constexpr const char* SECTION = "account";
// Download derives `tutorialDone` from the spins: a player with 2 is still in the tutorial, one
// with 3 is past it.
constexpr int SPINS_IN_TUTORIAL = 3;

// The contents of accounts/rules.json: what beginners and veterans start with, the coins for
// connecting a provider, and the texts and settings that go out to the client.
struct Rules {
    struct Start {
        std::uint64_t coins = 0;
        int diamonds = 0;
        int level = 1;
        int spins = 0;
        int daysOld = 0;
        JSON_FIELDS(coins, diamonds, level, spins, daysOld)
    };
    Start beginner;
    Start veteran;
    std::uint64_t connectReward = 0;
    std::string termsChanged;
    Json interstitialAds;
    std::map<std::string, std::vector<std::string>> pages;
    JSON_FIELDS(beginner, veteran, connectReward, termsChanged, interstitialAds, pages)
};

// A player's section under SECTION, loaded and saved as a whole. While `termsAccepted` is empty,
// Download leaves `clickwrapLicenseTime` out of the record.
struct Account {
    Timestamp lastLogin = 0;
    Timestamp thisLogin = 0;
    std::optional<Timestamp> termsAccepted;

    std::string appleFullName;
    std::string appleEmail;
    JSON_FIELDS(lastLogin, thisLogin, termsAccepted, appleFullName, appleEmail)
};

const Rules& TheRules(World& world)
{
    return world.Content<Rules>("accounts/rules.json");
}

// Overwrites the starting values and the whole account section, so anything else in that section
// must be written afterwards. Setting `thisLogin` here makes the first log-in report the creation
// as the previous one, not time 0.
void Begin(World& world, Player& player, const Rules::Start& start)
{
    player.coins = start.coins;
    player.diamonds = start.diamonds;
    player.level = start.level;
    player.spins = start.spins;
    // A `daysOld` of 30 puts the creation thirty days before now.
    player.created = ToTimestamp(world.Now() - std::chrono::days(start.daysOld));
    player.Save(SECTION, Account{.thisLogin = ToTimestamp(world.Now())});
}

// Writes the veteran's start over whatever CreatePlayer set up. The terms are marked as accepted
// after Begin, which replaces the section, and the furnishers come last so that they find the
// player filled in.
Player& CreateVeteran(World& world, const std::string& provider, const TestAccount& person)
{
    Player& player = world.CreatePlayer();
    Begin(world, player, TheRules(world).veteran);
    player.name = person.firstName;
    player.picture = person.picture;
    player.providers[provider] = person.id;
    player.Section(SECTION)["termsAccepted"] = ToTimestamp(world.Now());
    for (const Routes::Furnisher& furnish : world.Areas().veteran)
        furnish(world, player);
    return player;
}

/// The account that a device or a provider's user leads to. `open` makes or finds it the first time.
Player& Linked(World& world, const std::string& kind, const std::string& key, const std::function<Player&()>& open)
{
    // A link that leads to no known player falls through to `open`. The reference stays in use
    // across `open`, which may ask for other documents, as SignedIn's does through GuestOn, so it
    // must remain valid meanwhile.
    Json& link = world.Document(kind, key);
    if (Player* known = world.FindPlayer(ReadOwn<std::string>(link)))
        return *known;
    Player& player = open();
    link = player.id;
    return player;
}

// Returns the device's player as long as no provider is tied to it. Say a device leads to player
// 1: once a sign-in gives player 1 a provider, the next guest on that device gets player 2, and
// the link is rewritten to player 2.
Player& GuestOn(World& world, const std::string& deviceId)
{
    // The device id opens the account, so only its digest is kept.
    const std::string key = engine::Strings::ToHex(engine::Strings::Sha256(deviceId));
    Player& known = Linked(world, "device", key, [&]() -> Player& { return world.CreatePlayer(); });
    if (known.providers.empty())
        return known;
    // A user has made the device's progress theirs, and only their sign-in opens it: a guest starts afresh.
    Player& guest = world.CreatePlayer();
    world.Document("device", key) = guest.id;
    return guest;
}

Player& SignedIn(World& world, const std::string& provider, const Json& body, Json& reply)
{
    // The field is facebookAccessToken for Facebook, and googleToken or appleToken for the others.
    const std::string tokenKey = provider == "facebook" ? "facebookAccessToken" : provider + "Token";
    const TestAccount* person = OwnerOfToken(world, provider, ValueOr<std::string>(body, tokenKey, ""));
    if (!person)
        throw Forbidden("The provider's token is not valid");

    // Veterans are linked by the person alone, so a sign-in through another provider reaches the
    // same player. They get no connect reward.
    if (person->veteran)
        return Linked(world, "veteran", person->id,
                      [&]() -> Player& { return CreateVeteran(world, provider, *person); });
    // The lambda runs only while the person has no player yet. It takes over the device's guest
    // player, progress included, and pays the reward; later sign-ins, from whatever device, find
    // the link and leave `reply` untouched.
    return Linked(world, "user of " + provider, person->id, [&]() -> Player& {
        Player& player = GuestOn(world, body.at("deviceId"));
        player.providers[provider] = person->id;
        player.name = person->firstName;
        player.picture = person->picture;
        player.AddCoins(TheRules(world).connectReward);
        reply[provider + "ConnectReward"]["reward"]["cur3"] = TheRules(world).connectReward;
        return player;
    });
}

Json LogIn(Call& call)
{
    const Json body = call.Body();
    const std::string type = engine::Strings::ToLower(ValueOr<std::string>(body, "identityType", ""));
    const std::string deviceId = ValueOr<std::string>(body, "deviceId", "");
    if (deviceId.empty() || (type != "guest" && type != "facebook" && type != "google" && type != "apple"))
        throw Malformed("\"identityType\" and \"deviceId\" are needed");

    Json reply;
    Player& player = type == "guest" ? GuestOn(call, deviceId) : SignedIn(call, type, body, reply);
    auto account = player.Load<Account>(SECTION);
    // The previous log-in moves to `lastLogin` as the new one takes its place: a `thisLogin` of
    // 100 at time 250 gives 100 and 250.
    account.lastLogin = std::exchange(account.thisLogin, ToTimestamp(call.Now()));
    // Apple hands out the name and email only at the first authorisation, so a log-in without them
    // keeps what is stored.
    account.appleFullName = ValueOr(body, "appleFullName", account.appleFullName);
    account.appleEmail = ValueOr(body, "appleEmail", account.appleEmail);
    player.Save(SECTION, account);
    call.BindIdentity(player);
    reply["playerId"] = player.id;
    return reply;
}

Json Download(Call& call)
{
    if (call.Has("category"))
        throw Malformed("There is no such category");

    Player& player = call.Me();
    const Rules& rules = TheRules(call);
    const auto account = player.Load<Account>(SECTION);
    Json record{{"playerId", player.id},
                {"playerCreated", ToIso(ToTime(player.created))},
                {"lastLoginDate", ToIso(ToTime(account.lastLogin))},
                {"tutorialDone", player.spins >= SPINS_IN_TUTORIAL},
                {"coins", player.coins},
                {"diamond", player.diamonds},
                {"player_level", player.level},
                {"exp", player.exp},
                {"playerExpNextLevel", player.expNextLevel},
                {"mysteryGifts", player.mysteryGifts},
                {"interstitialAds", rules.interstitialAds},
                {"privacyPolicyURL", call.Url("legal/privacy")},
                {"tosURL", call.Url("legal/terms")},
                {"officialRulesURL", call.Url("legal/rules")},
                {"clickwrapLastUpdatedReadable", rules.termsChanged}};
    if (account.termsAccepted)
        record["clickwrapLicenseTime"] = ToIso(ToTime(*account.termsAccepted));
    if (!account.appleFullName.empty())
        record.update({{"appleFullName", account.appleFullName}, {"appleEmail", account.appleEmail}});
    for (const char* booster : {Player::EXP, Player::DROP, Player::DIAMOND})
        record["boosters"][booster]["expires"] = player.boosters[booster];

    // The other areas come last, so they can build on the basic record.
    for (const Routes::Describer& describe : call.Areas().download)
        describe(call, player, record);
    return record;
}

Json Update(Call& call)
{
    const Json update = call.Body();
    // A room submission is answered by SubmitRoom alone, before the terms are looked at.
    if (update.contains("furnitureHistory"))
        return SubmitRoom(call, update["furnitureHistory"]);
    // The client sends just a flag; the time of acceptance comes from the sandbox's clock.
    if (update.value("clickwrapLicenseTime", false))
        call.Me().Section(SECTION)["termsAccepted"] = ToTimestamp(call.Now());
    return {};
}

Response LegalPage(Call& call)
{
    const auto& pages = TheRules(call).pages;
    const auto page = pages.find(call.Text("page"));
    if (page == pages.end())
        throw Rejection(404, "NOT_FOUND", "There is no such page");
    // Join only puts the tag between paragraphs, so the first one gets its tag from the end of the
    // literal.
    return Response::Html("<!doctype html><meta charset=utf-8><p>" + engine::Strings::Join(page->second, "<p>"));
}

} // namespace

void AddAccountRoutes(Routes& routes)
{
    // Cuts the last character, the slash that joins API_PATH to the route names: "v1/" would give
    // "{host}/v1". ClientConfiguration fills in {host}, since the port is not known here.
    const std::string api = "{host}/" + API_PATH.substr(0, API_PATH.size() - 1);
    routes.ClientKey("apiGatewayEndpoint", api);
    routes.ClientKey("geolocationGatewayEndpoint", api);
    routes.ClientKey("slotsDataStorageEndpoint", "https://{host}/public/");
    routes.ClientKey("assetBundleStorageEndpoint", "https://{host}/public/");
    routes.ClientKey("webUIEndpoint", "https://{host}/prizes/");

    // A new player starts as a beginner unless CreateVeteran then writes its own start over this.
    routes.OnNewPlayer([](World& world, Player& player) { Begin(world, player, TheRules(world).beginner); });

    routes.Plain("GET", API_PATH + "util?param=servertime", [](Call& call) {
        return Response::FromJson({{"items", Json::array({{{"now", ToIso(call.Now())}}})}});
    });
    // Nothing here depends on where the player is.
    routes.Plain("POST", API_PATH + "player/updatelocation/{id}",
                 [](Call&) { return Response::FromJson({{"status", true}}); });
    routes.Plain("GET", "legal/{page}", LegalPage);

    routes.Plain("GET", "tessaly_casino/ban/checkban", [](Call&) { return Response::FromJson({{"success", "0"}}); });
    routes.Plain("GET", "tessaly_casino/setting/fetch_by_category?category=ranking",
                 [](Call& call) { return Response::FromJson({{"items", call.Content("accounts/ranking.json")}}); });

    routes.Post("player", LogIn);
    routes.Get("player/{player}", Download);
    routes.Post("player/update/{player}", Update);
}

} // namespace sandbox
