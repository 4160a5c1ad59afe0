#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// The player's panel, which slides in from the left. The plain `Open` shows nothing until `OpenPanel` slides it in.
class SideMenuOverlay final : public BaseGameBundleOverlay<SideMenuOverlay> {
public:
    /// Whether the panel is slid in.
    static inline bool isOpen = false;

    void OpenPanel();
    /// Only slides the panel out.
    void Close() override;
    void CloseForGood();

    void Initialize();
    void UpdateName();
    void UpdateLevel();
    void UpdateAvatar();
    void UpdateVip() {}

    void OnClickSettings();
    void OnClickLogout();
    void LogInWithFB();
    void OnClickAvatar();
    void OnClickProfile() {}
    void OnClickAbout() {}

private:
    void Awake() override;
    void Slide(bool in);

    engine::Node m_panel = Child("m_panel");
    engine::Node BlackBG = Child("BlackBG");
    engine::Image m_avatarImage = Child("m_avatarImage");
    engine::Text m_nameText = Child("m_nameText");
    engine::Text m_levelText = Child("m_levelText");
    engine::Button m_LogIn = Child("m_LogIn").OnClick(this, &SideMenuOverlay::LogInWithFB);
    engine::Button m_LogOut = Child("m_LogOut").OnClick(this, &SideMenuOverlay::OnClickLogout);
    std::string m_shownAvatar;
};

} // namespace game
