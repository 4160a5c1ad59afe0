// Gifts of coins: one a day to each friend, claimed once, by the receiver.
#include "sandbox/Areas.h"
#include "sandbox/social/Graph.h"

namespace sandbox {

namespace {

constexpr const char* GIFTS = "gift";
/// The sections that hold the ids of a player's gifts.
constexpr const char* SENT = "giftsSent";
constexpr const char* RECEIVED = "giftsReceived";

// Send accepts this kind alone, and Record writes it into each gift as its giftId.
constexpr const char* COIN_GIFT = "3d9b7c52-8e14-4a6f-b0c3-71f5a2e96d08";
constexpr std::uint64_t GIFT_COINS = 25'000;

// Record fills this by position, so the order of the first seven fields matters. A zero
// dateClaimed means unclaimed, and Claim decides by that date, not by claimStatus.
struct Gift {
    std::string id;
    std::string giftId;
    std::string from;
    std::string to;
    std::string activityId;
    Timestamp dateSent = 0;
    Timestamp dateReceived = 0;
    std::string claimStatus = "unclaimed";
    Timestamp dateClaimed = 0;
    JSON_FIELDS(id, giftId, from, to, activityId, dateSent, dateReceived, claimStatus, dateClaimed)
};

void Record(World& world, const std::string& from, const std::string& to, const std::string& activityId, UtcTime time)
{
    // Both dates are the same moment, and the claim fields keep their defaults.
    const Gift gift{world.NextId(GIFTS), COIN_GIFT, from, to, activityId, ToTimestamp(time), ToTimestamp(time)};
    world.Document(GIFTS, gift.id) = engine::json::Write(gift);
    // A side without a Player gets no entry in a list, but the gift's document exists all the
    // same.
    if (Player* sender = world.FindPlayer(from))
        sender->Section(SENT).push_back(gift.id);
    if (Player* receiver = world.FindPlayer(to))
        receiver->Section(RECEIVED).push_back(gift.id);
}

// The age counts from dateSent for both sections, and the bound is strict: with 24h, a gift sent
// at 10:00 drops out at exactly 10:00 the next day. Older ids stay in the section and are merely
// passed over.
std::vector<Gift> RecentGifts(Call& call, const char* section, std::chrono::hours age)
{
    std::vector<Gift> gifts;
    for (const std::string& id : call.Me().Load<std::vector<std::string>>(section)) {
        if (auto gift = ReadOwn<Gift>(call.Document(GIFTS, id)); ToTime(gift.dateSent) + age > call.Now())
            gifts.push_back(std::move(gift));
    }
    return gifts;
}

Json Send(Call& call)
{
    const std::string& receiver = call.Text("receiver");
    if (call.Text("kind") != COIN_GIFT)
        throw Refusal("GIFT_UNKNOWN", "There is no such kind of gift");
    if (!social::AreFriends(call, call.Me().id, receiver))
        throw Refusal("GIFT_NOT_A_FRIEND", "Gifts go to friends only");
    // The day is a rolling 24 hours, not a calendar day, and counts for each receiver apart.
    if (std::ranges::count(RecentGifts(call, SENT, 24h), receiver, &Gift::to) > 0)
        throw Refusal("GIFT_ALREADY_SENT", "This friend has had a gift today");
    Record(call, call.Me().id, receiver, call.Text("activity"), call.Now());
    return {};
}

Json Claim(Call& call)
{
    // This must stay a reference, since assigning to it below is what saves the claim.
    Json& stored = call.Document(GIFTS, call.Text("gift"));
    auto gift = ReadOwn<Gift>(stored);
    if (gift.to != call.Me().id)
        throw Refusal("GIFT_NOT_FOUND", "The caller has no such gift");
    // Both refusals come before any change, so a repeated claim adds no coins.
    if (gift.dateClaimed > 0)
        throw Refusal("GIFT_ALREADY_CLAIMED", "The gift has been claimed");
    gift.claimStatus = "claimed";
    gift.dateClaimed = ToTimestamp(call.Now());
    stored = engine::json::Write(gift);
    call.Me().AddCoins(GIFT_COINS);
    // The balances are read after AddCoins, so cur3 already includes the gift.
    return {{"giftData", {{"cur3", GIFT_COINS}}},
            {"playerData", {{"cur3", call.Me().coins}, {"cur4", call.Me().diamonds}}}};
}

// This goes straight to Record, past the friendship and daily checks of Send. It needs at least
// one made-up user.
void SendWelcomeGift(World& world, Player& player)
{
    const social::User& neighbour = social::Locals(world).front();
    const Json data{{"action", "send_gift"}, {"receiver_id", player.id}, {"sender_id", neighbour.id}};
    const Json button{{"title", "Claim Now!"}, {"action", {{"type", "custom"}, {"data", data}}}};
    // The post is made first, as an argument, because the gift keeps the post's activity id.
    Record(world, neighbour.id, player.id,
           social::PostToFeed(world, neighbour, player.id, "Enjoy these free coins!", button, world.Now()),
           world.Now());
}

} // namespace

void AddGiftRoutes(Routes& routes)
{
    routes.OnNewPlayer(SendWelcomeGift);
    routes.Get("gifts/list/{player}?type=sent", [](Call& call) -> Json {
        return {{"data",
                 engine::json::Write(RecentGifts(call, SENT, std::chrono::hours(call.Number<std::int16_t>("hours"))))}};
    });
    // Days here, hours in the sent list: 7 days become 168 hours.
    routes.Get("gifts/list/{player}?type=received", [](Call& call) -> Json {
        return {{"data", engine::json::Write(
                             RecentGifts(call, RECEIVED, std::chrono::days(call.Number<std::int16_t>("days"))))}};
    });
    routes.Post("gifts/send/{player}/{receiver}/{kind}/{activity}", Send);
    routes.Post("gifts/claim/{player}/{gift}", Claim);
}

} // namespace sandbox
