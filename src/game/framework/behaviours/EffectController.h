#pragma once

#include "game/framework/Framework.h"

namespace game {

/// Plays and stops the effects below it, which run for as long as they show.
class EffectController final : public engine::Behaviour {
public:
    void Play() const { SetPlaying(true); }
    void Stop() const { SetPlaying(false); }

private:
    void SetPlaying(bool playing) const
    {
        for (const engine::Node& particleSystem : Root().DirectChildren())
            particleSystem.SetActive(playing);
    }
};

} // namespace game
