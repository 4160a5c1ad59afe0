/*
 * Declares the favourites screen and its tiles. The tiles report presses, releases and clicks to
 * the overlay, which keeps the selected tile, the hold timer and the prompts for all of them.
 */
#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// A favourite machine's tile.
class FavoriteButton final : public engine::Behaviour {
public:
    explicit FavoriteButton(int chapter);

    /// The machine's chapter.
    const int themeIndex;
};

/// The player's favourite machines. A long press on one offers to remove it.
class FavoriteOverlay final : public BaseOverlay<FavoriteOverlay> {
public:
    void Open() override;
    void Close() override;
    void OpenPanel();
    void ClosePanel();

    void OpenRemovePrompt(FavoriteButton* tile);
    // Leaves a prompt that already shows, and m_isHold, as they are.
    void StopRemovePrompt() { m_holdTimer.Stop(); }
    void RemoveFavorite();
    void OnClickFavoriteTheme(FavoriteButton* tile);
    void OnClickAdd();
    void OpenAddPanel() const;
    void OnDragScrollRect() const;
    const engine::Node& AddPanel() const { return m_addPanel; }
    const engine::Node& RemovePanel() const { return m_removePanel; }

private:
    void Awake() override;
    void ShowFavorites() const;
    void AdjustHolder() const;

    engine::Node m_panel = Child("m_panel");
    engine::ScrollList m_messageScrollRect = Child("m_messageScrollRect");
    engine::Node m_contentHolder = Child("m_contentHolder");
    engine::Node m_addTile = Child("m_addTile").OnClick(this, &FavoriteOverlay::OpenAddPanel);
    engine::Node m_alphaLeft = Child("m_alphaLeft");
    engine::Node m_removePanel = Child("m_removePanel");
    engine::Node m_addPanel = Child("m_addPanel");
    engine::Text m_themeTitle = Child("m_themeTitle");
    // Filled in Awake with a tile for each available machine, favourite or not.
    std::vector<FavoriteButton*> m_buttons;
    // The tile last pressed; null from Open until the first press.
    FavoriteButton* selectedButton = nullptr;
    // True once a long press has run its time, which makes the click after it do nothing.
    bool m_isHold = false;
    engine::RoutineHandle m_holdTimer;
};

} // namespace game
