#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// The ten screens that teach decorating, shown over the room editor.
class DesignHomeTutorialOverlay final : public BaseGameBundleOverlay<DesignHomeTutorialOverlay> {
public:
    void Open() override;
    /// Goes on at the screen after `startScreen`.
    void Open(int startScreen);
    void Close() override;
    void NextScreen();
    void DeactivateAllScreens() const;
    void UpdateDialogText() const;

    bool IsOnTutorial() const { return m_isOnTutorial; }
    /// Whether the tutorial exists and is running.
    static bool IsRunning() { return Exist() && Exist()->m_isOnTutorial; }

private:
    void Awake() override;
    void ActOnRoom() const;
    void Finish();

    /// The highlights, by screen.
    std::map<int, engine::Node> m_screens;
    engine::Node m_textBox = Child("m_textBox");
    engine::Text m_dialog = Child("m_dialog");
    engine::Node m_miniTextBox = Child("m_miniTextBox");
    engine::Text m_miniDialog = Child("m_miniDialog");
    engine::Node m_tapAnywhere = Child("m_tapAnywhere").OnClick(this, &DesignHomeTutorialOverlay::NextScreen);
    engine::Image m_sofaTutorial = Child("m_sofaTutorial");
    bool m_isOnTutorial = false;
    int m_currentScreen = -1;
};

} // namespace game
