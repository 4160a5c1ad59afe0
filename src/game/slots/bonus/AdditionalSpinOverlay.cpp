/*
 * Turns the number of scatters into free spins, shows it while the animation plays, and then hands
 * the spins to the controller and closes.
 */
#include "game/slots/bonus/AdditionalSpinOverlay.h"

#include "game/slots/spin/SlotsGameController.h"

namespace game {

void AdditionalSpinOverlay::Open()
{
    constexpr Seconds ANIMATION_TIME = 2.6s;
    Overlay::Open();
    Init();
    StartRoutine([this, ANIMATION_TIME]() -> Routine {
        co_await Wait(ANIMATION_TIME);
        OnAnimationEnded();
    });
}

void AdditionalSpinOverlay::Init()
{
    const int scatters = SlotsGameController::Instance()->ScatterCounter();
    // Three scatters give 5 spins and four give 10; any other count gives 15.
    m_spinTimes = scatters == 3 ? 5 : scatters == 4 ? 10 : 15;
    m_countText.SetText(std::to_string(m_spinTimes));
}

void AdditionalSpinOverlay::OnAnimationEnded()
{
    SlotsGameController::Instance()->AddFreeSpin(m_spinTimes);
    // The win carries 0, as this bonus pays in spins.
    SlotsGameController::Instance()->ApplyBonusWin(1, 0);
    SlotsGameController::AskForRatingLater();
    Close();
}

} // namespace game
