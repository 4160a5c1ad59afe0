/*
 * Runs the life of a tab's rows in the shared list: Load clears it, Fill makes the rows, and
 * LoadRows then sizes the list and settles its markers. Rows are counted from the list itself, so
 * a tab keeps no count of its own.
 */
#include "game/social/hub/SocialTab.h"

#include "game/framework/dialogs/PromptOverlay.h"

namespace game {

void SocialTab::Load()
{
    Clear();
    if (m_instance.currentEnum == m_tab)
        StartRoutine(LoadRows());
}

Routine SocialTab::LoadRows()
{
    co_await Fill();
    m_instance.FitHolder(RowCount());
    RefreshHolder();
}

void SocialTab::Clear()
{
    // Stopping comes before clearing, or a running load could still add rows to the emptied list.
    StopAllRoutines();
    m_instance.ClearItems();
}

void SocialTab::RefreshHolder()
{
    if (m_instance.currentEnum != m_tab)
        return;
    m_instance.OffLoading();
    if (!m_instance.userFriendsPerm && !m_comingSoon.empty()) {
        PromptOverlay::Instance()->Open("COMING SOON!", m_comingSoon);
    } else if (RowCount() == 0) {
        m_instance.ShowEmpty(m_tab);
        checkEmpty = true;
    }
}

void SocialTab::SetInteractable(bool status) const
{
    for (const engine::Node& node : m_instance.Holder().DirectChildren()) {
        if (const auto* row = node.Get<SocialRow>())
            row->SetInteractable(status);
    }
}

void SocialTab::RemoveRow(const engine::Behaviour& row) const
{
    row.Root().Destroy();
    m_instance.AdjustHolder(static_cast<int>(RowCount()));
}

void SocialRow::SetState(std::string_view caption, bool isSettled)
{
    // Set before SetInteractable, which reads it to keep a settled button disabled.
    m_isSettled = isSettled;
    m_button.SetText(caption);
    SetInteractable(true);
}

void ShowSocialError(std::string_view doing, std::string_view message)
{
    PromptOverlay::Instance()->Open("Error", fmt::format("There was an error {}: {}", doing, message));
}

} // namespace game
