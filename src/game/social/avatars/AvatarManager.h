#pragma once

#include "game/framework/objects/Managers.h"

namespace game {

struct AvatarDataModel {
    std::string id;
    std::string product_id;
    std::string category;
    std::string subcategory;
    std::string title;
    std::string description;
    std::string price;
    std::string currency;
    /// The picture's path on the picture host.
    std::string content;
    JSON_FIELDS(id, product_id, category, subcategory, title, description, price, currency, content)
};

struct AvatarResponseModel {
    std::vector<AvatarDataModel> items;
    JSON_FIELDS(items)
};

/// A picture that the player can choose.
struct AvatarModel {
    /// The title of the picture that came with the sign-in.
    static constexpr const char* DEFAULT = "default";

    std::string ProductId;
    std::string Price;
    std::string Currency;
    std::string AvatarString;
    std::string Title;
    std::string Description;
    /// Empty until it has been downloaded.
    engine::Sprite AvatarSprite;

    std::string Url() const;
    /// Of a catalogue picture, from its path on the picture host.
    static std::string CatalogueUrl(std::string_view path);
};

using AvatarGroup = std::vector<std::shared_ptr<AvatarModel>>;

/// The catalogue of avatars, by group.
class AvatarManager final : public NonMonoManager<AvatarManager> {
public:
    void LoadAllAvatars();
    /// Within a group, the first item with a title wins.
    void File(const AvatarDataModel& item);

    /// Shows another player's avatar in `image`, which keeps its picture when there is none.
    static void FetchPlayerAvatar(const engine::Image& image, const std::string& playerId);

    AvatarGroup m_faceItem;
    AvatarGroup m_flagItem;
    AvatarGroup m_cuteItem;
    /// The flags again: A to F, G to K, L to P, Q to U, and all the others.
    std::array<AvatarGroup, 5> m_flagPages;
};

} // namespace game
