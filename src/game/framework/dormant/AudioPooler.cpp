/*
 * Lends out audio sources and takes them back, with separate lists for music and effects in each
 * container. A source moves between the handed-out and idle lists of its pool, while `m_returns`
 * holds the routine that will bring it back when its clip ends. Clearing a container goes through
 * the same return path, so pending routines are stopped there too.
 */
#include "game/framework/dormant/AudioPooler.h"

namespace game {

AudioPooler* AudioPooler::Instance()
{
    const std::vector<AudioPooler*> found = engine::FindAll<AudioPooler>();
    return found.empty() ? nullptr : found.front();
}

void AudioPooler::CreatePool(const engine::Node& container)
{
    m_pools.emplace_back().container = container;
}

AudioPooler::Sources& AudioPooler::SourcesOf(const engine::Node& container, SOUNDTYPE kind)
{
    if (std::ranges::count(m_pools, container, &Pool::container) == 0)
        CreatePool(container);
    return std::ranges::find(m_pools, container, &Pool::container)->sources[kind];
}

engine::AudioSource& AudioPooler::GetAudioSource(const engine::Node& container, SOUNDTYPE kind)
{
    constexpr std::size_t SPARE_EFFECT_SOURCES = 10;
    auto& [handedOut, idle] = SourcesOf(container, kind);
    // Music makes a source only when none is idle, but effects make one whenever ten or fewer are.
    // With 3 idle effects, one is added and one taken, leaving 3; with 11, none is added and 10
    // remain.
    if (idle.size() <= (kind == SOUNDTYPE::SFX ? SPARE_EFFECT_SOURCES : 0))
        idle.emplace_back();
    // Splicing moves the list node without copying it, so the source keeps its address, which
    // `m_returns` and the search in `ReturnAudioSource` depend on.
    handedOut.splice(handedOut.end(), idle, idle.begin());
    return handedOut.back();
}

void AudioPooler::ReturnAudioSource(const engine::AudioSource& source, SOUNDTYPE kind)
{
    // Stopping the pending return first keeps an old timer from taking the source back after it
    // has been handed out again.
    m_returns[&source].Stop();
    for (Pool& pool : m_pools) {
        auto& [handedOut, idle] = pool.sources[kind];
        const auto match = std::ranges::find_if(handedOut, [&source](const auto& each) { return &each == &source; });
        // A source already returned, or passed with the other kind, is not found here and moves
        // nowhere.
        if (match != handedOut.end()) {
            match->Stop();
            idle.splice(idle.end(), handedOut, match);
        }
    }
}

void AudioPooler::PlayClip(const engine::AudioClip& clip, SOUNDTYPE kind, bool looping)
{
    engine::AudioSource& source = GetAudioSource(Root(), kind);
    source.SetVolume(kind == SOUNDTYPE::SFX ? 1 : 0.5);
    source.Play(clip, looping);
    // A looping source has no timed return and stays handed out until it is returned or cleared.
    if (looping)
        return;
    m_returns[&source] = StartRoutine([this, &source, kind, length = clip.Length()]() -> Routine {
        co_await NextFrame();
        co_await Wait(length);
        ReturnAudioSource(source, kind);
    });
}

void AudioPooler::ClearAudioSource(const engine::Node& container)
{
    ClearMusic(container);
    ClearSoundEffects(container);
}

void AudioPooler::Clear(const engine::Node& container, SOUNDTYPE kind)
{
    // Each return takes the front source out of this same list, which is what ends the loop.
    for (const auto& handedOut = SourcesOf(container, kind).handedOut; !handedOut.empty();)
        ReturnAudioSource(handedOut.front(), kind);
}

} // namespace game
