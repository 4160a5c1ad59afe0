/*
 * Takes feature objects from their pools, places them at a world position and has them build their
 * art from the theme storage. The PlaceObject methods go through Place, which readies an object
 * for use; a collected symbol then flies to the head of the cumulative bar and switches itself
 * off.
 */
#include "game/slots/features/FeaturePools.h"

#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/slots/features/CumulativeOverlay.h"

namespace game {

namespace {

template <class Object>
Object* Place(BasePool<Object>& pool, Vec2 position)
{
    Object* object = pool.GetFromPool();
    object->SetActive(true);
    object->PlacePosition(position);
    // AnimateMovement leaves a used object at 0.4 of its size, so the scale is set back.
    object->Root().SetScale(1);
    object->Init();
    return object;
}

} // namespace

void CumulativeObject::Init()
{
    // A reused object still holds the art of its last flight.
    child.Destroy();
    child = UnpackedThemeStorage::Instance()->cumulativeSymbolAnim.Instantiate(Root());
}

void CumulativeObject::AnimateMovement()
{
    constexpr double SCALE_AT_THE_BAR = 0.4;
    const CumulativeOverlay* bar = CumulativeOverlay::IfOpen();
    if (!bar)
        return DoneAnimation();
    // The target is read once, at take-off. At t = 0.5 the symbol is halfway there at scale 0.7.
    const Vec2 from = engine::WorldNode(Root()).WorldPosition();
    TweenValue(0, 1, {.duration = FLIGHT_TIME, .ease = Ease::InCubic, .onComplete = [this] { DoneAnimation(); }},
               [this, from, to = bar->GetHeadPosition()](double t) {
                   PlacePosition(engine::Lerp(from, to, t));
                   Root().SetScale(engine::Lerp(1.0, SCALE_AT_THE_BAR, t));
               });
}

void CumulativePool::PlaceObject(Vec2 p_pos)
{
    Place(*this, p_pos)->AnimateMovement();
}

void StickyObject::Init() const
{
    const engine::Node holder = Child("holder");
    holder.DestroyChildren();
    UnpackedThemeStorage::Instance()->stickyWildIcon.Instantiate(holder);
}

void StickyPool::PlaceObject(Vec2 p_pos, const engine::Sprite& /*p_sprite*/)
{
    constexpr double SAME_CELL = 1;
    const auto standsThere = [&](const StickyObject* marker) {
        return (engine::WorldNode(marker->Root()).WorldPosition() - p_pos).Length() < SAME_CELL;
    };
    // Positions less than one unit apart count as the same cell.
    if (std::ranges::none_of(InUse(), standsThere))
        Place(*this, p_pos);
}

void WildConverterEffects::Init() const
{
    Reset();
    UnpackedThemeStorage::Instance()->wildConverterEffects.Instantiate(Root());
}

void WildConverterPool::PlaceObject(Vec2 p_pos)
{
    Place(*this, p_pos);
}

} // namespace game
