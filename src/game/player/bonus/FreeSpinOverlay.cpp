/*
 * Turns a prize wheel to a result that is already in the data, then shows the total and pays it
 * out when the player collects. Init takes the data and must come before Open, which resets the
 * view and starts Spin; that ends in FinishSpin. All movement goes through Turn, which keeps the
 * wheel and the flipper's clicks in step. Coins are added only in CollectButton.
 */
#include "game/player/bonus/FreeSpinOverlay.h"

#include "engine/core/Strings.h"
#include "game/analytics/events/EventManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/util/Extension.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/data/PlayerDataManager.h"

namespace game {

namespace {

/// Angles are in degrees, counter-clockwise.
constexpr double SEGMENT = 30;
constexpr double WIND_UP = 30;
constexpr double FULL_TURNS = 5 * 360;
constexpr Seconds WIND_UP_TIME = 1s;
constexpr Seconds SPIN_TIME = 6s;
constexpr engine::Color DIMMED{77, 77, 77, 255};

std::string Compact(std::uint64_t coins)
{
    return Extension::ConvertToSymbol(static_cast<std::int64_t>(coins));
}

} // namespace

void FreeSpinFlipper::OnWheelTurned(double degrees)
{
    // The pegs stand between the segments.
    const long gap = std::lround(degrees / SEGMENT);
    // Rounding changes halfway between multiples of 30: 14 degrees give 0 and 16 give 1, which is
    // a peg passing. Several pegs passed in one step make a single click.
    if (std::exchange(m_prevCollision, gap) == gap)
        return;
    AudioManager::Instance()->PlaySound("sfx_daily_flipper");
    Root().Play("flick");
}

void FreeSpinOverlay::Init(AWSResponseModels::FreeSpinDataModel data)
{
    spinData = std::move(data.rewardsData);
    // Bounded by both sizes, so a list longer or shorter than the wheel's texts does no harm.
    for (std::size_t i = 0; i < std::min(spinData.prizeList.size(), m_wheelValueTexts.size()); ++i)
        m_wheelValueTexts[i].SetText(Compact(spinData.prizeList[i]));
}

void FreeSpinOverlay::Open()
{
    // Undoes what an earlier showing left behind, before the overlay becomes visible.
    Turn(0);
    m_roulette.Set("aside", 0.0);
    FadeCollect(0);
    FadeAmountContainer(0);
    m_collectPanel.SetActive(false);
    Overlay::Open();
    spinRoutine = StartRoutine(Spin());
}

Routine FreeSpinOverlay::Spin()
{
    AudioManager::Instance()->PlaySound("sfx_daily_spin");
    const auto turn = [this](double degrees) { Turn(degrees); };
    co_await TweenValue(0, WIND_UP, {.duration = WIND_UP_TIME, .ease = Ease::OutCubic}, turn);
    // Starts where the wind-up stopped, so the wheel swings back without a jump.
    co_await TweenValue(WIND_UP, FinalAngle(), {.duration = SPIN_TIME, .ease = Ease::OutExpo}, turn);
    FinishSpin();
}

double FreeSpinOverlay::FinalAngle() const
{
    const auto prize = std::ranges::find(spinData.prizeList, spinData.prizeValue);
    const auto target = prize == spinData.prizeList.end() ? -1 : prize - spinData.prizeList.begin();
    // The third prize has index 2, so 2 * 30 - 1800 = -1740 degrees. Of equal prizes the first is
    // taken; a value not in the list counts as index -1 and gives -1830.
    return static_cast<double>(target) * SEGMENT - FULL_TURNS;
}

void FreeSpinOverlay::Turn(double degrees) const
{
    m_spinWheel.SetRotation(-degrees);
    m_flipper->OnWheelTurned(degrees);
}

void FreeSpinOverlay::FinishSpin()
{
    // Routine and tweens are stopped before the wheel is set to its final angle, so the result is
    // the same from any point of the spin and no tween moves the wheel afterwards.
    spinRoutine.Stop();
    StopTweens();
    Turn(FinalAngle());
    m_speedUpBtn.SetActive(false);

    const int multiplier =
        engine::Strings::ToNumber<int>(engine::Strings::Replace(spinData.multiplier, "x", "")).value_or(1);
    // "x3" becomes 3, which means 2 bonus days, two lit orbs and a sum ending in "x 3". Text that
    // is not a number, or one below 1, counts as 1 and lights none.
    const int bonusDays = std::max(multiplier, 1) - 1;
    for (int i = 0; i < std::ssize(m_dailyOrbs); ++i)
        m_dailyOrbs[i].SetTint(i < bonusDays ? engine::Color{} : DIMMED);
    Root().Set("sum", fmt::format("{} x {}", Compact(spinData.prizeValue), bonusDays + 1));
    m_amountText.SetText(Compact(spinData.totalPrize));

    m_collectPanel.SetActive(true);
    TweenProperty(m_roulette, "aside", 1, {.duration = 2s, .ease = Ease::OutExpo});
    TweenValue(0, 1, {.duration = 1s}, [this](double value) {
        FadeCollect(value);
        FadeAmountContainer(value);
    });
    EventManager::Instance()->Record_Player_CollectBonus("Daily Bonus", "Coins", spinData.totalPrize,
                                                         "Daily Bonus Wheel", bonusDays, "", 0);
}

void FreeSpinOverlay::CollectButton()
{
    // The overlay takes a second to fade, and another tap in that time would pay the prize again.
    if (IsClosing())
        return;
    PlayerDataManager::Instance()->AddCoins(spinData.totalPrize);
    TopBarHUD::Instance()->SpawnCoins(m_claimBtn.ScreenPosition(), 10);
    EventManager::Instance()->Record_App_EndLoadingScreen();
    Close();
}

void FreeSpinOverlay::FadeOut()
{
    // Has to come before the fade starts, or it would stop the fade as well.
    StopAllRoutines();
    StartRoutine(FadeOutRoutine(1s));
}

} // namespace game
