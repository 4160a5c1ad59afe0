// The avatar catalogue, and the avatars of other players.
#include "sandbox/social/Avatars.h"

#include "sandbox/Areas.h"
#include "sandbox/social/Graph.h"

namespace sandbox {

namespace {

// The title does duty as the id, as part of the product id and as the file name, so renaming an
// avatar changes all three.
struct Avatar {
    std::string title;
    std::string description;
    JSON_FIELDS(title, description)

    std::string Path() const { return fmt::format("avatars/{}.png", title); }
};

/// By category.
using Catalogue = std::map<std::string, std::vector<Avatar>>;

const Catalogue& TheCatalogue(World& world)
{
    return world.Content<Catalogue>("social/avatars.json");
}

Json ListAvatars(Call& call)
{
    // Starts as an array so that an empty catalogue is sent as an empty list and not as null.
    Json items = Json::array();
    for (const auto& [category, avatars] : TheCatalogue(call)) {
        for (const Avatar& avatar : avatars) {
            items.push_back({{"id", avatar.title},
                             {"product_id", "avatar." + avatar.title},
                             {"category", category},
                             {"subcategory", ""},
                             {"title", avatar.title},
                             {"description", avatar.description},
                             {"price", "0.00"},
                             {"currency", "free"},
                             {"content", avatar.Path()}});
        }
    }
    return {{"items", items}};
}

// Looks among the real players first and then among the made-up users, and refuses when neither
// has the id.
Json AvatarOfPlayer(Call& call)
{
    if (const Player* player = call.FindPlayer(call.Text("other")))
        return {{"avatar", call.PictureUrl(player->picture)}};
    if (const social::User* local = social::FindLocal(call, call.Text("other")))
        return {{"avatar", call.PictureUrl(local->picture)}};
    throw Refusal("PLAYER_NOT_FOUND", "There is no such player");
}

} // namespace

std::string SomeAvatar(World& world, std::size_t number)
{
    // One number in three takes a cute picture, the others a face. Both categories must exist and
    // hold at least one avatar.
    const std::vector<Avatar>& group = TheCatalogue(world).at(number % 3 == 0 ? "avatar_cute" : "avatar_face");
    // Dividing by 3 moves on one picture every three numbers, and the remainder wraps round at the
    // end. In a group of five, 7 and 8 both give the face at index 2, and 16 gives index 0.
    return group.at(number / 3 % group.size()).Path();
}

void AddAvatarRoutes(Routes& routes)
{
    routes.Get("purchase?category=avatar", ListAvatars);
    routes.Get("player/{other}?category=avatar", AvatarOfPlayer);
}

} // namespace sandbox
