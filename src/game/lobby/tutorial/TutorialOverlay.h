#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// The first-time tutorial: thirteen screens that lead through three real spins to the sign-in choice.
class TutorialOverlay final : public BaseOverlay<TutorialOverlay> {
public:
    static bool IsTutorialActive() { return Exist() && Exist()->m_isOnTutorial; }

    void Open() override;
    /// Called by its own controls, and by the machine after each spin's result.
    void NextScreen();
    void EndTutorial();
    /// "Facebook", "Google", "Apple" or "Guest".
    void OnLogin(const std::string& method);
    void OnDisclaimer() const;

    int StartingBet() const { return m_startingBet; }
    void SetStartingBet(int index) { m_startingBet = index; }
    int CurrentScreen() const { return m_currentScreen; }

    void DeactivateAllScreens() const;
    void SetBlackOverlayFade(double alpha) const;
    void PlayVoiceOver();
    void FadeUpdate(double value) const;

    bool m_isOnTutorial = false;
    /// Asks the machine to show the prize symbols in the next result.
    bool shouldOverrideForInstantWins = false;

private:
    void Awake() override;
    void Update() override;
    void FadeOut() override;
    void ReadRemoteSettings();
    int ScreenAfter(int screen) const;
    engine::Node Screen(int index) const;
    void RunScreen();
    void Welcome() const;
    Routine EnterTutorialMachine();
    void PointAtControl(std::string_view name);
    void PointAtPrize(int reel);
    void FollowReels() const;

    engine::Node m_blackOverlay = Child("m_blackOverlay");
    /// The gap in the black layer, and what of the machine it lies on.
    engine::Node m_spot = Child("m_spot");
    engine::Node m_spotlit;
    /// Where the machine's reels lie, which the speech keeps clear of.
    engine::Node m_reels = Child("m_reels");
    /// Where the machine's line message lies while it shows, which the speech below the reels keeps clear of too.
    engine::Node m_message = Child("m_message");
    engine::Image m_introStel = Child("m_introStel");
    engine::Text m_introStelText = Child("m_introStelText");
    engine::Text m_betText = Child("m_betText");
    engine::Button facebookLoginButton = Child("facebookLoginButton");
    engine::Button googleLoginButton = Child("googleLoginButton");
    engine::Button appleLoginButton = Child("appleLoginButton");
    /// The `Theme` value of the machine that it plays.
    int m_tutorialChapter = 15;
    int m_startingBet = 3;
    int m_currentScreen = -1;
    int m_prevScreen = -1;
    bool shouldDisplayInstantWin = true;
};

} // namespace game
