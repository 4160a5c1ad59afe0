/*
 * Drives a progress bar with a moving head, a goal picture and a reward text. Opening builds the
 * theme's pictures and animations and sets progress and reward to zero, so both have to be set
 * after Open. A change of progress ends in ShowFraction, which places the head and fills the bar.
 * AddProgress also runs a tween from the old count to the new one, and StopAnimations then swaps
 * the still pictures back and shows the stored count.
 */
#include "game/slots/features/CumulativeOverlay.h"

#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/framework/audio/AudioManager.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

namespace {

constexpr Seconds ANIMATION_TIME = 2s;
/// The end of the bar lies under the goal.
constexpr double FULL_BAR = 0.965;

} // namespace

void CumulativeOverlay::Open()
{
    // An overlay caught while closing is shown at once; Init then rebuilds the animations that
    // Close has destroyed.
    IsClosing() ? ShowAtOnce() : Overlay::Open();
    Init();
}

void CumulativeOverlay::Close()
{
    StopAnimations();
    m_headParentAnimation.DestroyChildren();
    m_goalParentAnimation.DestroyChildren();
    Overlay::Close();
}

void CumulativeOverlay::Init()
{
    // Without a controller the target stays as it was, 20 at first.
    if (const auto* controller = SlotsGameController::Instance())
        m_targetProgress = controller->Definition().cumulativeProgressTarget;
    StopTweens();
    StopAnimations();

    const UnpackedThemeStorage& art = *UnpackedThemeStorage::Instance();
    m_progressContainer.SetSprite(art.cumulativeContainer);
    m_progressBar.Set("source", art.cumulativeFill);
    m_headImage.SetSprite(art.cumulativeHead);
    m_goalImage.SetSprite(art.cumulativeGoal);
    m_miniSymbolImage.SetSprite(art.cumulativeSymbol);
    m_infoContainer.SetSprite(art.cumulativeInfo);
    // Emptied first, so that a second Init does not stack another animation in the holders.
    m_headParentAnimation.DestroyChildren();
    m_goalParentAnimation.DestroyChildren();
    art.cumulativeHeadAnim.Instantiate(m_headParentAnimation);
    art.cumulativeGoalAnim.Instantiate(m_goalParentAnimation);
    SetProgress(0);
    SetReward(0);
}

void CumulativeOverlay::SetProgress(int p_value)
{
    m_currentProgress = p_value;
    UpdateProgress();
}

void CumulativeOverlay::SetTargetProgress(int targetProgress)
{
    m_targetProgress = targetProgress;
    UpdateProgress();
}

// The text jumps to the new count while the bar catches up over two seconds. With 18 of 20 and 3
// more, the count reaches 21, WinReward sets it to 0, and the tween runs the bar from 18 back to
// 0.
void CumulativeOverlay::AddProgress(int p_incrementValue)
{
    m_previousProgress = m_currentProgress;
    SetProgress(m_currentProgress + p_incrementValue);
    if (m_currentProgress >= m_targetProgress)
        WinReward();
    m_headParentAnimation.SetActive(true);
    m_headImage.SetActive(false);
    StopTweens();
    TweenValue(0, 1, {.duration = ANIMATION_TIME, .ease = Ease::OutCubic, .onComplete = [this] { StopAnimations(); }},
               [this](double value) { AnimateProgress(value); });
}

void CumulativeOverlay::UpdateProgress() const
{
    ShowFraction(m_currentProgress);
    m_progressText.SetText(fmt::format("{}/{}", m_currentProgress, m_targetProgress));
}

void CumulativeOverlay::AnimateProgress(double p_value) const
{
    ShowFraction(engine::Lerp<double>(m_previousProgress, m_currentProgress, p_value));
}

void CumulativeOverlay::ShowFraction(double progress) const
{
    // A target of zero or less gives an empty bar instead of a division by zero. At 5 of 20, t is
    // 0.25 and the fill 0.24125.
    const double t = m_targetProgress > 0 ? std::clamp(progress / m_targetProgress, 0.0, 1.0) : 0;
    m_head.Set("x", engine::Lerp(m_minProgressPosition, m_maxProgressPosition, t));
    m_progressBar.SetFill(FULL_BAR * t);
}

void CumulativeOverlay::SetReward(std::int64_t p_value)
{
    m_rewardAmount = std::max<std::int64_t>(0, p_value);
    m_rewardText.SetText(Tools::ConvertChips(m_rewardAmount));
}

void CumulativeOverlay::WinReward()
{
    AudioManager::Instance()->PlaySound(UnpackedThemeStorage::Instance()->vo_cumulative_win);
    TopBarHUD::Instance()->SpawnCoins(m_goalParentAnimation.ScreenPosition(), 10, {}, 2s);
    SetReward(0);
    SetProgress(0);
    m_goalImage.SetActive(false);
    m_goalParentAnimation.SetActive(true);
    m_chestAnimation.SetActive(true);
    Invoke(ANIMATION_TIME, [this] { StopAnimations(); });
}

void CumulativeOverlay::StopAnimations() const
{
    m_headImage.SetActive(true);
    m_goalImage.SetActive(true);
    m_goalParentAnimation.SetActive(false);
    m_headParentAnimation.SetActive(false);
    m_chestAnimation.SetActive(false);
    UpdateProgress();
}

} // namespace game
