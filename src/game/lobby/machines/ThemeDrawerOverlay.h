#pragma once

#include "game/framework/Framework.h"
#include "game/framework/Profile.h"

namespace game {

/// The top bar's drawer, whose switches change between the theme lobby and the favourites. The bar keeps it out of
/// sight and presses the switches itself.
class ThemeDrawerOverlay final : public engine::Behaviour {
public:
    bool IsOpen() const { return m_isOpen; }
    void OnClickThemeDrawer() { Slide(!m_isOpen); }
    void OpenPanel() { Slide(true); }
    void ClosePanel() { Slide(false); }

    /// Each turns its switch on, and so runs the switch's handler.
    void OnClickDrawerSlots();
    void OnClickOpenFavorites();
    void NewsRedirectToClassicSlots();

    void OnClickVideoSlotsButton();
    void OnClickFavoritesButton();
    void OnClickHotButton(const engine::Node& /*panel*/) {}
    void OnClickClassicSlotsButton() {}
    /// Closes the lobby that shows.
    static void InitOnClick();
    void SetInteractbleToggle(bool on) const;

private:
    enum Switch { HOT, VIDEO_SLOTS, CLASSIC_SLOTS, FAVORITES };

    void Awake() override;
    void Slide(bool open);
    void Select(Switch which) const;
    void ChangeTo(GameMode mode, Action openLobby);

    engine::Node m_panel = Child("ThemeDrawer");
    engine::Node drawerArrow = Child("drawerArrow").OnClick(this, &ThemeDrawerOverlay::OnClickThemeDrawer);
    std::vector<engine::Button> m_toggle = Children<engine::Button>("m_toggle");
    bool m_isOpen = false;
    engine::RoutineHandle m_change;
};

} // namespace game
