#pragma once

#include "game/competitions/prizes/SweepstakesModels.h"
#include "game/framework/behaviours/CanvasGroupController.h"

namespace game {

class StellonIconObject;
class SweepstakesLobbyCarousel;

/// The prizes that one Stellon's machine plays for, with the way into that machine.
class StellonTab final : public engine::Behaviour {
public:
    /// The tab keeps the icon until it is cleared.
    void FillPanel(const SweepstakesStellonData& data, std::vector<SweepstakesDataModel> records,
                   StellonIconObject* icon);
    void Open(const SweepstakesStellonData& data, std::vector<SweepstakesDataModel> records, StellonIconObject* icon);
    void Close();
    /// The speed is in alpha a second. `callback` runs once, when the alpha has reached `requiredProgress`.
    void OpenPanelSlowlyAnimation(double speed, double requiredProgress = 1, std::function<void(double)> callback = {});
    void ClosePanelSlowlyAnimation(double speed);
    void OnEnterNowClicked() const;

    const engine::Node StellonIconPlace = Child("StellonIconPlace");

private:
    void Clear();
    Routine FadeIn(double speed, double requiredProgress, std::function<void(double)> callback);
    Routine FadeOut(double speed);

    CanvasGroupController* m_group = Root().Add<CanvasGroupController>();
    engine::ScrollList m_prizes = Child("prizes");
    engine::Node m_particles = Child("particles");
    engine::Button m_btnEnterNow = Child("m_btnEnterNow").OnClick(this, &StellonTab::OnEnterNowClicked);
    SweepstakesStellonData m_selected;
    engine::Ref<StellonIconObject> m_icon;
};

/// Flies a copy of the tapped icon from the carousel into the Stellon tab, and back. Its node is the flight's layer.
class StellonTabAnimationController final : public engine::Behaviour {
public:
    explicit StellonTabAnimationController(SweepstakesLobbyCarousel& lobby) : m_lobby(lobby) {}

    /// Both do nothing while a flight is under way.
    void PlayOpenAnimation(const SweepstakesStellonData& data, StellonIconObject* icon);
    void PlayCloseAnimation();
    /// Finishes a flight at once.
    void StopAllAnimations();
    /// The tab is open, or a flight to or from it is under way.
    bool IsShowing() const { return _copyOfStellonObject || _currentAnimationName != Animation::None; }

private:
    enum class Animation { None, Open, Close };

    Routine Fly(engine::Node target);

    SweepstakesLobbyCarousel& m_lobby;
    Animation _currentAnimationName = Animation::None;
    engine::Ref<StellonIconObject> _originalStellonIconObject;
    engine::Ref<StellonIconObject> _copyOfStellonObject;
};

} // namespace game
