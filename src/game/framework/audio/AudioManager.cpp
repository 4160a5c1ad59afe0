/*
 * Plays one music tune at a time and overlapping effects, each kind through its own source and
 * behind its own player switch. Calls by name look the clip up and pass it to the overload that
 * takes a clip. An effect runs as a routine that waits and sounds; the handles of looping ones are
 * kept by clip name so that they can be stopped.
 */
#include "game/framework/audio/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/player/data/PlayerDataManager.h"

namespace game {

namespace {

bool IsMusicOn()
{
    // Without a player data manager music counts as on, so the tune of `Start` does not depend on
    // one.
    return !PlayerDataManager::Instance() || PlayerDataManager::Instance()->IsMusicEnable();
}

bool AreEffectsOn()
{
    return !PlayerDataManager::Instance() || PlayerDataManager::Instance()->isSFXEnable();
}

bool IsPlayable(const engine::AudioClip& clip)
{
    if (!clip)
        engine::Log::Error("AudioManager: a clip that did not load was asked to play");
    return static_cast<bool>(clip);
}

} // namespace

void AudioManager::Start()
{
    m_bgmSource.SetVolume(0.5);
    m_sfxSource.SetVolume(1);
    PlayDefaultLobbyMusic();
}

engine::AudioClip AudioManager::FindClip(std::string_view name)
{
    auto entry = m_listClips.find(name);
    // The result is kept even when the search fails, so a name is searched for only once.
    if (entry == m_listClips.end())
        entry = m_listClips.emplace(name, engine::AudioClip::Find(name)).first;
    return entry->second;
}

void AudioManager::PlayMusic(std::string_view name, bool looping, bool interrupt)
{
    PlayMusic(FindClip(name), looping, interrupt);
}

void AudioManager::PlayMusic(const engine::AudioClip& clip, bool looping, bool /*interrupt*/)
{
    if (!IsMusicOn() || !IsPlayable(clip))
        return;
    // Started again, the tune that already loops would jump back to its beginning.
    if (looping && m_musicLoops && m_bgmSource.Clip().Name() == clip.Name())
        return;
    m_bgmSource.Play(clip, looping);
    // Remembered because a tune that plays once must start again when it is asked to loop.
    m_musicLoops = looping;
}

void AudioManager::PlaySound(std::string_view name, bool looping, Seconds delay)
{
    PlaySound(FindClip(name), looping, delay);
}

void AudioManager::PlaySound(const engine::AudioClip& clip, bool looping, Seconds delay)
{
    if (!AreEffectsOn() || !IsPlayable(clip))
        return;
    const engine::RoutineHandle effect = StartRoutine(PlayEffect(clip, looping, delay));
    // Entered at once, so that a stop before its first sounding still ends it.
    if (looping)
        std::exchange(currentLoopingSfx[clip.Name()], effect).Stop();
}

// Takes the clip by value: the routine outlives the call, and a reference to the temporary from
// `FindClip` would dangle after a wait.
Routine AudioManager::PlayEffect(engine::AudioClip clip, bool looping, Seconds delay)
{
    co_await Wait(delay);
    SoundOnce(clip);
    while (looping) {
        // With a delay of 1 s and a clip of 2 s, it sounds at about 1, 3 and 5 s.
        co_await Wait(clip.Length());
        SoundOnce(clip);
    }
}

void AudioManager::SoundOnce(const engine::AudioClip& clip)
{
    // Copies of one effect that start together, such as those of several machine tiles, would only be louder, and clip.
    const std::uint64_t frame = engine::Time::Frame();
    const auto [started, first] = m_effectFrames.try_emplace(clip.Name(), frame);
    // Started twice in frame 100, a clip sounds once: the second call gets 100 back from the
    // exchange. In frame 101 the exchange returns 100, which differs, and it sounds.
    if (first || std::exchange(started->second, frame) != frame)
        m_sfxSource.PlayOneShot(clip);
}

void AudioManager::StopSound(std::string_view name)
{
    if (const auto loop = currentLoopingSfx.find(name); loop != currentLoopingSfx.end()) {
        loop->second.Stop();
        currentLoopingSfx.erase(loop);
    }
    m_sfxSource.Stop(FindClip(name));
    // With the frame forgotten, the effect can sound again in the very frame it was stopped.
    m_effectFrames.erase(std::string(name));
}

void AudioManager::StopSoundEffects()
{
    for (const auto& [name, effect] : std::exchange(currentLoopingSfx, {}))
        effect.Stop();
    m_sfxSource.Stop();
    m_effectFrames.clear();
}

void AudioManager::StopAudio()
{
    StopSoundEffects();
    StopMusic();
}

void AudioManager::SetMuted(bool muted)
{
    m_bgmSource.SetMuted(muted);
    m_sfxSource.SetMuted(muted);
}

} // namespace game
