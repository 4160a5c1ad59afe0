/*
 * Builds the pieces, markers, footers and miniatures of the room editor and passes their taps on.
 * A part finds the editor above it through EditorOf and calls it; the editor then changes the room
 * and, where needed, calls back into the views or the decorate footer. That footer keeps one item
 * for each style and refills it for the chosen class, while the history footer clears its strip
 * and builds new miniatures whenever it opens. A miniature uses the same kind of furniture views
 * as the full room.
 */
#include "game/designhome/room/DesignHomeParts.h"

#include "engine/core/Strings.h"
#include "game/designhome/furniture/DesignHomeManager.h"
#include "game/designhome/room/DesignHomeOverlay.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/PromptOverlay.h"

namespace game {

namespace {

constexpr int HISTORY_SLOTS = 20;

// Searches the parents at each call and dereferences the result, so a part may use it only while
// it hangs below a DesignHomeOverlay.
DesignHomeOverlay& EditorOf(const engine::Behaviour& part)
{
    return *part.Root().GetInParents<DesignHomeOverlay>();
}

} // namespace

Room CompleteSet(FurnitureType type)
{
    Room room;
    // The casts need the classes to be numbered from 0 without gaps up to FURNITURE_CLASS_COUNT.
    for (int index = 0; index < FURNITURE_CLASS_COUNT; ++index)
        room[static_cast<FurnitureClass>(index)] = type;
    return room;
}

FurnitureViews AttachFurnitureViews(const engine::Node& roomView)
{
    FurnitureViews views;
    // The complete set serves only to list the classes; its style is ignored. Each class needs a
    // child node named exactly as ToString writes it. The editor calls this from a member
    // initializer, so its roomScreen must stay declared before m_furnitures.
    for (const auto& [furnitureClass, type] : CompleteSet({}))
        views[furnitureClass] = roomView.Child(ToString(furnitureClass)).Add<DesignHomeFurniture>(furnitureClass);
    return views;
}

DesignHomeFurniture::DesignHomeFurniture(FurnitureClass furnitureClass) : m_furnitureClass(furnitureClass)
{
    Root().OnClick(this, &DesignHomeFurniture::OnTapFurniture);
}

void DesignHomeFurniture::OnTapFurniture() const
{
    DesignHomeOverlay& editor = EditorOf(*this);
    // A tap on the piece that is already selected and showing takes it out, but only while
    // decorating. Any other tap selects the class.
    if (editor.GetSelectedFurniture() == m_furnitureClass && IsActive() && editor.GetMode() == DesignHomeMode::Decorate)
        editor.RemoveSelectedFurniture();
    else
        editor.SetSelectedFurniture(m_furnitureClass);
}

void DesignHomeFurniture::ChangeType(FurnitureType type)
{
    // Kept beside the sprite because PlacedRoom reads the type back when a design is submitted.
    m_currentType = type;
    m_image.SetSprite(DesignHomeManager::GetFurnitureSprite(type, m_furnitureClass));
}

DesignHomeNodeButton::DesignHomeNodeButton(FurnitureClass nodeClass) : m_nodeClass(nodeClass)
{
    Root().OnClick(this, &DesignHomeNodeButton::OnTapNodeButton);
}

void DesignHomeNodeButton::OnTapNodeButton() const
{
    AudioManager::Instance()->PlaySound("sfx_tap_alt");
    EditorOf(*this).SetSelectedFurniture(m_nodeClass);
}

void DesignHomeDecorateItem::Awake()
{
    Root().OnClick(this, &DesignHomeDecorateItem::OnTapDecorateItem);
    // Passes the item itself, so the panel gets the type and class that the item holds at the time
    // of the tap, even after it was refilled.
    Child("m_btnInfo").OnClick(this, [this] { EditorOf(*this).OpenInfo(*this); });
    SetActive(false);
}

void DesignHomeDecorateItem::SetFurniture(FurnitureType type, FurnitureClass furnitureClass, int count)
{
    m_furnitureType = type;
    m_furnitureClass = furnitureClass;
    SetActive(count > 0);
    if (count <= 0)
        return;
    m_furnitureImage.SetSprite(DesignHomeManager::GetFurnitureIcon(type, furnitureClass));
    m_amountText.SetText(fmt::format("{}x", count));
    // The style as the briefcases name its pieces: their full name without the class.
    const std::string name = DesignHomeManager::GetFurnitureFullName(type, furnitureClass);
    const std::size_t classLength = DesignHomeManager::GetFurnitureName(furnitureClass).size();
    // Relies on the full name ending with the class name. For "Royal Sofa" and "Sofa", 10 - 4
    // leaves "Royal " and trimming gives "Royal".
    Root().Set("caption", engine::Strings::Trim(std::string_view(name).substr(0, name.size() - classLength)));
}

void DesignHomeDecorateItem::OnTapDecorateItem() const
{
    const DesignHomeOverlay& editor = EditorOf(*this);
    // A vase needs a table, so without one the tap ends in a prompt and the room stays unchanged.
    if (m_furnitureClass == FurnitureClass::Vase && !editor.IsTablePlaced())
        return PromptOverlay::Instance()->Open("TABLE FURNITURE REQUIRED", "Can't Place Vase.");
    AudioManager::Instance()->PlaySound("sfx_tap_alt");
    editor.SetFurniture(m_furnitureClass, m_furnitureType);
    editor.SetFurnitureActive(m_furnitureClass, true);
}

void DesignHomeHistoryItem::Init(Room room)
{
    m_settingUsed = std::move(room);
    // Goes through all classes, not just those in the room, so that the absent ones are hidden.
    // Only the present ones then get a type.
    for (const auto& [furnitureClass, view] : m_furnitures)
        SetFurnitureActive(furnitureClass, m_settingUsed.contains(furnitureClass));
    for (const auto& [furnitureClass, type] : m_settingUsed)
        SetFurniture(furnitureClass, type);
}

void DesignHomeHistoryItem::SetFurniture(FurnitureClass furnitureClass, FurnitureType type) const
{
    m_furnitures.at(furnitureClass)->ChangeType(type);
}

void DesignHomeHistoryItem::SetFurnitureActive(FurnitureClass furnitureClass, bool shown) const
{
    m_furnitures.at(furnitureClass)->SetActive(shown);
}

void DesignHomeDecorateFooter::Open()
{
    SetActive(true);
    m_noSelectedObject.SetActive(true);
    m_strip.SetActive(false);
    // With no class listed, UpdateCounts does nothing until the player chooses one.
    m_listedClass.reset();
    // Fills the list on the first opening only; later openings find it complete. Each new item
    // hides itself in Awake until it is given a count above zero.
    while (std::ssize(m_items) < FURNITURE_TYPE_COUNT)
        m_items.push_back(engine::Instantiate<DesignHomeDecorateItem>(m_strip.Content()));
}

void DesignHomeDecorateFooter::SetSelectedFurniture(FurnitureClass furnitureClass)
{
    m_noSelectedObject.SetActive(false);
    m_strip.SetActive(true);
    AnimateOpen();
    // Must be set before UpdateCounts, which reads the class from here.
    m_listedClass = furnitureClass;
    UpdateCounts();
    m_strip.SetScrollPosition(0);
}

void DesignHomeDecorateFooter::UpdateCounts() const
{
    if (!m_listedClass)
        return;
    // The place in m_items is the style, so item 0 always shows style 0. Styles that are not owned
    // keep their item, hidden.
    for (int style = 0; DesignHomeDecorateItem * item : m_items) {
        const auto type = static_cast<FurnitureType>(style++);
        item->SetFurniture(type, *m_listedClass, DesignHomeManager::GetFurnitureCount(type, *m_listedClass));
    }
}

void DesignHomeHistoryFooter::Open()
{
    const RoomHistory& history = DesignHomeManager::GetFurnitureHistory();
    const int count = std::min(static_cast<int>(history.size()), HISTORY_SLOTS);
    SetActive(true);
    StartRoutine(Fill(
        count,
        [newestFirst = RoomHistory(history.rbegin(), history.rbegin() + count)](DesignHomeHistoryItem& item, int slot) {
            item.Init(newestFirst[slot]);
        },
        [this](DesignHomeHistoryItem& item, int slot) { EditorOf(*this).SetSettingByHistory(item, slot); }));
}

void DesignHomeHistoryFooter::OpenCatalogue()
{
    SetActive(true);
    StartRoutine(Fill(
        FURNITURE_TYPE_COUNT,
        [](DesignHomeHistoryItem& item, int slot) { item.InitCatalogue(static_cast<FurnitureType>(slot)); },
        [this](DesignHomeHistoryItem&, int slot) {
            EditorOf(*this).SetSettingByCatalogue(static_cast<FurnitureType>(slot));
        }));
}

// The functions are taken by value, so the routine owns them after the caller has returned. With
// one frame awaited before each item, 20 rooms take 20 frames.
Routine DesignHomeHistoryFooter::Fill(int count, std::function<void(DesignHomeHistoryItem&, int)> fill,
                                      std::function<void(DesignHomeHistoryItem&, int)> onTap)
{
    m_strip.Clear();
    for (int slot = 0; slot < count; ++slot) {
        co_await NextFrame();
        auto* item = engine::Instantiate<DesignHomeHistoryItem>(m_strip.Content());
        fill(*item, slot);
        // Captures by value, since a tap can come long after the routine and its local variables
        // are gone.
        item->Root().OnClick(item, [=] { onTap(*item, slot); });
    }
}

void DesignHomeInfo::Open(FurnitureType type, FurnitureClass furnitureClass) const
{
    m_description.SetText(DesignHomeManager::GetFurnitureDescription(type, furnitureClass));
    m_name.SetText(DesignHomeManager::GetFurnitureFullName(type, furnitureClass));
    m_furnitureImage.SetSprite(DesignHomeManager::GetFurnitureIcon(type, furnitureClass));
    // Shown last, so the panel does not appear with the texts of the piece before.
    SetActive(true);
}

} // namespace game
