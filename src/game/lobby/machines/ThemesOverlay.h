#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

class ThemeButton;

/// The theme lobby: a tile for each machine. The tiles in sight are made as it opens, the others one a frame once it
/// has first been painted, and any that scrolling brings into sight at once.
class ThemesOverlay final : public BaseOverlay<ThemesOverlay> {
public:
    void Open() override;
    void Close() override;
    /// Makes sure that it shows, also when the sweepstakes lobby had put it behind itself.
    void BringForward();

    /// At chapter - 1; the tiles not made yet are made now.
    const std::vector<ThemeButton*>& ThemeButtons();
    /// Null for a chapter that has none. A tile that has not been made yet is made now.
    ThemeButton* TileOf(int chapter);
    /// The index of the tile of that name, or 8.
    int GetThemeIndex(std::string_view name) const;
    /// Recomputes every tile; those not made yet are computed as they are made.
    void UpdateInfo();

    /// Downloads the machine, or opens the bet-category picker on it.
    void OnTapTheme(ThemeButton* tile);
    /// Enters the machine, or downloads it.
    void OnClickSlotsTheme(ThemeButton* tile);
    void SetBettingCategory(int category) const;

    void OpenAddPrompt(ThemeButton* tile);
    void StopAddPrompt() { m_holdTimer.Stop(); }
    void AddFavorite();
    const engine::Node& AddPanel() const { return m_addPanel; }

    /// Makes room for the drawer, and takes it back.
    void OpenPanel();
    void ClosePanel();

    /// Orders the tiles by the remote arrangement.
    void RearrangeThemeButtons();
    int GetThemePositions(int index) const;
    int GetArrangedPositions(int index) const;
    const engine::Node& GetThemesContainer() const { return m_content; }
    void UpdateJackpots() {}
    void LoadAllJackpot() {}
    void OnDragScrollRect() {}

    /// At chapter - 1; a tile's bar is null until the tile is made.
    std::vector<engine::Bar> m_DLProgressBar;

private:
    void Awake() override;
    void OrderByUnlockLevel() const;
    int PositionOf(std::string_view tileName) const;
    /// The tile of the machine at that index, made now if it was not made yet.
    ThemeButton* MakeTile(std::size_t index);
    /// Whether the place of a tile shows, or part of it.
    bool IsInSight(const engine::Node& place) const;
    void MakeTilesInSight();
    /// Makes the tile nearest to sight of those not made yet; false when all are made.
    bool MakeNearestTile();

    engine::Node m_panel = Child("m_panel");
    engine::ScrollList m_scrollRect = Child("m_scrollRect");
    engine::Node m_content = m_scrollRect.Content();
    engine::Node m_addPanel = Child("m_addPanel");
    engine::Text m_themeTitle = Child("m_themeTitle");
    /// Both at chapter - 1. A place holds the room of its tile in the list, so that the list has its length and order
    /// before the tiles are all made; a tile is null until it is made.
    std::vector<engine::Node> m_places;
    std::vector<ThemeButton*> m_buttons;
    /// The tiles not made yet that were in reach of the unlock effect when the list last recomputed them.
    std::vector<bool> m_unlockEffectDue;
    /// Set once the tiles have first been recomputed, which tiles made later then are as they are made.
    bool m_isInfoShown = false;
    engine::RoutineHandle m_makingTiles;
    ThemeButton* currentThemeButton = nullptr;
    /// A long press has opened the prompt, so the tap that ends it must not enter the machine.
    bool m_isHold = false;
    engine::RoutineHandle m_holdTimer;
    engine::RoutineHandle m_entry;
    int m_sortingOrder = Root().SortingOrder();
    std::vector<std::string> themes;
};

} // namespace game
