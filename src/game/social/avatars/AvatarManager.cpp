/*
 * Fetches the avatar catalogue and sorts it into face, flag and cute groups, with the flags also
 * split into five pages by initial. Each record is held by shared pointer, so a flag's group and
 * its page refer to the same object, and a picture stored on it is seen through both. Fetching
 * another player's avatar is separate and leaves the groups untouched.
 */
#include "game/social/avatars/AvatarManager.h"

#include "engine/core/Strings.h"
#include "game/backend/api/AWSController.h"
#include "game/backend/api/Api.h"

namespace game {

namespace {

struct PlayerAvatarResponseModel {
    std::string avatar;
    JSON_FIELDS(avatar)
};

std::size_t FlagPageOf(std::string_view description)
{
    // A match at position 0 means that the first character is in the set. "Ghana" fails the first
    // set, as its first hit there is the "a" at 2, and matches the second, giving page 1. With no
    // match, or an empty description, the result is 4, the last page.
    constexpr std::array<std::string_view, 4> LETTERS{"abcdefABCDEF", "ghijkGHIJK", "lmnopLMNOP", "qrstuQRSTU"};
    const auto holdsInitial = [&](std::string_view letters) { return description.find_first_of(letters) == 0; };
    return std::ranges::find_if(LETTERS, holdsInitial) - LETTERS.begin();
}

} // namespace

std::string AvatarModel::Url() const
{
    // The sign-in picture already carries a full address, whereas a catalogue item holds only a
    // path.
    return Title == DEFAULT ? AvatarString : CatalogueUrl(AvatarString);
}

std::string AvatarModel::CatalogueUrl(std::string_view path)
{
    return AWSController::slotsDataStorageEndpoint() + std::string(path);
}

void AvatarManager::LoadAllAvatars()
{
    Api::Get("purchase", "category=avatar", Guard([this](const Api::Reply<>& reply) {
                 // This reply need not have a status.
                 const auto catalogue =
                     engine::json::Read<AvatarResponseModel>(reply.json).value_or(AvatarResponseModel());
                 for (const AvatarDataModel& item : catalogue.items)
                     File(item);
             }));
}

void AvatarManager::File(const AvatarDataModel& item)
{
    AvatarGroup* group = item.category == "avatar_face"   ? &m_faceItem
                         : item.category == "avatar_flag" ? &m_flagItem
                         : item.category == "avatar_cute" ? &m_cuteItem
                                                          : nullptr;
    // Other categories are dropped. The title test also lets the catalogue be loaded again without
    // doubling its items.
    if (!group || std::ranges::count(*group, item.title, &AvatarModel::Title) > 0)
        return;
    group->push_back(std::make_shared<AvatarModel>(item.product_id, item.price, item.currency, item.content, item.title,
                                                   item.description));
    if (group == &m_flagItem)
        m_flagPages.at(FlagPageOf(item.description)).push_back(group->back());
}

void AvatarManager::FetchPlayerAvatar(const engine::Image& image, const std::string& playerId)
{
    if (playerId.empty())
        return;
    // The id is encoded because it becomes part of the request path.
    Api::Get<PlayerAvatarResponseModel>("player/" + engine::Strings::PercentEncode(playerId), "category=avatar",
                                        [image](const auto& reply) { Tools::FetchPicture(image, reply->avatar); });
}

} // namespace game
