#pragma once

#include "game/framework/Framework.h"

namespace game {

/// A row of tabs of which one is selected. A template shows a tab's page with `visible: tab.selected`.
class TabGroup final : public engine::Owner {
public:
    /// `onChange` runs after the player has picked another tab.
    TabGroup(std::vector<engine::Button> tabs, Action onChange) : m_tabs(std::move(tabs))
    {
        for (const engine::Button& tab : m_tabs) {
            tab.OnClick(this, [this, tab, onChange] {
                if (tab.IsSelected())
                    return;
                Select(tab);
                onChange();
            });
        }
    }

    void Select(const engine::Node& selected) const
    {
        for (const engine::Button& tab : m_tabs)
            tab.SetSelected(tab == selected);
    }

    /// -1 while none is selected.
    int SelectedIndex() const
    {
        const auto selected = std::ranges::find_if(m_tabs, &engine::Button::IsSelected);
        return selected == m_tabs.end() ? -1 : static_cast<int>(selected - m_tabs.begin());
    }

private:
    std::vector<engine::Button> m_tabs;
};

} // namespace game
