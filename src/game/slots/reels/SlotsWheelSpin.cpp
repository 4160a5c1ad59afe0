/*
 * Moves one reel's strip by a chain of tweens: a wind-up, passes that each begin with a jump back
 * to the end of the strip, and a bounce to rest. A call of Spin with p_prespin starts the chain
 * and leaves it looping; one without it sets how many passes remain, and CompleteSpinning checks
 * that count as a pass ends. RandomizeSymbols writes the result into the first cells and notes
 * which features it holds, for the Play and Stop methods to use later.
 */
#include "game/slots/reels/SlotsWheelSpin.h"

#include "engine/core/Random.h"
#include "game/framework/audio/AudioManager.h"
#include "game/slots/features/FeaturePools.h"
#include "game/slots/reels/SlotsCellAnimation.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

namespace {

constexpr double AUTO_SPIN_SPEED = 1.3;
constexpr double LOOP_SPEED = 1.75;
constexpr Seconds BLUR_FADE_PER_PASS = 0.8s;
/// A picture is either sharp or blurred: this is the share of the full blur at which they change places.
constexpr double BLUR_THRESHOLD = 0.25;

Vec2 PositionOf(const SlotsCell* cell)
{
    return engine::WorldNode(cell->Root()).WorldPosition();
}

} // namespace

void SlotsWheelSpin::Init(int /*p_wheelNumber*/)
{
    m_currentThemeType = SlotsGameController::Instance()->CurrentThemeType();
    // Halt leaves the strip where it stands, so the offset is set to 0 further down, once the
    // tweens are stopped and the cells are cleared.
    Halt();
    m_hasBonus = m_hasScatter = m_hasWild = false;
    m_cumulativeCount = 0;
    for (SlotsCell* cell : m_slotsWheel->Cells())
        cell->Clear();
    m_slotsWheel->SetOffset(0, false);
}

void SlotsWheelSpin::Halt()
{
    StopTweens();
    m_prespin = false;
    m_respinCount = 0;
    m_doneSpinning = true;
    BlurEffect(0);
}

void SlotsWheelSpin::Spin(bool p_autoSpin, bool /*p_respin*/, int p_respinCount, bool p_prespin)
{
    m_prespin = p_prespin;
    m_respinCount = p_prespin ? 0 : p_respinCount;
    m_blurFade.Stop();
    if (!p_prespin) {
        // The fade spans the passes still to run: with 2 of them it takes 1.6 s. CompleteSpinning
        // stops it and sharpens the pictures however far it has come.
        m_blurFade = TweenValue(m_blurDistance, 0, {.duration = BLUR_FADE_PER_PASS * p_respinCount},
                                [this](double blur) { BlurEffect(blur); });
        return;
    }

    m_prespinExtraSpins = 0;
    // A reel that is still running out after a failed spin simply goes on.
    if (!std::exchange(m_doneSpinning, false))
        return BlurEffect(m_blurDistance);
    const auto launch = [this, p_autoSpin] {
        BlurEffect(m_blurDistance);
        RunPass(p_autoSpin ? m_speed * AUTO_SPIN_SPEED : m_speed);
    };
    // The wind-up lifts the strip by 0.55, against the direction of the run, and only its end
    // launches the first pass.
    Move(m_readyDistance, {.duration = m_readyTime, .ease = Ease::InOutSine, .onComplete = launch});
}

void SlotsWheelSpin::Move(double to, engine::Tween tween)
{
    m_movement.Stop();
    // The callback reads m_doneSpinning at each step, so one tween function serves both the run
    // and the bounce.
    m_movement = TweenValue(m_slotsWheel->Offset(), to, std::move(tween),
                            [this](double offset) { m_slotsWheel->SetOffset(offset, !m_doneSpinning); });
}

void SlotsWheelSpin::RunPass(double speed)
{
    // The time follows from the distance left, which keeps the speed the same wherever the strip
    // starts. From the wind-up it is (0.55 + 0.7) / 25 = 0.05 s.
    const Seconds duration{(m_slotsWheel->Offset() - m_stopBounceDistance) / speed};
    Move(m_stopBounceDistance, {.duration = duration, .onComplete = [this] { CompleteSpinning(); }});
}

void SlotsWheelSpin::CompleteSpinning()
{
    // While m_prespin holds, the reel loops on. After that each pass uses up one of the count: a
    // count of 2 set during a pass gives two more passes once that one ends.
    if (m_respinCount > 0 || m_prespin)
        return Respin();
    AudioManager::Instance()->PlaySound("sfx_spinningfinished");
    // Set before the bounce begins, so that SetOffset no longer treats the strip as moving.
    m_doneSpinning = true;
    m_blurFade.Stop();
    BlurEffect(0);
    Move(0, {.duration = m_stopBounceTime, .ease = Ease::OutCubic});
}

void SlotsWheelSpin::Respin()
{
    m_prespin ? ++m_prespinExtraSpins : --m_respinCount;
    // The jump must not show. The last cells first take on the look of the first ones, which are
    // in the window now; then the strip goes up by LoopOffset, keeping the same overshoot of -0.7.
    // The other way round, the end of the strip would come into view with its old pictures.
    m_slotsWheel->RepeatHead();
    m_slotsWheel->SetOffset(m_slotsWheel->LoopOffset() + m_stopBounceDistance, true);
    RunPass(m_speed * LOOP_SPEED);
}

void SlotsWheelSpin::BlurEffect(double p_value)
{
    for (SlotsCell* cell : m_slotsWheel->Cells())
        cell->SetBlurred(p_value > m_blurDistance * BLUR_THRESHOLD);
}

void SlotsWheelSpin::RandomizeSymbols(bool /*m_isFreeSpin*/, const ReelSymbols& passedSymbolsList)
{
    m_cumulativeCount = 0;
    m_hasBonus = m_hasScatter = m_hasWild = false;
    // An expanded wild of the last spin may still hang above the window.
    for (SlotsCell* cell : Head().first(SlotsWheel::TOP_CELL))
        cell->SetSymbol(SlotSymbol(engine::Random::Range(0, PAY_SYMBOL_COUNT)));

    // The rows go into cells 2, 3 and 4. If a reel holds two scatters or two bonuses, the position
    // of the lower one is kept.
    for (int index = SlotsWheel::TOP_CELL; const SlotSymbol symbol : passedSymbolsList) {
        Cell(index)->SetSymbol(symbol);
        if (symbol == SlotSymbol::Scatter) {
            m_hasScatter = true;
            m_scatterPosition = index;
        } else if (symbol == SlotSymbol::Bonus) {
            m_hasBonus = true;
            m_bonusPosition = index;
        } else if (symbol == SlotSymbol::K && m_currentThemeType == ThemeType::Cumulative) {
            ++m_cumulativeCount;
        }
        m_hasWild |= symbol == SlotSymbol::Wild;
        ++index;
    }
    // This has to come last: it reads the rows just set, and for a wild in the top row it
    // overwrites cells above the window that were filled at random.
    if (m_hasWild && m_currentThemeType == ThemeType::ExpandedWild)
        ExpandWild();
}

void SlotsWheelSpin::ExpandWild()
{
    // The cell at the top of the tall picture, by the rows that are wild.
    static const std::map<std::string, int> ANCHORS{{"100", 0}, {"110", 1}, {"111", 2}, {"011", 3}, {"001", 4}};

    std::string pattern;
    for (const SlotsCell* cell : Rows())
        pattern += cell->Symbol() == SlotSymbol::Wild ? '1' : '0';
    // The pattern reads from top to bottom. 010 and 101 have no entry, since a picture three cells
    // tall cannot cover just those rows, and their wilds stay single.
    const auto anchor = ANCHORS.find(pattern);
    if (anchor == ANCHORS.end())
        return;
    m_wildPosition = anchor->second;
    Cell(m_wildPosition)->SetExpandedWild();
    // Pattern 100 has its anchor at 0 and fills cells 1 and 2. Pattern 011 has it at 3 and fills
    // only cell 4, as the picture would otherwise run past the head.
    for (int index = m_wildPosition + 1; index < std::min(m_wildPosition + ROW_COUNT, SlotsWheel::HEAD_CELLS); ++index)
        Cell(index)->SetSymbol(SlotSymbol::Wild, false, true);
}

bool SlotsWheelSpin::ShowsItsSymbols() const
{
    return std::ranges::all_of(Head(), &SlotsCell::IsUpToDate);
}

// Here p_pos is an index into the strip, not a row: the top row is 2.
void SlotsWheelSpin::ConvertToWild(int p_pos, bool p_changeSprite)
{
    SlotsCell* cell = Cell(p_pos);
    if (cell->Symbol() == SlotSymbol::Wild)
        return;
    // The flags are settled while the cell still holds its old symbol, which the call below
    // replaces.
    m_hasBonus &= cell->Symbol() != SlotSymbol::Bonus;
    m_hasScatter &= cell->Symbol() != SlotSymbol::Scatter;
    cell->SetSymbol(SlotSymbol::Wild, p_changeSprite);
}

void SlotsWheelSpin::ConvertToStickyWild() const
{
    for (const SlotsCell* cell : Rows()) {
        if (cell->Symbol() == SlotSymbol::Wild)
            SlotsGameController::Instance()->Pool()->PlaceObject(PositionOf(cell),
                                                                 cell->BaseSpriteRenderer().GetSprite());
    }
}

void SlotsWheelSpin::PlayBonus() const
{
    // The position may be left over from an earlier spin; only the flag tells whether it means
    // anything now.
    if (m_hasBonus) {
        Cell(m_bonusPosition)->CellAnimation()->PlayBonus();
        Cell(m_bonusPosition)->SetWinning(true);
    }
}

void SlotsWheelSpin::PlayScatter() const
{
    if (m_hasScatter) {
        Cell(m_scatterPosition)->CellAnimation()->PlayScatter();
        Cell(m_scatterPosition)->SetWinning(true);
    }
}

void SlotsWheelSpin::PlayWild() const
{
    // ExpandWild moves m_wildPosition only when the pattern has an anchor, so m_hasWild alone is
    // not enough and the cell is asked as well.
    if (m_hasWild && Cell(m_wildPosition)->ShowsWildIcon())
        Cell(m_wildPosition)->PlayWinAnimation();
}

void SlotsWheelSpin::PlayCumulative() const
{
    for (int index = m_startTarget; index <= m_endTarget; ++index) {
        if (SlotsCell* cell = Cell(index); cell->Symbol() == SlotSymbol::K) {
            cell->RemoveSprite();
            SlotsGameController::Instance()->SlotsCumulativePool()->PlaceObject(PositionOf(cell));
        }
    }
}

void SlotsWheelSpin::RestoreCumulative() const
{
    for (SlotsCell* cell : Rows()) {
        if (cell->Symbol() == SlotSymbol::K)
            cell->SetSymbol(SlotSymbol::K);
    }
}

void SlotsWheelSpin::StopBonus() const
{
    Cell(m_bonusPosition)->CellAnimation()->StopBonus();
}

void SlotsWheelSpin::StopScatter() const
{
    Cell(m_scatterPosition)->CellAnimation()->StopScatter();
}

void SlotsWheelSpin::StopWilds() const
{
    // The whole head, not just the rows: an expanded wild may have its anchor in cell 0 or 1.
    for (const SlotsCell* cell : Head())
        cell->CellAnimation()->StopWild();
}

void SlotsWheelSpin::StopJackpots() const
{
    for (const SlotsCell* cell : Rows())
        cell->CellAnimation()->StopJackpot();
}

void SlotsWheelSpin::StopAnimations() const
{
    for (const SlotsCell* cell : Head())
        cell->StopAnimation();
}

std::span<SlotsCell* const> SlotsWheelSpin::Head() const
{
    // The strip must have at least HEAD_CELLS cells, as taking more from a span than it holds is
    // undefined.
    return std::span(m_slotsWheel->Cells()).first(SlotsWheel::HEAD_CELLS);
}

std::span<SlotsCell* const> SlotsWheelSpin::Rows() const
{
    return Head().last(ROW_COUNT);
}

} // namespace game
