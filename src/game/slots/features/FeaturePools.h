#pragma once

#include "game/framework/objects/BasePool.h"

/// The objects that a machine's feature puts on the reels. Positions are in world units.
namespace game {

/// A collected symbol on its way to the cumulative bar.
class CumulativeObject final : public engine::Behaviour {
public:
    static constexpr Seconds FLIGHT_TIME = 2s;

    void PlacePosition(Vec2 p_pos) const { engine::WorldNode(Root()).SetWorldPosition(p_pos); }
    void Init();
    void AnimateMovement();
    void DoneAnimation() const { SetActive(false); }

private:
    engine::Node child;
};

class CumulativePool final : public BasePool<CumulativeObject> {
public:
    void PlaceObject(Vec2 p_pos);
};

/// A wild that stands still while its reel spins on behind it.
class StickyObject final : public engine::Behaviour {
public:
    void PlacePosition(Vec2 p_pos) const { engine::WorldNode(Root()).SetWorldPosition(p_pos); }
    void Init() const;
};

class StickyPool final : public BasePool<StickyObject> {
public:
    /// A place that has its marker already gets no second one.
    void PlaceObject(Vec2 p_pos, const engine::Sprite& p_sprite);
};

/// The machine's spectacle over the reels, before cells turn wild.
class WildConverterEffects final : public engine::Behaviour {
public:
    void Init() const;
    void Open() const { SetActive(true); }
    void Close() const { SetActive(false); }
    void Reset() const { Root().DestroyChildren(); }
};

/// A sparkle on a converted cell.
class WildConverterObject final : public engine::Behaviour {
public:
    void PlacePosition(Vec2 p_pos) const { engine::WorldNode(Root()).SetWorldPosition(p_pos); }
    void Init() const {}
};

class WildConverterPool final : public BasePool<WildConverterObject> {
public:
    void PlaceObject(Vec2 p_pos);
};

} // namespace game
