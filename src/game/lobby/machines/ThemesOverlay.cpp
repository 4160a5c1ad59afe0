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

constexpr int firstThemeIndex = 8;
/// A tile further right than this part of the screen saves its unlock effect for later.
constexpr double UNLOCK_EFFECT_REACH = 0.85;

bool IsFavorite(const ThemeButton* tile)
{
    return Extension::Contains(PlayerDataManager::Instance()->SlotFavorites(), tile->Chapter() - 1);
}

} // namespace

void ThemesOverlay::Awake()
{
    for (const Theme theme : Theme::AvailableThemes()) {
        auto* tile = engine::Instantiate<ThemeButton>(m_content, theme.Chapter());
        tile->Root().OnClick(this, [this, tile] { OnTapTheme(tile); });
        tile->Root().On("pressed", this, [this, tile] { OpenAddPrompt(tile); });
        tile->Root().On("released", this, [this] { StopAddPrompt(); });
        m_buttons.push_back(tile);
        m_DLProgressBar.push_back(tile->DownloadBar());
    }
    OrderByUnlockLevel();
    m_addPanel.Child("confirm").OnClick(this, &ThemesOverlay::AddFavorite);
    m_addPanel.Child("cancel").OnClick(this, [this] { m_addPanel.SetActive(false); });
}

void ThemesOverlay::OrderByUnlockLevel() const
{
    std::vector<ThemeButton*> tiles = m_buttons;
    std::ranges::stable_sort(tiles, {}, [](const ThemeButton* tile) {
        const Theme theme = Theme::FromChapter(tile->Chapter());
        const auto* record = SlotsDataManager::Instance()->GetSlotFromTheme(theme);
        const bool isListed = record && !record->unlockLevels.empty();
        return std::pair(isListed ? record->unlockLevels.front() : std::numeric_limits<int>::max(),
                         theme != Theme::ZadarezIdevu);
    });
    for (auto tile = tiles.rbegin(); tile != tiles.rend(); ++tile)
        (*tile)->Root().MoveToBack();
}

void ThemesOverlay::Open()
{
    if (IsClosing())
        ShowAtOnce();
    Overlay::Open();
    Lobby::SlidePanel(*this, m_panel, TopBarHUD::Instance()->GetDrawerActive());
    m_addPanel.SetActive(false);
    m_isHold = false;
    m_scrollRect.UpdateLayout();
    if (Preferences::HasKey("scrollPos"))
        m_scrollRect.SetScrollPosition(Preferences::GetFloat("scrollPos"));
    UpdateInfo();
    SlotsDataManager::Instance()->UpdateUnlockedMachines();
}

void ThemesOverlay::BringForward()
{
    SetSortingOrder(m_sortingOrder);
    if (!IsActive() || IsClosing())
        Open();
}

void ThemesOverlay::Close()
{
    TopBarHUD::Instance()->SetActiveDrawer(false);
    Overlay::Close();
}

ThemeButton* ThemesOverlay::TileOf(int chapter) const
{
    return chapter >= 1 && chapter <= std::ssize(m_buttons) ? m_buttons[chapter - 1] : nullptr;
}

int ThemesOverlay::GetThemeIndex(std::string_view name) const
{
    const auto tile = std::ranges::find(m_buttons, name, [](const ThemeButton* each) { return each->Root().Name(); });
    return tile == m_buttons.end() ? firstThemeIndex : static_cast<int>(tile - m_buttons.begin());
}

void ThemesOverlay::UpdateInfo()
{
    for (ThemeButton* tile : m_buttons) {
        tile->Refresh();
        tile->SetActiveFavAnim(IsFavorite(tile));
        if (IsActive() && tile->Root().ScreenPosition().x < UNLOCK_EFFECT_REACH * engine::Camera::ScreenSize().x)
            tile->PlayUnlockAnimOnce();
    }
}

void ThemesOverlay::OnTapTheme(ThemeButton* tile)
{
    if (!tile || m_isHold)
        return;
    Lobby::PlayTap();
    const int chapter = tile->Chapter();
    if (SlotsDataManager::Instance()->IsMachineUnlocked(chapter) &&
        !UnpackedThemeStorage::Instance()->IsCached(chapter))
        OnClickSlotsTheme(tile);
    else
        MachineSelectionOverlay::Instance()->Open(chapter);
}

void ThemesOverlay::OnClickSlotsTheme(ThemeButton* tile)
{
    currentThemeButton = tile;
    if (!tile || m_isHold || m_entry.IsRunning())
        return;
    StopAddPrompt();
    if (tile->Lock()) {
        tile->PlayLockAnim();
    } else if (UnpackedThemeStorage::Instance()->IsCached(tile->Chapter())) {
        Preferences::SetFloat("scrollPos", std::clamp(m_scrollRect.ScrollPosition(), 0.0, 1.0));
        Preferences::SetInt("previous_slot_chapter", tile->Chapter());
        m_entry = StartRoutine(EnterMachine({.chapter = tile->Chapter(), .onEntered = [this] { Close(); }}));
    } else {
        UnpackedThemeStorage::Instance()->DownloadLevel(tile->Chapter());
    }
}

void ThemesOverlay::SetBettingCategory(int category) const
{
    Profile::SetBetCategory(category);
}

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
        order.insert(order.begin() + std::min(std::ssize(themes) - 1, std::ssize(order)), tile);
    }
    for (auto tile = order.rbegin(); tile != order.rend(); ++tile)
        tile->MoveToBack();
}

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

int ThemesOverlay::GetArrangedPositions(int index) const
{
    const int entry = index + 4;
    return entry >= 0 && entry < std::ssize(themes) ? PositionOf(themes[entry]) : 0;
}

} // namespace game
