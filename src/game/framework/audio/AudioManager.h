#pragma once

#include "engine/platform/Audio.h"
#include "game/framework/objects/Managers.h"

namespace game {

/// Plays all music and effects, as far as the player's two switches allow.
class AudioManager final : public MonoManager<AudioManager> {
public:
    /// New music always replaces the old, whatever `interrupt` says; asked for again while it loops, a tune goes on.
    void PlayMusic(std::string_view name, bool looping = true, bool interrupt = true);
    void PlayMusic(const engine::AudioClip& clip, bool looping = true, bool interrupt = true);
    void PlayDefaultLobbyMusic() { PlayMusic("bgm_lobby"); }

    /// Effects overlap. A looping one repeats until `StopSoundEffects`; starting it again restarts it.
    void PlaySound(std::string_view name, bool looping = false, Seconds delay = {});
    void PlaySound(const engine::AudioClip& clip, bool looping = false, Seconds delay = {});
    void PlayDefaultTapSound() { PlaySound("sfx_tap"); }

    void StopMusic() { m_bgmSource.Stop(); }
    /// Ends that effect, and its loop, and leaves the others.
    void StopSound(std::string_view name);
    void StopSoundEffects();
    void StopAudio();
    void SoundOff() { SetMuted(true); }
    void SoundOn() { SetMuted(false); }

    const engine::AudioSource& MusicSource() const { return m_bgmSource; }
    const engine::AudioSource& EffectsSource() const { return m_sfxSource; }

private:
    void Start() override;
    engine::AudioClip FindClip(std::string_view name);
    Routine PlayEffect(engine::AudioClip clip, bool looping, Seconds delay);
    /// Once in a frame at most.
    void SoundOnce(const engine::AudioClip& clip);
    void SetMuted(bool muted);

    std::map<std::string, engine::AudioClip, std::less<>> m_listClips;
    engine::AudioSource m_bgmSource;
    engine::AudioSource m_sfxSource;
    std::map<std::string, engine::RoutineHandle, std::less<>> currentLoopingSfx;
    /// The frame in which each effect last started.
    std::map<std::string, std::uint64_t, std::less<>> m_effectFrames;
    bool m_musicLoops = false;
};

} // namespace game
