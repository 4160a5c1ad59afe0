#pragma once

#include "game/framework/screens/BaseOverlay.h"
#include "game/slots/machine/Theme.h"

namespace game {

/// The popup that announces a new machine.
class ThemePopupOverlay final : public BaseGameBundleOverlay<ThemePopupOverlay> {
public:
    /// Shows the machine that the player's level unlocks; without one it closes at once.
    void Open() override;
    /// By `Theme` value.
    void Open(int value);
    /// Clears the machine's pause flag.
    void Close() override;
    void ChangeDownloadButton() const { m_Download.SetActive(true); }
    void OnTapTheme();

    /// The machine whose download the popup started: the end of that download, and of no other, brings it back.
    static inline Theme s_awaitedMachine;

private:
    void FadeOut() override;

    engine::Image m_themeImage = Child("m_themeImage");
    engine::Button m_Download = Child("m_Download").OnClick(this, &ThemePopupOverlay::OnTapTheme);
    engine::Button m_btnClose = Child("m_btnClose").OnClick(this, &ThemePopupOverlay::Close);
    Theme slot;
};

} // namespace game
