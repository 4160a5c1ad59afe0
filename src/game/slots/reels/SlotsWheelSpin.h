#pragma once

#include "game/slots/machine/Theme.h"
#include "game/slots/reels/SlotsWheel.h"

namespace game {

/// Drives one reel: winds it up, loops it until it is told how many passes are left, and lets it bounce to rest. It
/// also knows what the reel shows, and plays the features on it.
class SlotsWheelSpin final : public engine::Behaviour {
public:
    /// Puts the reel at rest, empty, for the open machine.
    void Init(int p_wheelNumber);
    /// Stops it where it stands.
    void Halt();

    /// With `p_prespin` it starts the reel; without, it gives the passes that follow the one under way.
    void Spin(bool p_autoSpin, bool p_respin, int p_respinCount, bool p_prespin);
    void CompleteSpinning();
    void Respin();
    void BlurEffect(double p_value);

    /// Puts the server's symbols on the rows.
    void RandomizeSymbols(bool m_isFreeSpin, const ReelSymbols& passedSymbolsList);
    /// False while some of them still wait to come round.
    bool ShowsItsSymbols() const;
    void ConvertToWild(int p_pos, bool p_changeSprite);
    void ConvertToStickyWild() const;

    void PlayBonus() const;
    void PlayScatter() const;
    void PlayWild() const;
    void PlayCumulative() const;
    /// Brings back the pictures that `PlayCumulative` sent flying.
    void RestoreCumulative() const;
    void StopBonus() const;
    void StopScatter() const;
    void StopWilds() const;
    void StopJackpots() const;
    void StopAnimations() const;

    int PrespinExtraSpins() const { return m_prespinExtraSpins; }
    /// True from the start of the bounce.
    bool DoneSpinning() const { return m_doneSpinning; }
    bool HasBonus() const { return m_hasBonus; }
    bool HasScatter() const { return m_hasScatter; }
    bool HasWild() const { return m_hasWild; }
    int CumulativeCount() const { return m_cumulativeCount; }
    SlotsWheel* ReelWheel() const { return m_slotsWheel; }
    SlotsCell* Cell(int index) const { return m_slotsWheel->Cells().at(index); }

private:
    /// In world units and seconds, y up: the reels run downwards.
    static constexpr double m_speed = 25;
    static constexpr double m_readyDistance = 0.55;
    static constexpr double m_stopBounceDistance = -0.7;
    static constexpr Seconds m_stopBounceTime = 0.26s;
    static constexpr double m_blurDistance = 1;
    /// The cells that are searched for cumulative symbols.
    static constexpr int m_startTarget = SlotsWheel::TOP_CELL;
    static constexpr int m_endTarget = SlotsWheel::BOTTOM_CELL;

    void Move(double to, engine::Tween tween);
    void RunPass(double speed);
    void ExpandWild();
    std::span<SlotsCell* const> Rows() const;
    std::span<SlotsCell* const> Head() const;

    SlotsWheel* m_slotsWheel = Root().Add<SlotsWheel>();
    /// Longer from reel to reel, which is what makes them start and stop one after another.
    Seconds m_readyTime{Root().GetNumber("readyTime")};
    ThemeType m_currentThemeType = ThemeType::Normal;
    engine::RoutineHandle m_movement;
    engine::RoutineHandle m_blurFade;
    bool m_prespin = false;
    int m_prespinExtraSpins = 0;
    int m_respinCount = 0;
    bool m_doneSpinning = true;
    int m_bonusPosition = SlotsWheel::TOP_CELL;
    int m_scatterPosition = SlotsWheel::TOP_CELL;
    int m_wildPosition = SlotsWheel::TOP_CELL;
    bool m_hasBonus = false;
    bool m_hasScatter = false;
    bool m_hasWild = false;
    int m_cumulativeCount = 0;
};

} // namespace game
