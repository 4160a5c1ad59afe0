// Finding and showing the winning lines.
#include "game/slots/spin/SlotsGameController.h"

#include "engine/platform/Preferences.h"
#include "game/framework/audio/AudioManager.h"
#include "game/slots/hud/SlotsHUD.h"
#include "game/slots/lines/SlotsBlackout.h"
#include "game/slots/lines/SlotsBox.h"
#include "game/slots/lines/SlotsLine.h"
#include "game/slots/reels/SlotsWheelSpin.h"

namespace game {

namespace {

// These are reels, not symbols: two scatters on one reel count once.
constexpr int REELS_FOR_A_FEATURE = 3;
constexpr std::size_t MANY_LINES = 10;
constexpr Seconds TIME_PER_LINE = 1s;

} // namespace

SlotsCell* SlotsGameController::CellOf(int line, int reel) const
{
    // A pattern gives the row for each reel, counted from 0 at the top, so row 2 is cell 4.
    return m_spinWheels.at(reel)->Cell(SlotsWheel::TOP_CELL + SlotsConstants::LinePatterns.at(line).at(reel));
}

// Reads the symbols that RandomizeSymbols put on the reels, so it must run after it. The winning
// lines, sounds and jackpot flags are only added to here: whatever an earlier round left in them
// would count again.
void SlotsGameController::CheckIfWon()
{
    m_bonusCounter = static_cast<int>(std::ranges::count_if(m_spinWheels, &SlotsWheelSpin::HasBonus));
    m_scatterCounter = static_cast<int>(std::ranges::count_if(m_spinWheels, &SlotsWheelSpin::HasScatter));
    m_bIsBonus = m_bonusCounter >= REELS_FOR_A_FEATURE;
    m_bIsScatter = m_scatterCounter >= REELS_FOR_A_FEATURE;
    m_animating = m_bIsBonus || m_bIsScatter;

    for (int line = 0; line < m_totalLines; ++line) {
        std::array<LineCell, REEL_COUNT> cells;
        for (int reel = 0; reel < REEL_COUNT; ++reel)
            cells[reel] = {CellOf(line, reel)->Symbol(), CellOf(line, reel)->Multiplier()};
        const LineResult result = EvaluateLine(cells, m_dataHolder.m_payoutTable);
        if (result.cells > 0)
            m_winningLines.push_back({line, result.cells, result.pay});
        if (result.sound)
            m_rewardSounds.push_back(*result.sound);
        // A wild in the deciding run sets off the animation even if the line pays nothing.
        m_animating |= result.withWild;
        m_bIsJackpotMega |= result.prize == SlotSymbol::Mega;
        m_bIsJackpotMajor |= result.prize == SlotSymbol::Major;
        m_bIsJackpotMinor |= result.prize == SlotSymbol::Minor;
    }
    UpdateSpinCount();
}

void SlotsGameController::UpdateSpinCount()
{
    m_spinCount = engine::Preferences::GetInt("SlotsSpinCount") + 1;
    engine::Preferences::SetInt("SlotsSpinCount", m_spinCount);
}

Routine SlotsGameController::ShowWinningLines()
{
    const std::uint64_t betPerLine = SlotsHUD::Instance()->BetValue();
    // All winning cells play together first. They are stopped again before the lines are shown,
    // since each line then plays its own cells anew.
    if (m_animating) {
        for (const WinningLine& win : m_winningLines)
            PlayWinningCells(win.line, win.cells);
        co_await Wait(1.8s);
        StopCellAnimations();
        StopWheelAnimations();
    }
    m_blackout->Open();

    if (m_winningLines.size() == 1) {
        PresentLine(m_winningLines.front(), betPerLine, true);
        co_await Wait(TIME_PER_LINE);
    } else if (!m_winningLines.empty()) {
        AudioManager::Instance()->PlaySound(m_winningLines.size() < MANY_LINES ? "sfx_slots_winningpaylines_short"
                                                                               : "sfx_slots_winningpaylines");
        for (const WinningLine& win : m_winningLines) {
            m_lineController->ActivateLine(win.line);
            PlayWinningCells(win.line, win.cells);
            // The lines light up one after another and stay lit: ten of them take 0.7 s, and the
            // full picture then stands for another 0.9 s.
            co_await Wait(0.07s);
        }
        co_await Wait(0.9s);
    }
    m_lineController->ResetAll();
}

// Shows the lines in turn, one second each, and starts over after the last. Without a winning line
// it ends at once.
Routine SlotsGameController::CycleAnimations()
{
    const std::uint64_t betPerLine = SlotsHUD::Instance()->BetValue();
    for (std::size_t position = 0; !m_winningLines.empty(); position = (position + 1) % m_winningLines.size()) {
        StopCellAnimations();
        HideBoxes();
        // A copy, so that the same line can be switched off after the wait even if the list has
        // changed meanwhile.
        const WinningLine win = m_winningLines[position];
        PresentLine(win, betPerLine, false);
        co_await Wait(TIME_PER_LINE);
        m_lineController->DeactivateLine(win.line);
    }
}

void SlotsGameController::PresentLine(const WinningLine& win, std::uint64_t betPerLine, bool announcePrize) const
{
    for (int reel = 0; reel < win.cells; ++reel)
        Box(reel, SlotsConstants::LinePatterns.at(win.line).at(reel))->ShowBox();
    const SlotSymbol symbol = CellOf(win.line, 0)->Symbol();
    // The first cell is enough to tell a prize: a run of five prize symbols counts only without
    // wilds, so all five are alike.
    const bool wonPrize = announcePrize && win.cells == REEL_COUNT && IsPrize(symbol);
    // The amount is in bets per line: 25 at a bet of 200 reads as 5000.
    SlotsHUD::Instance()->UpdateMessageIcons(
        wonPrize ? "Won a prize!" : fmt::format("Pays {}", win.amount * betPerLine), symbol, win.cells);
    PlayWinningCells(win.line, win.cells);
    m_lineController->ActivateLine(win.line);
}

void SlotsGameController::PlayWinningCells(int line, int columns) const
{
    for (int reel = 0; reel < columns; ++reel) {
        SlotsCell* cell = CellOf(line, reel);
        cell->PlayWinAnimation();
        // The tall picture belongs to its anchor cell, which may lie in another row or above the
        // window, so the reel has to play it.
        if (m_themeType == ThemeType::ExpandedWild && cell->Symbol() == SlotSymbol::Wild)
            m_spinWheels[reel]->PlayWild();
    }
}

} // namespace game
