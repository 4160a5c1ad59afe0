#pragma once

#include "game/framework/Framework.h"
#include "game/slots/machine/SlotSymbol.h"

namespace game {

/// The open machine's three pages of rules: its payouts, its features and its pay lines.
class SlotsPaytable final : public engine::Behaviour {
public:
    void Init() const;
    void OnLeftClick() { Turn(-1); }
    void OnRightClick() { Turn(1); }
    void OnCloseClick() const;
    void UpdateDisplay();
    void SetPayoutDescription() const;
    /// The texts are for five, four, three and two in a line. One that pays nothing is hidden with its row.
    static void SetPayoutText(const std::vector<engine::Text>& p_text, SlotSymbol p_payoutSymbol);
    void SetBonusDescription() const;
    /// Fills the texts named "wildDesc", four to a page, when the template has any.
    void SetWildPayOut() const;

private:
    void OnEnable() override;
    void Turn(int pages);
    void DrawLines() const;

    engine::Node m_symbolPage = Child("m_symbolPage");
    engine::Node m_featurePage = Child("m_featurePage");
    engine::Node m_expandedPage = Child("m_expandedPage");
    engine::Node m_cumulativePage = Child("m_cumulativePage");
    engine::Node m_linesPage = Child("m_linesPage");
    engine::Button m_left = Child("m_left").OnClick(this, &SlotsPaytable::OnLeftClick);
    engine::Button m_right = Child("m_right").OnClick(this, &SlotsPaytable::OnRightClick);
    engine::Button m_close = Child("m_close").OnClick(this, &SlotsPaytable::OnCloseClick);
    int m_displayIndex = 0;
};

} // namespace game
