#pragma once

#include "game/designhome/furniture/Furniture.h"
#include "game/framework/Framework.h"

/// The small parts of the room editor.
namespace game {

/// The picture of one class in a room, or in a miniature of one.
class DesignHomeFurniture final : public engine::Behaviour {
public:
    explicit DesignHomeFurniture(FurnitureClass furnitureClass);

    void OnTapFurniture() const;
    void ChangeType(FurnitureType type);
    FurnitureType GetFurnitureType() const { return m_currentType; }
    FurnitureClass GetFurnitureClass() const { return m_furnitureClass; }

private:
    engine::Image m_image = Root();
    FurnitureClass m_furnitureClass;
    FurnitureType m_currentType = FurnitureType::Designer;
};

using FurnitureViews = std::map<FurnitureClass, DesignHomeFurniture*>;

/// Gives each class of a `RoomView` its view.
FurnitureViews AttachFurnitureViews(const engine::Node& roomView);
/// Every class in one style.
Room CompleteSet(FurnitureType type);

/// The marker that stands where an empty class can be furnished.
class DesignHomeNodeButton final : public engine::Behaviour {
public:
    explicit DesignHomeNodeButton(FurnitureClass nodeClass);

    void OnTapNodeButton() const;
    void UpdateMode(bool active) const { Root().Set("selected", active); }

private:
    FurnitureClass m_nodeClass;
};

/// One owned style of the chosen class, in the decorate footer.
class DesignHomeDecorateItem final : public engine::Behaviour {
public:
    /// It hides when none is owned.
    void SetFurniture(FurnitureType type, FurnitureClass furnitureClass, int count);
    void OnTapDecorateItem() const;
    FurnitureType GetFurnitureType() const { return m_furnitureType; }
    FurnitureClass GetFurnitureClass() const { return m_furnitureClass; }

private:
    void Awake() override;

    engine::Image m_furnitureImage = Child("m_furnitureImage");
    engine::Text m_amountText = Child("m_amountText");
    FurnitureType m_furnitureType{};
    FurnitureClass m_furnitureClass{};
};

/// A miniature of a submitted room or of a complete set.
class DesignHomeHistoryItem final : public engine::Behaviour {
public:
    void Init(Room room);
    void InitCatalogue(FurnitureType type) { Init(CompleteSet(type)); }
    void SetFurniture(FurnitureClass furnitureClass, FurnitureType type) const;
    void SetFurnitureActive(FurnitureClass furnitureClass, bool shown) const;
    const Room& GetSetting() const { return m_settingUsed; }

private:
    FurnitureViews m_furnitures = AttachFurnitureViews(Child("m_room"));
    Room m_settingUsed;
};

/// The lounge's footer. Its caption shows by the screen's shape, which the template follows.
class DesignHomeLoungeFooter final : public engine::Behaviour {
public:
    void Open() const { SetActive(true); }
    void Close() const { SetActive(false); }
};

class DesignHomeDecorateFooter final : public engine::Behaviour {
public:
    void Open();
    void Close() const { SetActive(false); }
    void SetSelectedFurniture(FurnitureClass furnitureClass);
    void AnimateOpen() const { Root().Play("Open"); }
    /// The pieces of the chosen class as the store now has them, where they stand.
    void UpdateCounts() const;

private:
    engine::Node m_noSelectedObject = Child("m_noSelectedObject");
    engine::ScrollList m_strip = Child("m_strip");
    std::vector<DesignHomeDecorateItem*> m_items;
    /// The class whose pieces the strip lists.
    std::optional<FurnitureClass> m_listedClass;
};

/// A strip of miniatures: the newest rooms, or the sets of all styles.
class DesignHomeHistoryFooter final : public engine::Behaviour {
public:
    void Open();
    void OpenCatalogue();
    void Close() const { SetActive(false); }

private:
    /// Fills one slot in each frame, so that the screen never stalls.
    Routine Fill(int count, std::function<void(DesignHomeHistoryItem&, int)> fill,
                 std::function<void(DesignHomeHistoryItem&, int)> onTap);

    engine::ScrollList m_strip = Child("m_strip");
};

/// The panel that tells about one piece.
class DesignHomeInfo final : public engine::Behaviour {
public:
    void Open(FurnitureType type, FurnitureClass furnitureClass) const;
    void Close() const { SetActive(false); }

private:
    engine::Text m_description = Child("m_description");
    engine::Text m_name = Child("m_name");
    engine::Image m_furnitureImage = Child("m_furnitureImage");
    engine::Button m_btnClose = Child("m_btnClose").OnClick(this, &DesignHomeInfo::Close);
};

} // namespace game
