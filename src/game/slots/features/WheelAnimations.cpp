/*
 * Rebuilds and starts the effects of one reel: Init empties and hides the three holders, then puts
 * fresh theme effects in them, which stay hidden until played.
 */
#include "game/slots/features/WheelAnimations.h"

#include "game/framework/assets/UnpackedThemeStorage.h"

namespace game {

void WheelAnimations::Init()
{
    Reset();
    InstantiateAnimations();
}

void WheelAnimations::Reset() const
{
    for (const engine::Node& holder : {m_scatter->Root(), m_bonus->Root(), m_puro}) {
        DestroyChildren(holder);
        holder.SetActive(false);
    }
}

void WheelAnimations::InstantiateAnimations() const
{
    const UnpackedThemeStorage& art = *UnpackedThemeStorage::Instance();
    art.bonusEffects.Instantiate(m_bonus->Root());
    art.scatterEffects.Instantiate(m_scatter->Root());
    art.puroAnim.Instantiate(m_puro);
}

void WheelAnimations::Play(const EffectController& effect)
{
    // Reset has left the holder inactive, so it is switched on before playing.
    effect.SetActive(true);
    effect.Play();
}

} // namespace game
