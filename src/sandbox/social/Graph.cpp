/*
 * Answers the social requests of devices and keeps users, devices and feed topics as JSON
 * documents of the world. A request builds a Session, which finds the device's user; Answer then
 * runs one operation, stores the user, ties the device to it and replies. Made-up users come from
 * content and are not written back, while real ones live in documents. Friendship is worked out
 * from both users' lists, so a link stored on one side holds for both. The functions outside the
 * Session start from player ids, which lead to a user through the identity under GAME_PROVIDER.
 */
#include "sandbox/social/Graph.h"

#include "sandbox/Areas.h"
#include "sandbox/accounts/Providers.h"

namespace sandbox::social {

namespace {

// The kinds of documents.
constexpr const char* USERS = "social user";
constexpr const char* DEVICES = "social device";
constexpr const char* TOPICS = "social topic";

/// What the secret that vouches for the custom identities is for. The game gets the secret with its configuration;
/// each sandbox has its own, since whoever knows it can take any player's user.
constexpr const char* TOKEN_PURPOSE = "social token";
// Longer display names and post texts are cut to this, not refused.
constexpr std::size_t LONGEST_TEXT = 500;

/// A refusal, as the service words it.
struct GraphError : std::runtime_error {
    // Answer puts these numbers into the reply, so the client sees them.
    enum Code { IllegalArgument = 204, NoSuchUser = 205, InvalidToken = 401, NoSuchTopic = 7006 };

    GraphError(Code number, const char* message) : std::runtime_error(message), code(number) {}

    Code code;
};

// The stored author is a user's id; Describe swaps it for the user's description on the way out.
// createdAt is in Unix seconds.
struct Activity {
    std::string id;
    std::string text;
    std::string author;
    std::int64_t createdAt = 0;
    Json button;
    JSON_FIELDS(id, text, author, createdAt, button)
};

struct Announcement {
    std::string text;
    int hoursOld = 0;
    Json button;
    /// Of its picture on the picture host.
    std::string url;
    JSON_FIELDS(text, hoursOld, button, url)
};

// Timestamps are in milliseconds, and the division drops the rest: 5999 gives 5.
std::int64_t UnixSeconds(UtcTime time)
{
    return ToTimestamp(time) / 1000;
}

// Gives a copy, so a change to it lasts only once Store has written it. A made-up user wins over a
// document with the same id.
std::optional<User> FindUser(World& world, const std::string& id)
{
    if (const User* local = FindLocal(world, id))
        return *local;
    const Json& stored = world.Document(USERS, id);
    return stored.is_null() ? std::nullopt : std::optional(ReadOwn<User>(stored));
}

void Store(World& world, const User& user)
{
    // Made-up users belong to the content, so a change to one is dropped here.
    if (!FindLocal(world, user.id))
        world.Document(USERS, user.id) = engine::json::Write(user);
}

/// The real ones first.
std::vector<User> Everybody(World& world)
{
    std::vector<User> users;
    for (const std::string& id : world.DocumentKeys(USERS))
        users.push_back(ReadOwn<User>(world.Document(USERS, id)));
    // The order matters to callers: HolderOf takes the first match, and limited pages fill from
    // the front.
    users.insert(users.end(), Locals(world).begin(), Locals(world).end());
    return users;
}

// Reads through all users at each call, as there is no index by identity. An identity should have
// one holder; with two, the first in the order of Everybody wins.
std::optional<User> HolderOf(World& world, const std::string& provider, const std::string& userId)
{
    for (const User& user : Everybody(world)) {
        if (user.identities.contains(provider) && user.identities.at(provider) == userId)
            return user;
    }
    return std::nullopt;
}

// Works the same both ways: if A lists B and B lists nobody, Knows(B, A) is still true. One
// neighbour flag on either side is enough, and nobody knows himself.
bool Knows(const User& a, const User& b)
{
    return a.id != b.id && (a.neighbour || b.neighbour || std::ranges::count(a.friends, b.id) > 0 ||
                            std::ranges::count(b.friends, a.id) > 0);
}

Json Describe(const World& world, const User& user)
{
    return {{"id", user.id},
            {"displayName", user.displayName},
            {"avatarUrl", world.PictureUrl(user.picture)},
            {"identities", user.identities}};
}

Json Describe(World& world, const Activity& activity)
{
    Json described = engine::json::Write(activity);
    // An author who can no longer be found is described as an empty user, so the rest of the feed
    // can still be read.
    described["author"] = Describe(world, FindUser(world, activity.author).value_or(User()));
    return described;
}

// Appends, so the newest activity is last. The first post to a topic turns its null document into
// an array, which is how a topic comes to exist for Topic.
Activity Post(World& world, const std::string& topic, Activity activity)
{
    activity.id = world.NextId("activity");
    world.Document(TOPICS, topic).push_back(engine::json::Write(activity));
    return activity;
}

/// One request of a device. The device is known by a key of its own, and has one user at a time.
class Session {
public:
    // The device's document is filed under the SHA-256 of its key and holds the id of its current
    // user. A device whose id leads to no user gets a fresh one, which is not written until Answer
    // stores it.
    explicit Session(Call& call)
        : m_call(call), m_body(call.Body()),
          m_device(call.Document(DEVICES, engine::Strings::ToHex(engine::Strings::Sha256(Text("device")))))
    {
        if (const std::optional<User> known = FindUser(call, ReadOwn<std::string>(m_device)))
            m_me = *known;
        else
            ResetUser();
    }

    // Only a GraphError becomes an error reply. Other exceptions, such as one for a missing field,
    // pass through and skip the storing below. After a GraphError the user is stored all the same,
    // so friends that AddFriends took before the refused id remain.
    Json Answer(Json (Session::*operation)())
    {
        Json reply;
        try {
            reply["value"] = (this->*operation)();
        } catch (const GraphError& error) {
            reply["error"] = {{"code", error.code}, {"message", error.what()}};
        }
        // This comes after the operation because ResetUser and SwitchUser replace m_me: the device
        // must then point to the new user, and currentUser must show it.
        Store(m_call, m_me);
        m_device = m_me.id;
        reply["currentUser"] = Describe(m_call, m_me);
        return reply;
    }

    // The former user's document stays, so SwitchUser can return to it through one of its
    // identities.
    Json ResetUser()
    {
        m_me = {.id = m_call.NextId("user"), .displayName = "Player"};
        return true;
    }

    // Null means that the identity now belongs to the current user. If another user holds it,
    // nothing changes and the reply describes that holder, to whom the client may switch.
    Json AddIdentity()
    {
        const std::string userId = VerifiedUserId();
        if (const std::optional<User> holder = HolderOf(m_call, Text("provider"), userId);
            holder && holder->id != m_me.id)
            return Describe(m_call, *holder);
        m_me.identities[Text("provider")] = userId;
        return nullptr;
    }

    // Tells whether there was such an identity to remove.
    Json RemoveIdentity() { return m_me.identities.erase(Text("provider")) > 0; }

    Json SwitchUser()
    {
        // The token is checked before the search, so a bad one gives InvalidToken even if nobody
        // holds the identity.
        const std::optional<User> holder = HolderOf(m_call, Text("provider"), VerifiedUserId());
        // A made-up user can't become a device's user; Store would not keep its changes either.
        if (!holder || FindLocal(m_call, holder->id))
            throw GraphError(GraphError::NoSuchUser, "No user has this identity.");
        m_me = *holder;
        return true;
    }

    Json UpdateUser()
    {
        m_me.displayName = engine::Strings::Left(Text("displayName"), LONGEST_TEXT);
        return true;
    }

    Json Topic()
    {
        if (m_call.Document(TOPICS, Text("topic")).is_null())
            throw GraphError(GraphError::NoSuchTopic, "The topic does not exist.");
        return true;
    }

    Json Activities()
    {
        auto activities = ReadOwn<std::vector<Activity>>(m_call.Document(TOPICS, Text("topic")));
        // Post appends, so this puts the newest first, and the limit then cuts off the oldest.
        std::ranges::reverse(activities);
        Json page = Json::array();
        for (const Activity& activity : activities) {
            if (HasRoom(page))
                page.push_back(Describe(m_call, activity));
        }
        return page;
    }

    Json Announcements()
    {
        // A feed keeps its posts' dates: they count back from the first time that this world served them.
        Json& published = m_call.Document("announcements", "published");
        if (published.is_null())
            published = UnixSeconds(m_call.Now());
        const auto publishedAt = published.get<std::int64_t>();
        Json posts = Json::array();
        for (const Announcement& post : m_call.Content<std::vector<Announcement>>("lobby/announcements.json")) {
            // The id is the position in the content, from announcement-0, so reordering the
            // content changes the ids. With a first serving at second 1000000, a post 2 hours old
            // is dated 1000000 - 7200 = 992800.
            posts.push_back(
                {{"id", fmt::format("announcement-{}", posts.size())},
                 {"text", post.text},
                 {"button", post.button},
                 {"author", Describe(m_call, User{"game", "Stellon Slots", "social/game.png"})},
                 {"createdAt", publishedAt - std::int64_t{post.hoursOld} * 3600},
                 {"imageUrls", post.url.empty() ? Json::array() : Json::array({m_call.PictureUrl(post.url)})}});
        }
        // Other topics get an empty list, though a request for one also fixes the first serving
        // time.
        return Text("topic") == "global" ? posts : Json::array();
    }

    Json PostActivity()
    {
        // A button of the wrong shape would spoil the whole feed for its reader.
        Json button = m_body.value("button", Json());
        // Rebuilt from title, type and data alone, so extra fields are dropped. A missing or
        // mistyped one throws before anything is posted.
        if (!button.is_null()) {
            const Json action = button.at("action");
            button = {{"title", button.at("title").get<std::string>()},
                      {"action",
                       {{"type", action.at("type").get<std::string>()}, {"data", action.at("data").get<Fields>()}}}};
        }
        // The empty first field is the id, which Post fills in.
        return Describe(
            m_call,
            Post(m_call, Text("topic"),
                 {{}, engine::Strings::Left(Text("text"), LONGEST_TEXT), m_me.id, UnixSeconds(m_call.Now()), button}));
    }

    Json SuggestedFriends()
    {
        const std::vector<User> users = Everybody(m_call);
        Json page = Json::array();
        for (const User& user : users) {
            // Neighbours know everybody else, so each counts as mutual: with 5 neighbours and one
            // shared friend the count is 6. Knows leaves out both users themselves.
            const auto isMutual = [&](const User& other) { return Knows(m_me, other) && Knows(user, other); };
            // Users without an identity are passed over, and so are neighbours, as the current
            // user already knows them.
            if (HasRoom(page) && user.id != m_me.id && !user.identities.empty() && !Knows(m_me, user))
                page.push_back(
                    {{"user", Describe(m_call, user)}, {"mutualFriendsCount", std::ranges::count_if(users, isMutual)}});
        }
        return page;
    }

    // Gives the number of all friends afterwards, neighbours included, not the number added.
    Json AddFriends()
    {
        for (const std::string& id : m_body.at("userIds").get<std::vector<std::string>>()) {
            const std::optional<User> user = FindUser(m_call, id);
            if (!user || id == m_me.id)
                throw GraphError(GraphError::IllegalArgument, "That user cannot be a friend.");
            // Skips those already linked from either side, and an id that the request repeats.
            if (!Knows(m_me, *user))
                m_me.friends.push_back(id);
        }
        return std::ranges::count_if(Everybody(m_call), [&](const User& user) { return Knows(m_me, user); });
    }

    Json Friends()
    {
        // An unknown user id falls back to the current user's own friends.
        const User of = FindUser(m_call, Text("userId")).value_or(m_me);
        Json page = Json::array();
        for (const User& user : Everybody(m_call)) {
            if (HasRoom(page) && Knows(of, user))
                page.push_back(Describe(m_call, user));
        }
        return page;
    }

    Json InviteChannels()
    {
        Json channels = Json::array();
        for (const Json& channel : m_call.Content("social/invite-channels.json")) {
            // The list of registered channels is read only for a channel that needs it, so a
            // client may leave it out when none does. displayOrder counts the channels that are
            // kept: if the second of three is left out, the third gets 1.
            const std::string id = channel.at("id");
            if (!channel.value("needsRegistration", false) ||
                m_body.at("registered").get<std::set<std::string>>().contains(id))
                channels.push_back({{"id", id},
                                    {"name", channel.at("name")},
                                    {"displayOrder", channels.size()},
                                    {"iconImageUrl", m_call.PictureUrl("social/" + id + ".png")}});
        }
        return channels;
    }

private:
    // The field is required: at throws when it is missing.
    std::string Text(const char* key) const { return m_body.at(key); }
    // The signed size makes a limit of zero or less give an empty page.
    bool HasRoom(const Json& page) const { return std::ssize(page) < m_body.at("limit").get<int>(); }

    // For Facebook the id is that of the token's owner, whatever userId the request names. For
    // other providers the token must be the hex SHA-1 of the user id followed by the client
    // secret, and the id is then the request's own.
    std::string VerifiedUserId() const
    {
        if (Text("provider") == "facebook") {
            if (const TestAccount* account = OwnerOfToken(m_call, "facebook", Text("accessToken")))
                return account->id;
        } else if (EqualSecrets(Text("accessToken"), engine::Strings::ToHex(engine::Strings::Sha1(
                                                         Text("userId") + m_call.ClientSecret(TOKEN_PURPOSE))))) {
            return Text("userId");
        }
        throw GraphError(GraphError::InvalidToken, "The identity's token is not valid.");
    }

    Call& m_call;
    // Must be declared before m_device, since members are initialised in this order and the
    // device's key is read from the body.
    const Json m_body;
    // Refers into the world's documents, so assigning to it saves. It is held while operations
    // open other documents, so those must not move it.
    Json& m_device;
    User m_me;
};

// The friends are written on the veteran's side alone, which is enough for Knows. The content must
// hold at least five made-up users, or at throws.
void GiveVeteranFriends(World& world, Player& player)
{
    constexpr std::size_t FRIENDS = 5;

    User user{world.NextId("user"), player.name, player.picture, player.providers};
    // AreFriends finds a player's user by this identity; without it no friend could send this
    // player a gift.
    user.identities[GAME_PROVIDER] = player.id;
    for (std::size_t local = 0; local < FRIENDS; ++local)
        user.friends.push_back(Locals(world).at(local).id);
    Store(world, user);
    // The last of the five friends, index 4, is the one the feed reports, in a post dated 50 hours
    // back.
    const User& newest = Locals(world).at(FRIENDS - 1);
    PostToFeed(world, newest, player.id, newest.displayName + " added you as a friend.", nullptr, world.Now() - 50h);
}

} // namespace

const std::vector<User>& Locals(World& world)
{
    return world.Content<std::vector<User>>("social/locals.json");
}

// The pointer leads into the content's own list, or is null for an id that is not made up.
const User* FindLocal(World& world, const std::string& id)
{
    const auto local = std::ranges::find(Locals(world), id, &User::id);
    return local == Locals(world).end() ? nullptr : &*local;
}

// The other player must have a user in the graph, or the answer is no. A player is not his own
// friend.
bool AreFriends(World& world, const std::string& playerId, const std::string& otherPlayerId)
{
    const std::optional<User> one = HolderOf(world, GAME_PROVIDER, playerId);
    const std::optional<User> other = HolderOf(world, GAME_PROVIDER, otherPlayerId);
    // A player whose own link to the graph is missing still sees the neighbours.
    return other && playerId != otherPlayerId && Knows(one.value_or(User()), *other);
}

std::string PostToFeed(World& world, const User& author, const std::string& playerId, const std::string& text,
                       const Json& button, UtcTime time)
{
    // Each player's feed is a topic of its own: player p7 reads activityfeed_p7.
    return Post(world, "activityfeed_" + playerId, {{}, text, author.id, UnixSeconds(time), button}).id;
}

} // namespace sandbox::social

void sandbox::AddSocialGraphRoutes(Routes& routes)
{
    using social::Session;

    routes.ClientKey("socialGraphHost", "{host}");
    // The purpose must match the one in VerifiedUserId, or the tokens that the client makes would
    // not match.
    routes.ClientSecret("socialTokenSecret", social::TOKEN_PURPOSE);
    routes.OnVeteran(social::GiveVeteranFriends);

    const std::map<std::string, Json (Session::*)()> operations{{"add-identity", &Session::AddIdentity},
                                                                {"remove-identity", &Session::RemoveIdentity},
                                                                {"reset-user", &Session::ResetUser},
                                                                {"switch-user", &Session::SwitchUser},
                                                                {"update-user", &Session::UpdateUser},
                                                                {"topic", &Session::Topic},
                                                                {"activities", &Session::Activities},
                                                                {"announcements", &Session::Announcements},
                                                                {"post", &Session::PostActivity},
                                                                {"suggested-friends", &Session::SuggestedFriends},
                                                                {"add-friends", &Session::AddFriends},
                                                                {"friends", &Session::Friends},
                                                                {"invite-channels", &Session::InviteChannels}};
    // Each request gets its own Session. The operation is captured by copy because the map is gone
    // once this function returns.
    for (const auto& [name, operation] : operations)
        routes.Plain("POST", "social/" + name,
                     [operation](Call& call) { return Response::FromJson(Session(call).Answer(operation)); });
}
