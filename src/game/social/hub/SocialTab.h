#pragma once

#include "game/social/hub/InboxOverlay.h"

namespace game {

/// Fills the hub's list while its tab is the current one. Leaving the tab stops its load, so no late row is made.
class SocialTab : public engine::Behaviour {
public:
    void Load();
    void Clear();
    /// Settles the loading marker, the "coming soon" prompt and the empty view.
    void RefreshHolder();
    /// Enables or disables the buttons of the rows that still have something to do.
    void SetInteractable(bool status) const;
    void RemoveRow(const engine::Behaviour& row) const;

    bool CheckEmpty() const { return checkEmpty; }
    void SetFalse() { checkEmpty = false; }

protected:
    /// A tab that needs the friends permission has a message for when it is off.
    SocialTab(InboxOverlay& hub, InboxEnum tab, std::string comingSoon = {})
        : m_instance(hub), m_tab(tab), m_comingSoon(std::move(comingSoon))
    {}

    /// Fetches the tab's records and makes their rows.
    virtual Routine Fill() = 0;

    template <class Row, class... Args>
    Row* AddRow(Args&&... args) const
    {
        return engine::Instantiate<Row>(m_instance.Holder(), std::forward<Args>(args)...);
    }

    InboxOverlay& m_instance;

private:
    Routine LoadRows();
    std::size_t RowCount() const { return m_instance.Holder().DirectChildren().size(); }

    InboxEnum m_tab;
    std::string m_comingSoon;
    bool checkEmpty = false;
};

/// A row of the hub's list: a picture and a button.
class SocialRow : public engine::Behaviour {
public:
    void SetInteractable(bool status) const { m_button.SetInteractable(status && !m_isSettled); }

protected:
    /// A settled row has nothing left to do, and its button stays disabled.
    void SetState(std::string_view caption, bool isSettled);

    engine::Image m_image_url = Child("m_image_url");
    engine::Button m_button = Child("m_button");

private:
    bool m_isSettled = false;
};

/// Prompts "There was an error <doing>: <message>".
void ShowSocialError(std::string_view doing, std::string_view message);

} // namespace game
