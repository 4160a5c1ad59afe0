#pragma once

#include "game/framework/Framework.h"

/// Small behaviours for templates that no screen uses at present.
namespace game {

/// Plays its children's bursts in turn. A burst starts when its object is switched on.
class TapParticlePool final : public engine::Behaviour {
public:
    void PlayParticle();

private:
    std::vector<engine::Node> poolObj = Root().DirectChildren();
    std::size_t particleIndex = 0;
};

/// Puts a screen back to the usual set-up: filling the canvas, opaque, and taking input.
class TessalyCasinoCanvasSetup final : public engine::Behaviour {
public:
    void ResetToTessalyCasinoSetup() const;
};

/// Scales its object by the height of the screen in pixels.
class ChangeDimention final : public engine::Behaviour {
public:
    static Vec2 ScaleFor(double screenHeight);

private:
    void Start() override;
};

/// A switch with two background pictures and the animations "ToggleOn" and "ToggleOff".
class CustomToggle final : public engine::Behaviour {
public:
    CustomToggle(engine::Sprite onBackground, engine::Sprite offBackground);
    void ChangeToggleVisualState(bool isTrue) const;

private:
    static constexpr auto TOGGLE_ON_TRIGGER_NAME = "ToggleOn";
    static constexpr auto TOGGLE_OFF_TRIGGER_NAME = "ToggleOff";

    engine::Image _toggleBackgroundComponent = Child("_toggleBackgroundComponent");
    engine::Sprite _toggleOnBackground;
    engine::Sprite _toggleOffBackground;
};

/// Plays an animation again and again, at random intervals of at most `max`.
class AnimationDelay final : public engine::Behaviour {
public:
    AnimationDelay(std::string triggerName, Seconds max) : m_triggerName(std::move(triggerName)), m_max(max) {}
    void TriggerAnimation();

private:
    void Start() override { Schedule(0s); }
    void Schedule(Seconds earliest);

    std::string m_triggerName;
    Seconds m_max;
};

/// Lets an animation's own event stop it.
class DisableAnimator final : public engine::Behaviour {
public:
    explicit DisableAnimator(std::string animation) : m_animator(std::move(animation)) {}
    void DisableAnimatorEvent() const { Root().Stop(m_animator); }

private:
    std::string m_animator;
};

class DisableEnableMenu final : public engine::Behaviour {
public:
    enum class ActionState { Enable, Disable };

    /// Activates the objects of both lists.
    void SetPress() const;

    std::vector<engine::Node> OpenMenu;
    std::vector<engine::Node> ClosedMenu;
};

/// The first of these is kept across scene loads; any later one destroys its object.
class DontDestroy final : public engine::Behaviour {
    void Start() override;

    static inline engine::Ref<DontDestroy> instance;
};

/// Keeps its size at a fraction of its parent's, less the padding and spacing of a row or column.
class ResponsiveLayoutElement final : public engine::Behaviour {
public:
    enum class SizeMode { Unconstrained, Relative };

    SizeMode horizontalFit = SizeMode::Unconstrained;
    SizeMode verticalFit = SizeMode::Unconstrained;
    double horizontalPercentage = 1;
    double verticalPercentage = 1;

private:
    void LateUpdate() override;
};

/// Turns its object about the vertical axis.
class Rotate final : public engine::Behaviour {
    void Update() override;

    double angle = 0;
};

/// Moves an object along a path, from its end to its start.
class PathMoveObject final : public engine::Behaviour {
public:
    void Move();

    engine::Node m_objectToMove;
    std::vector<Vec2> m_path;
    Seconds m_time = 1s;
    /// Whether the path is that of the line on this object: the positions of its children named "point".
    bool m_lineRendererPath = true;

private:
    Vec2 PointAt(double fraction) const;
};

struct AngleLimitNode {
    engine::Node Transform;
    double min = 0;
    double max = 0;
};

struct FontData {
    engine::Color m_fontColor;
};

} // namespace game
