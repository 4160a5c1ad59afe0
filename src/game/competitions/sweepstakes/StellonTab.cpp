/*
 * Shows one machine's prizes in a tab and flies a copy of its icon from the carousel to the tab
 * and back. The controller makes the copy, `FillPanel` hands it to the tab, and `Fly` moves it
 * until `StopAllAnimations` settles it. `_currentAnimationName` admits one flight at a time. A
 * closing flight needs the copy and the original that the opening one left behind.
 */
#include "game/competitions/sweepstakes/StellonTab.h"

#include "engine/core/Log.h"
#include "game/competitions/carousel/CarouselScrollView.h"
#include "game/competitions/sweepstakes/SweepCards.h"
#include "game/competitions/sweepstakes/SweepstakesLobbyCarousel.h"
#include "game/framework/audio/AudioManager.h"

namespace game {

namespace {

// The share of the remaining way covered per second: a frame of 1/60 s covers a sixth of it. As a
// fade speed it takes alpha from 0 to 1 in a tenth of a second.
constexpr double FLIGHT_SPEED = 10;
/// A flight's progress nears 1 with a time constant of a second. These are reached after 0.36 s and 0.51 s.
constexpr double TAB_APPEARS_AT = 0.3;
// By then roughly 0.6 % of the way is left, so the final snap into place is hardly seen.
constexpr double FLIGHT_ENDS_AT = 0.4;

double FrameTime()
{
    return engine::Time::Delta().count();
}

} // namespace

void StellonTab::FillPanel(const SweepstakesStellonData& data, std::vector<SweepstakesDataModel> records,
                           StellonIconObject* icon)
{
    // Clearing must come first: later it would destroy the new icon and remove the new rows.
    Clear();
    m_selected = data;
    m_icon = icon;
    icon->Show(data.Stellon);
    SweepstakesPrizePrefab::FillList(m_prizes, std::move(records));
}

void StellonTab::Open(const SweepstakesStellonData& data, std::vector<SweepstakesDataModel> records,
                      StellonIconObject* icon)
{
    FillPanel(data, std::move(records), icon);
    m_group->SetVisible(true);
    m_particles.SetActive(true);
}

void StellonTab::Close()
{
    // A fade still running would go on changing the alpha of the hidden group.
    StopAllRoutines();
    m_group->SetVisible(false);
    m_particles.SetActive(false);
    Clear();
}

void StellonTab::Clear()
{
    // The tab owns its icon. The pointer is emptied as it is read, so a second call does not
    // destroy the icon again.
    if (StellonIconObject* icon = std::exchange(m_icon, nullptr))
        icon->Root().Destroy();
    m_selected = {};
    m_prizes.Clear();
}

void StellonTab::OpenPanelSlowlyAnimation(double speed, double requiredProgress, std::function<void(double)> callback)
{
    // Both fades write the same alpha, so the one under way has to stop before the other starts.
    StopAllRoutines();
    StartRoutine(FadeIn(speed, requiredProgress, std::move(callback)));
}

void StellonTab::ClosePanelSlowlyAnimation(double speed)
{
    StopAllRoutines();
    StartRoutine(FadeOut(speed));
}

Routine StellonTab::FadeIn(double speed, double requiredProgress, std::function<void(double)> callback)
{
    m_group->SetInteractable(true);
    m_group->SetBlocksRaycasts(true);
    do {
        co_await NextFrame();
        m_group->SetAlpha(std::min(m_group->Alpha() + speed * FrameTime(), 1.0));
        // The callback runs once, in the first frame that reaches the required alpha, because the
        // exchange empties it. The cap at 1 lets a larger requirement still be met at full alpha.
        if (callback && m_group->Alpha() >= std::min(requiredProgress, 1.0))
            std::exchange(callback, {})(m_group->Alpha());
    } while (m_group->Alpha() < 1);
    m_particles.SetActive(true);
}

Routine StellonTab::FadeOut(double speed)
{
    m_group->SetInteractable(false);
    while (m_group->Alpha() > 0) {
        co_await NextFrame();
        m_group->SetAlpha(std::max(m_group->Alpha() - speed * FrameTime(), 0.0));
    }
    // The particles go last, once the group has faded out.
    m_particles.SetActive(false);
}

void StellonTab::OnEnterNowClicked() const
{
    AudioManager::Instance()->PlayDefaultTapSound();
    SweepstakesLobbyCarousel::Instance()->OpenSlotIfAvailableToPlay(m_selected.Chapter);
}

void StellonTabAnimationController::PlayOpenAnimation(const SweepstakesStellonData& data, StellonIconObject* icon)
{
    if (_currentAnimationName != Animation::None)
        return;
    _currentAnimationName = Animation::Open;
    _originalStellonIconObject = icon;
    _copyOfStellonObject = engine::Instantiate<StellonIconObject>(Root());
    const engine::Node& copy = _copyOfStellonObject->Root();
    // The copy starts exactly over the original, with the same scale and screen position, so the
    // change from one to the other does not show.
    copy.SetTakesInput(false);
    copy.SetScale(icon->Root().Scale());
    copy.SetScreenPosition(icon->Root().ScreenPosition());

    m_lobby.Carousel().SetVisible(false);
    m_lobby.HeaderGroup().SetVisible(false);
    // The tab gets the copy, not the carousel's icon, because it destroys its icon when it is
    // cleared.
    m_lobby.Tab().FillPanel(data, m_lobby.CurrentSweepstakes().PlayedOn(data.Stellon), _copyOfStellonObject);
    StartRoutine(Fly(m_lobby.Tab().StellonIconPlace));
}

void StellonTabAnimationController::PlayCloseAnimation()
{
    if (_currentAnimationName != Animation::None || !_copyOfStellonObject || !_originalStellonIconObject)
        return;
    _currentAnimationName = Animation::Close;
    m_lobby.Tab().ClosePanelSlowlyAnimation(FLIGHT_SPEED);
    // The carousel returns while the copy is still flying, so the original stays hidden to avoid a
    // double icon. `StopAllAnimations` shows it again.
    _originalStellonIconObject->SetVisibleGraphics(false);
    m_lobby.HeaderGroup().SetVisible(true);
    m_lobby.Carousel().SetVisible(true);

    const engine::Node& copy = _copyOfStellonObject->Root();
    // The screen position is read before the change of parent and written back after it, so the
    // icon does not jump.
    const Vec2 start = copy.ScreenPosition();
    copy.SetParent(Root());
    copy.SetScreenPosition(start);
    StartRoutine(Fly(_originalStellonIconObject->Root()));
}

Routine StellonTabAnimationController::Fly(engine::Node target)
{
    const bool isOpening = _currentAnimationName == Animation::Open;
    // The text level falls from 1 by 5 a second and is gone after 0.2 s. On closing it rises from
    // 0 by 3 a second and is full after 0.33 s, both within the flight.
    const double tapTextSpeed = FLIGHT_SPEED * (isOpening ? -0.5 : 0.3);
    double tapText = isOpening ? 1 : 0;
    double progress = 0;
    while (progress < FLIGHT_ENDS_AT) {
        co_await NextFrame();
        // The copy can be destroyed during the wait, for instance when the tab is cleared, so it
        // is tested after each frame.
        if (!_copyOfStellonObject)
            break;
        const engine::Node& copy = _copyOfStellonObject->Root();
        const double step = FLIGHT_SPEED * FrameTime();
        // The target's position is read anew in each frame, so the flight follows a target that
        // moves.
        copy.SetScreenPosition(engine::Lerp(copy.ScreenPosition(), target.ScreenPosition(), step));
        copy.SetScale(engine::Lerp(copy.Scale(), target.Scale(), step));
        tapText += tapTextSpeed * FrameTime();
        _copyOfStellonObject->SetTapTextLevel(tapText);

        // Comparing the values before and after the step finds the one frame that crosses the
        // threshold, so the tab's fade starts once, even if a long frame leaps past both limits.
        const double before = std::exchange(progress, engine::Lerp(progress, 1.0, FrameTime()));
        if (isOpening && before < TAB_APPEARS_AT && progress >= TAB_APPEARS_AT)
            m_lobby.Tab().OpenPanelSlowlyAnimation(FLIGHT_SPEED);
    }
    StopAllAnimations();
    engine::Log::Info(isOpening ? "Open animation ended" : "Close animation ended");
}

void StellonTabAnimationController::StopAllAnimations()
{
    StopAllRoutines();
    // The state is reset as it is read, so a second call settles nothing and a new flight may
    // begin.
    const Animation animation = std::exchange(_currentAnimationName, Animation::None);
    const engine::Node copy = _copyOfStellonObject ? _copyOfStellonObject->Root() : engine::Node();
    if (animation == Animation::Open) {
        // After opening, the copy stays in the tab, at its place's origin and in full size, as the
        // start of the closing flight.
        copy.SetParent(m_lobby.Tab().StellonIconPlace);
        copy.SetPosition({});
        copy.SetScale(1);
    } else if (animation == Animation::Close) {
        // The original may have gone during the flight. If it is there, it shows again before the
        // copy over it is destroyed.
        if (_originalStellonIconObject)
            _originalStellonIconObject->SetVisibleGraphics(true);
        copy.Destroy();
    }
}

} // namespace game
