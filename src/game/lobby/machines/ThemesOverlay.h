#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

class ThemeButton;

/// The theme lobby: a tile for each machine.
class ThemesOverlay final : public BaseOverlay<ThemesOverlay> {
public:
    void Open() override;
    void Close() override;
    /// Makes sure that it shows, also when the sweepstakes lobby had put it behind itself.
    void BringForward();

    /// At chapter - 1.
    const std::vector<ThemeButton*>& ThemeButtons() const { return m_buttons; }
    /// Null for a chapter that has none.
    ThemeButton* TileOf(int chapter) const;
    /// The index of the tile of that name, or 8.
    int GetThemeIndex(std::string_view name) const;
    /// Recomputes every tile.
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

    /// At chapter - 1.
    std::vector<engine::Bar> m_DLProgressBar;

private:
    void Awake() override;
    void OrderByUnlockLevel() const;
    int PositionOf(std::string_view tileName) const;

    engine::Node m_panel = Child("m_panel");
    engine::ScrollList m_scrollRect = Child("m_scrollRect");
    engine::Node m_content = m_scrollRect.Content();
    engine::Node m_addPanel = Child("m_addPanel");
    engine::Text m_themeTitle = Child("m_themeTitle");
    std::vector<ThemeButton*> m_buttons;
    ThemeButton* currentThemeButton = nullptr;
    /// A long press has opened the prompt, so the tap that ends it must not enter the machine.
    bool m_isHold = false;
    engine::RoutineHandle m_holdTimer;
    engine::RoutineHandle m_entry;
    int m_sortingOrder = Root().SortingOrder();
    std::vector<std::string> themes;
};

} // namespace game
