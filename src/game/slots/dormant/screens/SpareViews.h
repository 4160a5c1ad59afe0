#pragma once

#include "game/framework/Framework.h"

namespace game {

/// A panel of pages, named "m_pages", with a button to either side. The top bar rests while it shows.
class InfoTable final : public engine::Behaviour {
public:
    void Open();
    void Close() const;
    void Next() { OpenPage(m_currentPage + 1); }
    void Previous() { OpenPage(m_currentPage - 1); }
    /// From 1.
    void OpenPage(int p_page);

private:
    std::vector<engine::Node> m_pages = Root().FindChild("m_pages") ? Children("m_pages") : std::vector<engine::Node>();
    engine::Button m_previousBtn = Child("m_previousBtn").OnClick(this, &InfoTable::Previous);
    engine::Button m_nextBtn = Child("m_nextBtn").OnClick(this, &InfoTable::Next);
    engine::Button m_btnClose = Child("m_btnClose").OnClick(this, &InfoTable::Close);
    int m_currentPage = 1;
};

/// A panel that is kept across scenes, and tells whether one shows.
class InfoViewPanel final : public engine::Behaviour {
public:
    static inline bool g_fShow = true;

private:
    void Awake() override { Root().KeepAcrossScenes(); }
    void OnEnable() override { g_fShow = true; }
    void OnDisable() override { g_fShow = false; }
};

/// A button that is labelled with a bet.
class BetButton final : public engine::Behaviour {
public:
    void SetLabel(std::string_view label) const { m_buttonLabel.SetText(label); }
    std::string Label() const { return m_buttonLabel.GetText(); }

private:
    engine::Text m_buttonLabel = Root();
};

/// Counts the bonuses of the current chapter, on this device.
class SlotsJackpot final : public engine::Behaviour {
public:
    void Init();
    void AddJackpotCount();
    void ClaimJackpot() const { Root().Play("JackpotClaim"); }
    int JackPotValue() const { return m_jackpotVal; }

private:
    void ShowCount() const;

    engine::Text m_jackpotLabel = Child("m_jackpotLabel");
    int m_jackpotVal = 0;
    int m_chapter = 0;
};

} // namespace game
