#pragma once

#include "engine/platform/Audio.h"
#include "game/framework/Framework.h"

#include <list>

namespace game {

/// Pools of audio sources, one for each container object.
class AudioPooler final : public engine::Behaviour {
public:
    enum class SOUNDTYPE { BGM, SFX };

    /// The first one in the scene, or null.
    static AudioPooler* Instance();

    void CreatePool(const engine::Node& container);
    /// Creates the container's pool when it has none.
    engine::AudioSource& GetAudioSource(const engine::Node& container, SOUNDTYPE kind);
    void ReturnAudioSource(const engine::AudioSource& source, SOUNDTYPE kind);
    /// Plays on a source of the pooler's own, which is returned at the end of a clip that does not loop.
    void PlayClip(const engine::AudioClip& clip, SOUNDTYPE kind, bool looping);

    void ClearMusic(const engine::Node& container) { Clear(container, SOUNDTYPE::BGM); }
    void ClearSoundEffects(const engine::Node& container) { Clear(container, SOUNDTYPE::SFX); }
    void ClearAudioSource(const engine::Node& container);
    std::size_t HandedOut(const engine::Node& container, SOUNDTYPE kind)
    {
        return SourcesOf(container, kind).handedOut.size();
    }

private:
    struct Sources {
        std::list<engine::AudioSource> handedOut;
        std::list<engine::AudioSource> idle;
    };

    struct Pool {
        engine::Node container;
        std::map<SOUNDTYPE, Sources> sources;
    };

    Sources& SourcesOf(const engine::Node& container, SOUNDTYPE kind);
    void Clear(const engine::Node& container, SOUNDTYPE kind);

    std::list<Pool> m_pools;
    /// The pending return of each source that `PlayClip` has started.
    std::map<const engine::AudioSource*, engine::RoutineHandle> m_returns;
};

} // namespace game
