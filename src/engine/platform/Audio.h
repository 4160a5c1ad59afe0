#pragma once

#include "engine/core/Event.h"
#include "engine/core/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound. It keeps the bundle that it came from in memory.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name, const std::string& file, std::shared_ptr<const void> source);

    /// One of the app's own; empty, and reported, when there is none of that name or its file is damaged.
    static AudioClip Find(std::string_view name);

    explicit operator bool() const { return m_data != nullptr; }
    std::string Name() const;
    Seconds Length() const;

private:
    friend class AudioSource;
    struct Data;

    std::shared_ptr<Data> m_data;
};

/// Plays clips. Without a sound device it keeps its state and stays silent.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() { Stop(); }

    /// Raised whenever any source starts a clip.
    static inline Event<const AudioClip&> Played;

    /// Replaces whatever it is playing.
    void Play(const AudioClip& clip, bool looping);
    /// Plays on top of whatever it is playing.
    void PlayOneShot(const AudioClip& clip);
    void Stop();
    /// Ends that clip wherever it sounds here, and leaves the others.
    void Stop(const AudioClip& clip);
    /// The clip of the last `Play`; empty after `Stop`.
    const AudioClip& Clip() const { return m_clip; }

    double Volume() const { return m_volume; }
    void SetVolume(double volume);
    bool IsMuted() const { return m_muted; }
    void SetMuted(bool muted);
    /// Neither muted nor silenced by the app's going to the background.
    bool IsAudible() const;
    /// The names of the clips that it sounds now, muted or not, in the order that they started. Without a sound device
    /// too, a clip that does not loop ends on the real clock once its length has passed.
    std::vector<std::string> Sounding() const;

private:
    struct Voice {
        AudioClip clip;
        Seconds endsAt;
    };

    void Start(const AudioClip& clip, bool looping);
    void ApplyVolume() const;

    AudioClip m_clip;
    std::vector<Voice> m_voices;
    double m_volume = 1;
    bool m_muted = false;
};

} // namespace engine
