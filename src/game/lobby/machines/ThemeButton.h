#pragma once

#include "game/framework/Framework.h"

namespace game {

/// One machine's tile, 560 x 490: `engine::Instantiate<ThemeButton>(parent, chapter)`. Its root is the button.
class ThemeButton final : public engine::Behaviour {
public:
    explicit ThemeButton(int chapter);

    int Chapter() const { return m_chapter; }
    void SetChapter(int chapter);
    bool Lock() const { return m_bIsLocked; }
    bool DLLock() const { return m_bIsDLLocked; }
    int LineCount() const { return static_cast<int>(Root().GetNumber("lineCount")); }
    int StartingBet() const { return static_cast<int>(Root().GetNumber("startingBet")); }

    /// Shows the machine as coming soon, locked, to be downloaded, downloading or ready, and answers whether it is
    /// ready.
    bool Refresh();
    /// For an unlocked machine, once on each device.
    void PlayUnlockAnimOnce();

    void SetLock(bool locked);
    void SetDLLock(bool locked);
    void SetReqLevel(std::string_view level) const;
    void SetInteractable(bool on) const;
    /// Writes the percentage.
    void SetProgressBar(double progress) const;
    /// The fill of its download.
    const engine::Bar& DownloadBar() const { return m_downloadBar; }
    void PlayUnlockAnim();
    void PlayLockAnim() const {}
    void SetActiveFavAnim(bool shown = true) const { favoriteAnimation.SetActive(shown); }

    void DisplayNormalButton() const { Display({}); }
    void DisplayDownloadable() const { Display(m_dlImage); }
    void DisplayComingSoon() const;
    void DisplayNextUpdate() const;

private:
    void Display(const engine::Node& mark) const;

    engine::Node m_lockImage = Child("m_lockImage");
    engine::Node m_DLlockImage = Child("m_DLlockImage");
    engine::Text m_requiredLevelText = Child("m_requiredLevelText");
    engine::Node m_dlImage = Child("m_dlImage");
    engine::Bar m_downloadBar = Child("m_downloadBar");
    engine::Text m_progressText = Child("m_progressText");
    engine::Node favoriteAnimation = Child("favoriteAnimation");
    engine::Node nextUpdateTag = Child("nextUpdateTag");
    engine::Node comingSoonTag = Child("comingSoonTag");
    int m_chapter = 0;
    bool m_bIsLocked = false;
    bool m_bIsDLLocked = false;
};

} // namespace game
