/*
 * Flies pooled sprites from one point of the screen to another. A pool's public call hands both
 * points to the shared release step, which takes an object from the pool, switches it off and on
 * again and starts its flight as a routine. The reward types differ in flight time alone, one
 * second or two.
 */
#pragma once

#include "game/framework/objects/BasePool.h"

namespace game {

/// A sprite on its way to a counter of the top bar: evenly across, and ever faster upwards.
class FlyingReward : public engine::Behaviour {
public:
    /// Between two points of the screen. It stays where it arrives until its pool is emptied.
    void Animate(Vec2 initial, Vec2 target)
    {
        Root().SetScreenPosition(initial);
        StartRoutine(Fly(initial, target));
    }

protected:
    explicit FlyingReward(Seconds flightTime) : m_flightTime(flightTime) {}

private:
    Routine Fly(Vec2 initial, Vec2 target)
    {
        for (Seconds elapsed{}; elapsed < m_flightTime;) {
            co_await NextFrame();
            elapsed += engine::Time::Delta();
            // The loop tests the time before it adds the frame's, so the last pass has u at 1 or
            // slightly above: in a flight of 1 s, 0.99 s plus a frame of 0.02 s gives 1.01.
            const double u = elapsed / m_flightTime;
            Root().SetScreenPosition({engine::Lerp(initial.x, target.x, u),
                                      engine::Lerp(initial.y, target.y, engine::Eased(Ease::InCubic, u))});
        }
    }

    Seconds m_flightTime;
};

struct CoinObject final : FlyingReward {
    CoinObject() : FlyingReward(1s) {}
};

struct DiamondObject final : FlyingReward {
    DiamondObject() : FlyingReward(2s) {}
};

struct EntryObject final : FlyingReward {
    EntryObject() : FlyingReward(1s) {}
};

template <class Reward>
class RewardPool : public BasePool<Reward> {
protected:
    void Release(Vec2 initial, Vec2 target)
    {
        Reward* reward = this->GetFromPool();
        reward->SetActive(false);
        reward->SetActive(true);
        reward->Animate(initial, target);
    }
};

class CoinPool final : public RewardPool<CoinObject> {
public:
    void ReleaseCoin(Vec2 initial, Vec2 target) { Release(initial, target); }
};

class DiamondPool final : public RewardPool<DiamondObject> {
public:
    void ReleaseDiamond(Vec2 initial, Vec2 target) { Release(initial, target); }
};

class EntryPool final : public RewardPool<EntryObject> {
public:
    void ReleaseEntry(Vec2 initial, Vec2 target) { Release(initial, target); }
};

} // namespace game
