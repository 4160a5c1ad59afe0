#pragma once

#include "game/framework/behaviours/EffectController.h"

namespace game {

/// The effects along one reel: for a scatter or a bonus that has landed, and while the reel holds back.
class WheelAnimations final : public engine::Behaviour {
public:
    void Init();
    void Reset() const;
    void InstantiateAnimations() const;
    static void DestroyChildren(const engine::Node& parent) { parent.DestroyChildren(); }

    void PlayScatter() const { Play(*m_scatter); }
    void PlayBonus() const { Play(*m_bonus); }
    void PlayPuro() const { m_puro.SetActive(true); }
    void StopScatter() const { m_scatter->Stop(); }
    void StopBonus() const { m_bonus->Stop(); }
    void StopPuro() const { m_puro.SetActive(false); }

private:
    static void Play(const EffectController& effect);

    EffectController* m_scatter = Attach<EffectController>("m_scatter");
    EffectController* m_bonus = Attach<EffectController>("m_bonus");
    engine::Node m_puro = Child("m_puro");
};

} // namespace game
