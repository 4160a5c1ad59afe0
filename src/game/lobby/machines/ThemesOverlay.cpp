/*
 * Runs the scrolling list of machine tiles. Awake lays out one light place for each theme, and the
 * tiles themselves are made later: when in sight, one a frame after opening, or when asked for by
 * chapter. Places, tiles, download bars and due effects share one index, the chapter less one,
 * while the order on screen lives only in the order of the nodes. A tap either starts a download
 * or opens the category picker, which comes back through OnClickSlotsTheme to enter the machine.
 */
#include "game/lobby/machines/ThemesOverlay.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "game/analytics/events/EventManager.h"
#include "game/backend/settings/RemoteSettingsManager.h"
#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/framework/util/Extension.h"
#include "game/lobby/LobbySupport.h"
#include "game/lobby/machines/MachineArt.h"
#include "game/lobby/machines/MachineEntry.h"
#include "game/lobby/machines/MachineSelectionOverlay.h"
#include "game/lobby/machines/ThemeButton.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/data/PlayerDataManager.h"
#include "game/slots/machine/SlotsDataManager.h"

namespace game {

namespace Preferences = engine::Preferences;

namespace {

// GetThemeIndex answers this for a name that no place has.
constexpr int firstThemeIndex = 8;
/// A tile further right than this part of the screen saves its unlock effect for later.
constexpr double UNLOCK_EFFECT_REACH = 0.85;

// Favourites are stored counting from zero: chapter 5 is kept as 4. AddFavorite must use the same
// shift.
bool IsFavorite(const ThemeButton* tile)
{
    return Extension::Contains(PlayerDataManager::Instance()->SlotFavorites(), tile->Chapter() - 1);
}

} // namespace

void ThemesOverlay::Awake()
{
    for (const Theme theme : Theme::AvailableThemes()) {
        const engine::Node place = engine::Template::Named("ThemePlace").Instantiate(m_content);
        place.SetName(theme.Name());
        m_places.push_back(place);
    }
    // A null button marks a place whose tile is not made yet. The lists are sized here once, so
    // that an index fits them all.
    m_buttons.resize(m_places.size());
    m_DLProgressBar.resize(m_places.size());
    m_unlockEffectDue.resize(m_places.size());
    OrderByUnlockLevel();
    // The list also shows more when the drawer makes room again, or the window grows.
    m_scrollRect.On("scrolled", this, [this] { MakeTilesInSight(); });
    m_scrollRect.On("widthChanged", this, [this] { MakeTilesInSight(); });
    m_addPanel.Child("confirm").OnClick(this, &ThemesOverlay::AddFavorite);
    m_addPanel.Child("cancel").OnClick(this, [this] { m_addPanel.SetActive(false); });
}

// Safe to repeat: a place that has its tile returns it, with no second set of handlers.
ThemeButton* ThemesOverlay::MakeTile(std::size_t index)
{
    if (m_buttons[index])
        return m_buttons[index];
    auto* tile = engine::Instantiate<ThemeButton>(m_places[index], static_cast<int>(index) + 1);
    tile->Root().OnClick(this, [this, tile] { OnTapTheme(tile); });
    tile->Root().On("pressed", this, [this, tile] { OpenAddPrompt(tile); });
    tile->Root().On("released", this, [this] { StopAddPrompt(); });
    m_buttons[index] = tile;
    m_DLProgressBar[index] = tile->DownloadBar();
    // Before the first UpdateInfo the tile is left bare, as that call will refresh it. A tile made
    // later must catch up here.
    if (m_isInfoShown) {
        tile->Refresh();
        tile->SetActiveFavAnim(IsFavorite(tile));
    }
    // This comes after the refresh, because the effect is refused on a tile whose lock flag is
    // set.
    if (m_unlockEffectDue[index]) {
        m_unlockEffectDue[index] = false;
        tile->PlayUnlockAnimOnce();
    }
    return tile;
}

// Compares the distance between centres with half the summed sizes. A place 560 wide in a list
// 1200 wide is in sight below an offset of 880; at exactly 880 the edges only touch, which does
// not count.
bool ThemesOverlay::IsInSight(const engine::Node& place) const
{
    const engine::Vec2 offset = place.ScreenPosition() - m_scrollRect.ScreenPosition();
    const engine::Vec2 reach = (place.Size() + m_scrollRect.Size()) * 0.5;
    return std::abs(offset.x) < reach.x && std::abs(offset.y) < reach.y;
}

void ThemesOverlay::MakeTilesInSight()
{
    for (std::size_t index = 0; index < m_places.size(); ++index) {
        if (!m_buttons[index] && IsInSight(m_places[index]))
            MakeTile(index);
    }
}

// Makes at most one tile, so that the cost is spread over frames. It answers false once none is
// missing, which ends the loop in Open.
bool ThemesOverlay::MakeNearestTile()
{
    std::optional<std::size_t> nearest;
    double nearestDistance = 0;
    for (std::size_t index = 0; index < m_places.size(); ++index) {
        const double distance = (m_places[index].ScreenPosition() - m_scrollRect.ScreenPosition()).Length();
        if (!m_buttons[index] && (!nearest || distance < nearestDistance)) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    if (nearest)
        MakeTile(*nearest);
    return nearest.has_value();
}

void ThemesOverlay::OrderByUnlockLevel() const
{
    std::vector<std::pair<engine::Node, int>> places;
    for (std::size_t index = 0; index < m_places.size(); ++index)
        places.emplace_back(m_places[index], static_cast<int>(index) + 1);
    // Sorts by first unlock level, and machines without one go last. Within a level, false sorts
    // before true, so ZadarezIdevu leads. The stable sort keeps the rest in chapter order: levels
    // 5, 1, 5 for chapters 1 to 3 give 2, 1, 3.
    std::ranges::stable_sort(places, {}, [](const std::pair<engine::Node, int>& place) {
        const Theme theme = Theme::FromChapter(place.second);
        const auto* record = SlotsDataManager::Instance()->GetSlotFromTheme(theme);
        const bool isListed = record && !record->unlockLevels.empty();
        return std::pair(isListed ? record->unlockLevels.front() : std::numeric_limits<int>::max(),
                         theme != Theme::ZadarezIdevu);
    });
    // Walks from the end, so that the first place is moved last and ends up furthest back. Only
    // the nodes move; m_places keeps its order, on which the shared index depends.
    for (auto place = places.rbegin(); place != places.rend(); ++place)
        place->first.MoveToBack();
}

void ThemesOverlay::Open()
{
    if (IsClosing())
        ShowAtOnce();
    Overlay::Open();
    Lobby::SlidePanel(*this, m_panel, TopBarHUD::Instance()->GetDrawerActive());
    m_addPanel.SetActive(false);
    m_isHold = false;
    // The scroll position and the sight test below both depend on sizes, so the layout is brought
    // up to date first.
    m_scrollRect.UpdateLayout();
    if (Preferences::HasKey("scrollPos"))
        m_scrollRect.SetScrollPosition(Preferences::GetFloat("scrollPos"));
    // Tiles in sight are made before UpdateInfo, which then refreshes them and may play their
    // unlock effect in the same pass.
    MakeTilesInSight();
    UpdateInfo();
    SlotsDataManager::Instance()->UpdateUnlockedMachines();
    // Making every tile at once held the opening up for about three frames' worth, for tiles out of sight. They
    // wait until the list has first been painted, nearest first, and scrolling makes any that it reaches at once.
    m_makingTiles.Stop();
    // The earlier routine was stopped above, so that reopening does not leave two of them making
    // tiles.
    m_makingTiles = StartRoutine([this]() -> Routine {
        co_await NextFrame();
        do
            co_await NextFrame();
        while (MakeNearestTile());
    });
}

void ThemesOverlay::BringForward()
{
    // A list already showing is only raised, which keeps its scroll position. One that is hidden
    // or closing is opened in full.
    SetSortingOrder(m_sortingOrder);
    if (!IsActive() || IsClosing())
        Open();
}

void ThemesOverlay::Close()
{
    TopBarHUD::Instance()->SetActiveDrawer(false);
    Overlay::Close();
}

// Makes each missing tile at once, so the result holds no null, at the full cost that Open spreads
// out.
const std::vector<ThemeButton*>& ThemesOverlay::ThemeButtons()
{
    for (std::size_t index = 0; index < m_buttons.size(); ++index)
        MakeTile(index);
    return m_buttons;
}

// Chapters count from 1: chapter 1 is index 0, while 0 or a chapter past the end gives null.
ThemeButton* ThemesOverlay::TileOf(int chapter)
{
    return chapter >= 1 && chapter <= std::ssize(m_buttons) ? MakeTile(static_cast<std::size_t>(chapter) - 1) : nullptr;
}

// The answer is the shared index, not the place on screen, which PositionOf gives.
int ThemesOverlay::GetThemeIndex(std::string_view name) const
{
    const auto place = std::ranges::find(m_places, name, &engine::Node::Name);
    return place == m_places.end() ? firstThemeIndex : static_cast<int>(place - m_places.begin());
}

void ThemesOverlay::UpdateInfo()
{
    m_isInfoShown = true;
    for (std::size_t index = 0; index < m_places.size(); ++index) {
        const bool inReach =
            IsActive() && m_places[index].ScreenPosition().x < UNLOCK_EFFECT_REACH * engine::Camera::ScreenSize().x;
        ThemeButton* tile = m_buttons[index];
        if (!tile) {
            // A tile not made yet has its effect noted for MakeTile. The note stays even if a
            // later call finds the place out of reach. On a screen 1920 wide, reach ends at 1632.
            m_unlockEffectDue[index] = m_unlockEffectDue[index] || inReach;
            continue;
        }
        tile->Refresh();
        tile->SetActiveFavAnim(IsFavorite(tile));
        if (inReach)
            tile->PlayUnlockAnimOnce();
    }
}

void ThemesOverlay::OnTapTheme(ThemeButton* tile)
{
    // A tap that ends a long press must not also open the machine.
    if (!tile || m_isHold)
        return;
    Lobby::PlayTap();
    const int chapter = tile->Chapter();
    // Only an unlocked machine without its bundle goes straight on, to its download. A locked or a
    // ready one gets the picker, where a category is bought or chosen.
    if (SlotsDataManager::Instance()->IsMachineUnlocked(chapter) &&
        !UnpackedThemeStorage::Instance()->IsCached(chapter))
        OnClickSlotsTheme(tile);
    else
        MachineSelectionOverlay::Instance()->Open(chapter);
}

void ThemesOverlay::OnClickSlotsTheme(ThemeButton* tile)
{
    currentThemeButton = tile;
    // The running check keeps a second click from starting another entry while one is under way.
    if (!tile || m_isHold || m_entry.IsRunning())
        return;
    StopAddPrompt();
    if (tile->Lock()) {
        tile->PlayLockAnim();
    } else if (UnpackedThemeStorage::Instance()->IsCached(tile->Chapter())) {
        // Clamped because a list dragged past its end could report a position outside 0 to 1. Open
        // restores the saved value.
        Preferences::SetFloat("scrollPos", std::clamp(m_scrollRect.ScrollPosition(), 0.0, 1.0));
        Preferences::SetInt("previous_slot_chapter", tile->Chapter());
        // The list closes itself only in onEntered, so a failed entry leaves it showing.
        m_entry = StartRoutine(EnterMachine({.chapter = tile->Chapter(), .onEntered = [this] { Close(); }}));
    } else {
        UnpackedThemeStorage::Instance()->DownloadLevel(tile->Chapter());
    }
}

void ThemesOverlay::SetBettingCategory(int category) const
{
    Profile::SetBetCategory(category);
}

// Runs on every press. It clears the hold flag, so that a short press still counts as a tap, and
// starts the timer only for a machine that is at hand, unlocked and not yet a favourite.
void ThemesOverlay::OpenAddPrompt(ThemeButton* tile)
{
    currentThemeButton = tile;
    m_isHold = false;
    StopAddPrompt();
    const Theme theme = Theme::FromChapter(tile->Chapter());
    m_themeTitle.SetText(MachineArt::Title(theme));
    m_addPanel.Set("source", MachineArt::Tile(theme));
    const bool isAtHand = UnpackedThemeStorage::Instance()->IsCached(tile->Chapter()) ||
                          Extension::Contains(RemoteSettingsManager::initialThemes, tile->Chapter());
    if (!isAtHand || tile->Lock() || IsFavorite(tile))
        return;
    m_holdTimer = Invoke(Lobby::LONG_PRESS, [this] {
        m_isHold = true;
        m_addPanel.SetActive(true);
    });
}

void ThemesOverlay::AddFavorite()
{
    Lobby::PlayTap();
    m_addPanel.SetActive(false);
    m_isHold = false;
    // OnClickSlotsTheme stores its tile before testing it, so this can be null.
    if (!currentThemeButton)
        return;
    PlayerDataManager::Instance()->AddFavorites(currentThemeButton->Chapter() - 1);
    currentThemeButton->SetActiveFavAnim();
    EventManager::Instance()->Record_Slots_AddFavorite(currentThemeButton->Root().Name());
}

void ThemesOverlay::OpenPanel()
{
    Lobby::SlidePanel(*this, m_panel, true);
}

void ThemesOverlay::ClosePanel()
{
    Lobby::SlidePanel(*this, m_panel, false);
}

void ThemesOverlay::RearrangeThemeButtons()
{
    const std::string& arrangement = RemoteSettingsManager::CurrentThemeArrangement();
    if (arrangement == "default")
        return;
    themes = engine::Strings::Split(arrangement, "_");
    std::vector<engine::Node> order = m_content.DirectChildren();
    for (const std::string& name : themes) {
        const auto named = std::ranges::find(order, name, &engine::Node::Name);
        if (named == order.end())
            continue;
        const engine::Node tile = *named;
        order.erase(named);
        // The tile has just been taken out, so the slot is capped at the end of the shortened
        // list: with 40 names and 30 tiles, 29 remain and the slot is 29, not 39.
        order.insert(order.begin() + std::min(std::ssize(themes) - 1, std::ssize(order)), tile);
    }
    for (auto tile = order.rbegin(); tile != order.rend(); ++tile)
        tile->MoveToBack();
}

// Reads the present order of the nodes, so the answer changes after a rearrangement. An unknown
// name gives 0, the same as the first tile.
int ThemesOverlay::PositionOf(std::string_view tileName) const
{
    const std::vector<engine::Node> order = m_content.DirectChildren();
    const auto tile = std::ranges::find(order, tileName, &engine::Node::Name);
    return tile == order.end() ? 0 : static_cast<int>(tile - order.begin());
}

int ThemesOverlay::GetThemePositions(int index) const
{
    return PositionOf(Theme::FromValue(index).Name());
}

// Index 0 reads the fifth name of the arrangement. Anything outside the list gives 0.
int ThemesOverlay::GetArrangedPositions(int index) const
{
    const int entry = index + 4;
    return entry >= 0 && entry < std::ssize(themes) ? PositionOf(themes[entry]) : 0;
}

} // namespace game
