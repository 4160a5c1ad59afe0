/*
 * Implements small scene behaviours that work independently of one another. Some act only when
 * called, such as the particle pool and the toggle; others are driven by the engine through
 * `Start`, `Update` or `LateUpdate`. Most work directly on their own root object.
 */
#include "game/framework/dormant/SmallBehaviours.h"

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"

namespace game {

void TapParticlePool::PlayParticle()
{
    if (poolObj.empty())
        return;
    // The counter keeps rising and the remainder wraps it: three children play as 0, 1, 2, 0.
    const engine::Node& burst = poolObj[particleIndex++ % poolObj.size()];
    // Switching off first restarts a burst that is still active.
    burst.SetActive(false);
    burst.SetActive(true);
}

void TessalyCasinoCanvasSetup::ResetToTessalyCasinoSetup() const
{
    Root().SetPosition({});
    Root().SetWidth(engine::Camera::ScreenSize().x);
    Root().SetHeight(engine::Camera::ScreenSize().y);
    Root().SetScale(1);
    Root().SetAlpha(1);
    Root().SetTakesInput(true);
}

Vec2 ChangeDimention::ScaleFor(double screenHeight)
{
    // Both limits are exclusive: a height of 2000 takes the middle scale and 1600 the smallest.
    if (screenHeight > 2000)
        return {1.670485, 1.94};
    return screenHeight > 1600 ? Vec2{1.4199123, 1.649} : Vec2{0.8352425, 0.97};
}

void ChangeDimention::Start()
{
    Root().SetStretch(ScaleFor(engine::Camera::ScreenPixels().y));
}

CustomToggle::CustomToggle(engine::Sprite onBackground, engine::Sprite offBackground)
    : _toggleOnBackground(std::move(onBackground)), _toggleOffBackground(std::move(offBackground))
{}

void CustomToggle::ChangeToggleVisualState(bool isTrue) const
{
    _toggleBackgroundComponent.SetSprite(isTrue ? _toggleOnBackground : _toggleOffBackground);
    Root().Play(isTrue ? TOGGLE_ON_TRIGGER_NAME : TOGGLE_OFF_TRIGGER_NAME);
}

void AnimationDelay::TriggerAnimation()
{
    Root().Play(m_triggerName);
    // Only the first play may come at once. With a maximum of 10 seconds it falls within 0 to 10,
    // and later gaps within 3 to 10.
    Schedule(3s);
}

void AnimationDelay::Schedule(Seconds earliest)
{
    Invoke(Seconds(engine::Random::Range(earliest.count(), m_max.count())), [this] { TriggerAnimation(); });
}

void DisableEnableMenu::SetPress() const
{
    for (const auto* menu : {&OpenMenu, &ClosedMenu}) {
        for (const engine::Node& object : *menu)
            object.SetActive(true);
    }
}

void DontDestroy::Start()
{
    if (instance)
        return Root().Destroy();
    instance = this;
    Root().KeepAcrossScenes();
}

void ResponsiveLayoutElement::LateUpdate()
{
    const engine::Node parent = Root().Parent();
    // A property that the parent lacks counts as 0.
    const auto ofLayout = [&parent](const char* property) {
        return parent.HasProperty(property) ? parent.GetNumber(property) : 0;
    };
    // Half of a 400-wide parent with left padding 10 and spacing 5 gives 200 - 10 - 5 = 185.
    if (horizontalFit == SizeMode::Relative)
        Root().SetWidth(horizontalPercentage * parent.Size().x - ofLayout("leftPadding") - ofLayout("spacing"));
    if (verticalFit == SizeMode::Relative)
        Root().SetHeight(verticalPercentage * parent.Size().y - ofLayout("topPadding") - ofLayout("spacing"));
}

void Rotate::Update()
{
    constexpr double DEGREES_PER_SECOND = 100;
    // Scaling by frame time keeps the speed the same at any frame rate: a frame of 0.02 seconds
    // adds 2 degrees.
    angle += DEGREES_PER_SECOND * engine::Time::Delta().count();
    Root().SetFlip(angle);
}

void PathMoveObject::Move()
{
    // The child points are read again at each call; with the flag off, `m_path` must be filled
    // beforehand.
    if (m_lineRendererPath) {
        m_path.clear();
        for (const engine::Node& point : Children("point"))
            m_path.push_back(point.Position());
    }
    // An empty path must not reach `PointAt`, where the size minus one would wrap around.
    if (!m_path.empty())
        TweenValue(1, 0, {.duration = m_time},
                   [this](double fraction) { m_objectToMove.SetPosition(PointAt(fraction)); });
}

Vec2 PathMoveObject::PointAt(double fraction) const
{
    // With three points, 0.75 gives 1.5, halfway between points 1 and 2. At fraction 1 the next
    // index is clamped to the last point.
    const double along = fraction * static_cast<double>(m_path.size() - 1);
    const auto from = static_cast<std::size_t>(along);
    return engine::Lerp(m_path.at(from), m_path.at(std::min(from + 1, m_path.size() - 1)),
                        along - static_cast<double>(from));
}

} // namespace game
