#pragma once

#include "sandbox/core/World.h"

#include <set>

/// The social graph: users with their identities and friends, and feed topics.
namespace sandbox::social {

inline constexpr const char* GAME_PROVIDER = "zadarezidevu";

struct User {
    std::string id;
    std::string displayName;
    /// A path on the picture host.
    std::string picture;
    std::map<std::string, std::string> identities;
    std::vector<std::string> friends;
    /// A made-up user who is everybody's friend from the start.
    bool neighbour = false;
    JSON_FIELDS(id, displayName, picture, identities, friends, neighbour)
};

/// The made-up users. Each has its own id as its player id.
const std::vector<User>& Locals(World& world);
const User* FindLocal(World& world, const std::string& id);
/// By player id, real or made up.
bool AreFriends(World& world, const std::string& playerId, const std::string& otherPlayerId);
/// Posts to a player's feed, and gives the activity's id. The button may be null.
std::string PostToFeed(World& world, const User& author, const std::string& playerId, const std::string& text,
                       const Json& button, UtcTime time);

} // namespace sandbox::social
