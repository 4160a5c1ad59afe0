// What the older Facebook screens read: the made-up users as Facebook friends, and their side on the Tarnel backend.
#include "sandbox/Areas.h"
#include "sandbox/accounts/Providers.h"
#include "sandbox/social/Graph.h"

namespace sandbox {

namespace {

// Both ids also go to the game as client keys, so that it can tell a gift of chips from an
// invitation in what AppRequests sends.
constexpr const char* CHIPS_OBJECT = "700100";
constexpr const char* INVITE_OBJECT = "700200";
/// So many of the made-up users play the game; the others can be invited.
constexpr std::ptrdiff_t PLAYING = 7;

// Keeps the order of the made-up users, on which the split in Friends depends. Each of them needs
// a Facebook identity, or `at` throws.
std::vector<Json> People(Call& call)
{
    GraphCaller(call);
    std::vector<Json> people;
    for (const social::User& user : social::Locals(call))
        people.push_back({{"id", user.identities.at("facebook")},
                          {"name", user.displayName},
                          {"picture", {{"data", {{"url", call.PictureUrl(user.picture)}}}}}});
    return people;
}

Response Friends(Call& call, bool playing)
{
    std::vector<Json> people = People(call);
    // Erases the half that was not asked for. Of ten people, `playing` keeps the first seven and
    // its opposite the last three. There must be at least seven, or the iterator runs past the
    // end.
    people.erase(playing ? people.begin() + PLAYING : people.begin(),
                 playing ? people.end() : people.begin() + PLAYING);
    return Response::FromJson({{"data", people}});
}

Response AppRequests(Call& call)
{
    const std::vector<Json> people = People(call);
    Json requests = Json::array();
    // The size before each push serves as both the number and the sender: chips from person 0 as
    // `request-0`, an invitation from person 1, chips from person 2. Fewer than three people make
    // `at` throw.
    for (const char* object : {CHIPS_OBJECT, INVITE_OBJECT, CHIPS_OBJECT})
        requests.push_back({{"id", fmt::format("request-{}", requests.size())},
                            {"object", {{"id", object}}},
                            {"from", people.at(requests.size())}});
    return Response::FromJson({{"data", requests}});
}

Response UserByFacebook(Call& call)
{
    // Searches only those who play, so the id of an invitable friend ends in the error below.
    for (std::ptrdiff_t i = 0; i < PLAYING; ++i) {
        // Coins grow with the place in the list, from 1250000 for the first to 8750000 for the
        // seventh, and are sent as text.
        if (const social::User& user = social::Locals(call).at(i); user.identities.at("facebook") == call.Text("id"))
            return Response::FromJson({{"name", user.displayName}, {"coins", std::to_string(1'250'000 * (i + 1))}});
    }
    return Response::FromJson({{"error", "There is no such user"}});
}

} // namespace

void AddFacebookFriendRoutes(Routes& routes)
{
    // Shares its constants with AppRequests; a different id here would no longer match the objects
    // in the requests.
    routes.ClientKey("facebookGiftObject", CHIPS_OBJECT);
    routes.ClientKey("facebookInviteObjectId", INVITE_OBJECT);
    routes.ClientKey("shareHost", "{host}");
    routes.ClientKey("facebookAppLink", "https://{host}/app");
    routes.Plain("GET", "graph/me/friends", [](Call& call) { return Friends(call, true); });
    routes.Plain("GET", "graph/me/invitable_friends", [](Call& call) { return Friends(call, false); });
    routes.Plain("GET", "graph/me/apprequests", AppRequests);
    routes.Plain("GET", "tessaly_casino/user/fetch_by_facebook", UserByFacebook);
    // Nobody has an account on the Tarnel backend, so nothing waits there.
    for (const std::string path : {"friend/fetch_friends_with_tag", "inbox/count_gifts", "inbox/count_news"})
        routes.Plain("GET", "tessaly_casino/" + path,
                     [](Call&) { return Response::FromJson({{"items", Json::array()}}); });
}

} // namespace sandbox
