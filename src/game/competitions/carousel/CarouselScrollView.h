#pragma once

#include "game/competitions/carousel/LoopingScrollView.h"
#include "game/competitions/prizes/SweepstakesModels.h"

namespace game {

class ScrollPositionController;

/// A Stellon's picture and name in a frame: a cell of the carousel, and the copy that flies from it.
class StellonIconObject final : public engine::Behaviour {
public:
    void Show(Theme stellon);
    Theme Stellon() const { return m_stellon; }
    void SetVisibleGraphics(bool active) const { m_graphics.SetActive(active); }
    /// The alpha and the scale of the line that invites a tap.
    void SetTapTextLevel(double level) const { Root().Set("invitation", std::clamp(level, 0.0, 1.0)); }

private:
    engine::Node m_graphics = Child("graphics");
    engine::Text NameTextComponent = Child("nameText");
    engine::Image ImageComponent = Child("image");
    Theme m_stellon;
};

/// A cell of the carousel. Its template works out its place, size, fade and depth from "position".
class SweepstakesStellonPrefab final : public LoopingScrollViewCell<SweepstakesStellonData> {
public:
    SweepstakesStellonPrefab();

    void UpdateContent(const SweepstakesStellonData& itemData) override;
    void UpdatePosition(double position) override;
    void SetVisible(bool visible) override { _canvasGroup->SetVisible(visible); }
    void SelectStellon() const;

private:
    CanvasGroupController* _canvasGroup = Root().Add<CanvasGroupController>();
    AnimatedCanvas* _animatedCanvas = Root().Add<AnimatedCanvas>();
    StellonIconObject* _stellonIconObject = Attach<StellonIconObject>("icon");
    SweepstakesStellonData _sweepstakesStellonData;
};

/// The looping row of Stellons in the sweepstakes lobby.
class CarouselScrollView final : public LoopingScrollView<SweepstakesStellonData> {
public:
    CarouselScrollView();

    void UpdateData(std::vector<SweepstakesStellonData> stellons);
    void DeleteScrollContent();

private:
    Cell* CreateCell(const engine::Node& parent) override
    {
        return engine::Instantiate<SweepstakesStellonPrefab>(parent);
    }

    ScrollPositionController* _scrollPositionController;
};

} // namespace game
