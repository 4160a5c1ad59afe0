/*
 * Fills the paytable from the open machine and turns its pages. Init writes the icons and texts
 * but only empties the lines page; the diagrams are drawn by UpdateDisplay, once that page is
 * turned to and found empty. Enabling starts at the first page, and each turn goes through
 * UpdateDisplay too. Sprites come from the theme's storage and figures from the machine's
 * definition, so both have to be in place before Init runs.
 */
#include "game/slots/hud/SlotsPaytable.h"

#include "engine/core/Strings.h"
#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/framework/audio/AudioManager.h"
#include "game/slots/spin/SlotsGameController.h"

#include <fmt/ranges.h>

namespace game {

namespace {

// The order matters: the values index the array of pages in UpdateDisplay, and the first and last
// bound its clamp.
enum Page { SYMBOLS, FEATURES, LINES };

const SlotsStripDataHolder& Machine()
{
    return SlotsGameController::Instance()->Definition();
}

engine::Sprite SpriteOf(SlotSymbol symbol)
{
    return UnpackedThemeStorage::Instance()->symbols.at(static_cast<std::size_t>(symbol));
}

/// The wild of the kinds that share the plain features page does more than stand in.
std::optional<std::string_view> WildDescription(ThemeType kind)
{
    switch (kind) {
    case ThemeType::WildConverter:
        return "On the middle reel it turns more symbols wild, and stands in for all but the bonus, the scatter and "
               "the prizes.";
    case ThemeType::WildMultiplier:
        return "Multiplies the pay of the lines it completes, and stands in for all but the bonus, the scatter and "
               "the prizes.";
    case ThemeType::StickyWild:
        return "In free spins it stays put until they end, and stands in for all but the bonus, the scatter and the "
               "prizes.";
    default:
        return std::nullopt;
    }
}

} // namespace

void SlotsPaytable::Init() const
{
    // An empty page is what makes UpdateDisplay draw the lines again, so without this those of a
    // former machine would stay.
    m_linesPage.DestroyChildren();
    const auto m_cells = Children<engine::Image>("m_cells");
    for (int index = 0; index < std::ssize(m_cells); ++index)
        m_cells[index].SetSprite(SpriteOf(SlotSymbol(index)));

    using enum SlotSymbol;
    // The collected symbol is shown with the picture of K, not with that of Cumulative.
    for (const auto& [name, symbol] :
         {std::pair{"bonusIcon", Bonus}, {"wildIcon", Wild}, {"scatterIcon", Scatter}, {"cumulativeIcon", K}}) {
        for (const auto& icon : Children<engine::Image>(name))
            icon.SetSprite(SpriteOf(symbol));
    }
    const auto jackpotIcon = Children<engine::Image>("jackpotIcon");
    // The icons repeat in threes: 0, 1 and 2 show Minor, Major and Mega, and 3 shows Minor again.
    for (std::size_t index = 0; index < jackpotIcon.size(); ++index)
        jackpotIcon[index].SetSprite(SpriteOf(std::array{Minor, Major, Mega}.at(index % 3)));

    SetPayoutDescription();
    SetBonusDescription();
    if (const auto wild = WildDescription(SlotsGameController::Instance()->CurrentThemeType()))
        m_featurePage.Set("wildText", *wild);
    engine::Text(Child("cumulativeText"))
        .SetText(fmt::format("Collecting {} of these symbols on wins gives you a bonus",
                             Machine().cumulativeProgressTarget));
}

void SlotsPaytable::DrawLines() const
{
    constexpr double PAGE_WIDTH = 1740;
    m_linesPage.Set("count", Machine().LineCount());
    // The spacing comes off each column's share: with 6 columns and a spacing of 10, 1740 / 6 - 10
    // gives 280.
    const double width = PAGE_WIDTH / m_linesPage.GetNumber("columns") - m_linesPage.GetNumber("spacing");
    for (const auto& pattern : Machine().Patterns()) {
        const engine::Node m_line = engine::Template::Named("PaytableLine").Instantiate(m_linesPage);
        m_line.SetWidth(width);
        // The pattern {0, 1, 2, 1, 0} is passed on as "01210", one digit for each reel.
        m_line.Set("rows", fmt::format("{}", fmt::join(pattern, "")));
    }
}

void SlotsPaytable::SetPayoutDescription() const
{
    const auto cards = Children("symbol");
    for (int index = 0; index < std::ssize(cards); ++index)
        SetPayoutText(cards[index].Children<engine::Text>("payout"), SlotSymbol(index));
}

void SlotsPaytable::SetPayoutText(const std::vector<engine::Text>& p_text, SlotSymbol p_payoutSymbol)
{
    const SymbolPayout payout = Machine().m_payoutTable.GetPayout(p_payoutSymbol);
    // A text's place in the list decides its count: the first takes 5 and the fourth 2. A fifth
    // would ask for 1, which pays 0, and be hidden.
    for (int count = REEL_COUNT; const engine::Text& text : p_text) {
        const std::int64_t pay = payout.For(count--);
        text.SetText(std::to_string(pay));
        text.Parent().SetActive(pay != 0);
    }
}

void SlotsPaytable::SetBonusDescription() const
{
    for (const auto& text : Children<engine::Text>("m_bonusText"))
        text.SetText("Get 3 or more bonus symbols to play a Mini Game!");
}

void SlotsPaytable::SetWildPayOut() const
{
    const SymbolPayout payout = Machine().m_payoutTable.GetPayout(SlotSymbol::Wild);
    for (const engine::Node& page : {m_featurePage, m_expandedPage}) {
        if (!page.FindChild("wildDesc"))
            continue;
        for (int count = REEL_COUNT; const auto& text : page.Children<engine::Text>("wildDesc"))
            text.SetText(engine::Strings::Grouped(payout.For(count--)));
    }
}

void SlotsPaytable::OnEnable()
{
    m_displayIndex = SYMBOLS;
    UpdateDisplay();
}

void SlotsPaytable::Turn(int pages)
{
    m_displayIndex += pages;
    UpdateDisplay();
}

void SlotsPaytable::UpdateDisplay()
{
    // Turning past either end stays on the end page: -1 becomes 0 and 3 becomes 2. The lookup in
    // the array of pages relies on it.
    m_displayIndex = std::clamp<int>(m_displayIndex, SYMBOLS, LINES);
    const auto* controller = SlotsGameController::Instance();
    // Without a controller the kind counts as Normal, which leads to the plain features page.
    const ThemeType kind = controller ? controller->CurrentThemeType() : ThemeType::Normal;
    const engine::Node features = kind == ThemeType::ExpandedWild ? m_expandedPage
                                  : kind == ThemeType::Cumulative ? m_cumulativePage
                                                                  : m_featurePage;
    const engine::Node shown = std::array{m_symbolPage, features, m_linesPage}.at(m_displayIndex);
    // A hundred diagrams would hold up the entry to a machine, and few players turn this far.
    if (shown == m_linesPage && m_linesPage.DirectChildren().empty())
        DrawLines();
    // All five are gone through, so that the features pages of the other kinds are hidden as well.
    for (const engine::Node& m_display : {m_symbolPage, m_featurePage, m_expandedPage, m_cumulativePage, m_linesPage})
        m_display.SetActive(m_display == shown);
    Root().Set("page", m_displayIndex);
    m_left.SetInteractable(m_displayIndex > SYMBOLS);
    m_right.SetInteractable(m_displayIndex < LINES);
}

void SlotsPaytable::OnCloseClick() const
{
    AudioManager::Instance()->PlayDefaultTapSound();
    SetActive(false);
}

} // namespace game
