// From the applied reply to reels at rest.
#include "game/slots/spin/SlotsGameController.h"

#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/framework/audio/AudioManager.h"
#include "game/slots/features/CumulativeOverlay.h"
#include "game/slots/features/FeaturePools.h"
#include "game/slots/features/WheelAnimations.h"
#include "game/slots/reels/SlotsWheelSpin.h"
#include "game/slots/spin/ReelPasses.h"

namespace game {

namespace {

constexpr int MIDDLE_REEL = 2;
constexpr int LAST_REEL = REEL_COUNT - 1;

/// Counts the bonus, or the scatter, symbols as the reels stop, and lights their reels while three can still come.
class FeatureWatch {
public:
    using Effect = void (WheelAnimations::*)() const;

    // The list is kept by reference and must outlive the watch; both watches in WatchReelsStop
    // share the controller's own list.
    FeatureWatch(const std::vector<WheelAnimations*>& animations, Effect play, Effect stop)
        : m_animations(animations), m_play(play), m_stop(stop)
    {}

    // Must be called once for each reel, from left to right, because the number of reels left is
    // worked out from the index.
    void OnReelStopped(int reel, bool showsSymbol)
    {
        const int reelsLeft = LAST_REEL - reel;
        // With five reels, a first symbol on the third gives 0 + 1 + 2 = 3 and is lit and counted.
        // A first one on the fourth gives 0 + 1 + 1 = 2; three can no longer come, so it is passed
        // over.
        if (showsSymbol && m_count + 1 + reelsLeft >= NEEDED) {
            (m_animations[reel]->*m_play)();
            ++m_count;
        }
        // Once three are out of reach, the reels lit so far go dark too.
        if (m_count + reelsLeft < NEEDED) {
            for (const WheelAnimations* each : m_animations)
                (each->*m_stop)();
        }
    }

    // True from the second symbol on. While a reel is left to stop, a third can then still come.
    bool IsBuilding() const { return m_count >= NEEDED - 1; }

private:
    static constexpr int NEEDED = 3;

    const std::vector<WheelAnimations*>& m_animations;
    Effect m_play;
    Effect m_stop;
    int m_count = 0;
};

} // namespace

// Brings the reels to rest in three steps: wait until each shows the reply's symbols, give each
// its number of extra passes, then follow the stops. The passes are worked out from all reels
// together, before the first is told to stop.
Routine SlotsGameController::StopReels()
{
    // Symbols that came late must first go round, out of sight.
    co_await WaitUntil([this] { return std::ranges::all_of(m_spinWheels, &SlotsWheelSpin::ShowsItsSymbols); });

    std::array<SpinningReel, REEL_COUNT> reels;
    std::ranges::transform(m_spinWheels, reels.begin(), [](const SlotsWheelSpin* reel) {
        return SpinningReel{reel->HasBonus(), reel->HasScatter(), reel->PrespinExtraSpins()};
    });
    const auto passes = PassesBeforeStop(reels);
    for (int reel = 0; reel < REEL_COUNT; ++reel)
        m_spinWheels[reel]->Spin(m_isAutoSpin, false, passes[reel], false);

    co_await WatchReelsStop();
    co_await PlayAfterStop();
}

Routine SlotsGameController::WatchReelsStop()
{
    AudioManager* audio = AudioManager::Instance();
    FeatureWatch bonus(m_wheelAnimations, &WheelAnimations::PlayBonus, &WheelAnimations::StopBonus);
    FeatureWatch scatter(m_wheelAnimations, &WheelAnimations::PlayScatter, &WheelAnimations::StopScatter);
    const auto building = [&] { return bonus.IsBuilding() || scatter.IsBuilding(); };

    // Reels are awaited in order, so one that comes to rest early is handled only after those to
    // its left.
    for (int index = 0; index < REEL_COUNT; ++index) {
        const SlotsWheelSpin* reel = m_spinWheels[index];
        co_await WaitUntil([reel] { return reel->DoneSpinning(); });
        if (index == LAST_REEL) {
            audio->StopSoundEffects();
            audio->PlaySound("sfx_spinningfinished");
            // At this point building() does not count this reel yet. It is true just when the
            // previous round played a puro sound for this reel, which now gives way to the
            // spinning sound.
            co_await Wait(0.05s);
        } else if (building()) {
            audio->StopSoundEffects();
            audio->PlaySound("sfx_spinning", true);
        }
        m_wheelAnimations[index]->StopPuro();

        bonus.OnReelStopped(index, reel->HasBonus());
        scatter.OnReelStopped(index, reel->HasScatter());
        // Now this reel is counted. With bonuses on the first and third reels, the count reaches 2
        // here at index 2 and the fourth reel gets the puro effect.
        if (index < LAST_REEL && building()) {
            const bool lastIsNext = index + 1 == LAST_REEL;
            audio->PlaySound(lastIsNext ? "sfx_slots_puro5" : "sfx_slots_puro34", !lastIsNext);
            m_wheelAnimations[index + 1]->PlayPuro();
        }
    }
}

// Plays what the theme adds once the reels rest, before the result is evaluated. The converter
// plays only if the converted middle reel holds a wild.
Routine SlotsGameController::PlayAfterStop()
{
    if (m_themeType == ThemeType::Cumulative)
        CumulativeOverlay::Instance()->AddReward(cumulativeReward);
    else if (m_themeType == ThemeType::StickyWild)
        m_stickyPool->DeactivatePool();
    else if (m_themeType == ThemeType::WildConverter &&
             std::ranges::count(convertedWheels[MIDDLE_REEL], SlotSymbol::Wild) > 0)
        co_await ConvertWilds();
}

Routine SlotsGameController::ConvertWilds()
{
    m_wildConverterEffects->Open();
    AudioManager::Instance()->PlaySound("sfx_slots_converter");
    AudioManager::Instance()->PlaySound(UnpackedThemeStorage::Instance()->vo_converter);
    co_await Wait(5s);
    m_wildConverterEffects->Close();
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        for (int row = 0; row < ROW_COUNT; ++row) {
            if (convertedWheels[reel][row] != SlotSymbol::Wild)
                continue;
            // Row 0 is the top cell in the window, which lies TOP_CELL cells down the strip.
            m_spinWheels[reel]->ConvertToWild(SlotsWheel::TOP_CELL + row, true);
            m_spinWheels[reel]->Cell(SlotsWheel::TOP_CELL + row)->PlayWinAnimation();
        }
    }
    co_await Wait(2s);
    // Ends the win animations started above, so that they do not run on into the result.
    StopCellAnimations();
}

} // namespace game
