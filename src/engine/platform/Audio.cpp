#include "engine/platform/Audio.h"

#include "engine/assets/Packs.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Frame.h"
#include "engine/host/Qt.h"

#include <QLibrary>
#include <QResource>
#include <QtEndian>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr int CHANNEL_COUNT = 32;
constexpr int OUTPUT_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr std::size_t WAV_HEADER_SIZE = 44;
constexpr std::size_t WAV_FORMAT_OFFSET = 8;
constexpr std::size_t WAV_BYTE_RATE_OFFSET = 28;

/// The mixer and the dozens of libraries behind it take longer to load than the first frame takes to draw, so they
/// are loaded after it, and never without a window.
struct MixerLibrary {
    QLibrary library{"SDL2_mixer-2.0", 0};

#define FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(library.resolve(#name))
    FUNCTION(SDL_InitSubSystem);
    FUNCTION(SDL_QuitSubSystem);
    FUNCTION(SDL_Quit);
    FUNCTION(SDL_GetError);
    FUNCTION(SDL_RWFromConstMem);
    FUNCTION(Mix_OpenAudio);
    FUNCTION(Mix_CloseAudio);
    FUNCTION(Mix_AllocateChannels);
    FUNCTION(Mix_GroupAvailable);
    FUNCTION(Mix_LoadWAV_RW);
    FUNCTION(Mix_FreeChunk);
    FUNCTION(Mix_PlayChannel);
    FUNCTION(Mix_HaltChannel);
    FUNCTION(Mix_Volume);
#undef FUNCTION
};

const MixerLibrary& Sdl()
{
    static const MixerLibrary mixer;
    return mixer;
}

struct Channel {
    const AudioSource* source = nullptr;
    AudioClip clip;
};

bool g_open = false;
/// The app is in the background: what plays goes on, unheard.
bool g_away = false;
std::array<Channel, CHANNEL_COUNT> g_channels;

int MixerVolume(const AudioSource& source)
{
    return source.IsAudible() ? static_cast<int>(source.Volume() * MIX_MAX_VOLUME) : 0;
}

/// A file that can be played and timed: the baked header, a rate and at least one sample.
bool IsPlayableWav(std::span<const uchar> wav)
{
    const auto tagAt = [wav](std::size_t offset, std::string_view tag) {
        return std::equal(tag.begin(), tag.end(), wav.begin() + static_cast<std::ptrdiff_t>(offset));
    };
    return wav.size() > WAV_HEADER_SIZE && tagAt(0, "RIFF") && tagAt(WAV_FORMAT_OFFSET, "WAVE") &&
           qFromLittleEndian<quint32>(&wav[WAV_BYTE_RATE_OFFSET]) > 0;
}

/// Keeps standard error quiet: on a machine without a sound card, the system's sound library writes a page to it.
class Hush {
public:
    Hush() : m_saved(dup(STDERR_FILENO))
    {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush()
    {
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }

private:
    int m_saved;
};

bool OpenMixer()
{
    const Hush hush;
    if (Sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Sdl().Mix_OpenAudio(OUTPUT_RATE, AUDIO_S16SYS, 1, BUFFER_SAMPLES) == 0)
        return true;
    Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

struct AudioClip::Data {
    std::string name;
    std::shared_ptr<const void> source;
    /// The file, where it lies in its pack.
    std::span<const uchar> wav;
    /// Converted for the device the first time it plays.
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr,
                                                           [](Mix_Chunk* sound) { Sdl().Mix_FreeChunk(sound); }};
    /// The device could not convert it: it stays silent, and is not tried again.
    bool undecodable = false;
};

AudioClip::AudioClip(std::string name, const std::string& file, std::shared_ptr<const void> source)
{
    const QResource resource(ToQt(file));
    if (!resource.isValid())
        return;
    const std::span wav(resource.data(), static_cast<std::size_t>(resource.size()));
    // A clip of no length would repeat on every frame, and one without a rate for ever.
    if (!IsPlayableWav(wav)) {
        ReportDefect(fmt::format("The sound '{}' is damaged: {} is no playable WAV file", name, file));
        return;
    }
    m_data = std::make_shared<Data>(Data{std::move(name), std::move(source), wav});
}

AudioClip AudioClip::Find(std::string_view name)
{
    const std::string file = fmt::format(":/Audio/{}.wav", name);
    // The app's own sounds are baked with it: a name that it lacks is a mistake, like a missing sprite.
    if (!QResource(ToQt(file)).isValid())
        ReportDefect(fmt::format("There is no sound '{}'", name));
    return {std::string(name), file, nullptr};
}

std::string AudioClip::Name() const
{
    return m_data ? m_data->name : std::string();
}

Seconds AudioClip::Length() const
{
    if (!m_data)
        return {};
    const double bytesPerSecond = qFromLittleEndian<quint32>(&m_data->wav[WAV_BYTE_RATE_OFFSET]);
    return Seconds(static_cast<double>(m_data->wav.size() - WAV_HEADER_SIZE) / bytesPerSecond);
}

void AudioSource::Play(const AudioClip& clip, bool looping)
{
    AudioClip next = clip; // it may be our own clip, which Stop clears
    Stop();
    m_clip = std::move(next);
    Start(m_clip, looping);
}

void AudioSource::PlayOneShot(const AudioClip& clip)
{
    Start(clip, false);
}

void AudioSource::Start(const AudioClip& clip, bool looping)
{
    if (!clip)
        return;
    Played.Raise(clip);
    std::erase_if(m_voices, [now = Time::RealNow()](const Voice& voice) { return voice.endsAt <= now; });
    m_voices.push_back({clip, looping ? Seconds::max() : Time::RealNow() + clip.Length()});
    if (!g_open)
        return;

    AudioClip::Data& data = *clip.m_data;
    if (!data.chunk && !data.undecodable) {
        data.chunk.reset(
            Sdl().Mix_LoadWAV_RW(Sdl().SDL_RWFromConstMem(data.wav.data(), static_cast<int>(data.wav.size())), 1));
        // The chunk is a converted copy.
        packs::ReleasePages(data.wav.data(), data.wav.size());
        data.undecodable = !data.chunk;
        if (data.undecodable)
            ReportDefect(fmt::format("The sound '{}' cannot be played: {}", data.name, Sdl().SDL_GetError()));
    }
    const int channel = Sdl().Mix_GroupAvailable(-1);
    if (!data.chunk || channel < 0)
        return;
    g_channels.at(channel) = {this, clip};
    ApplyVolume();
    Sdl().Mix_PlayChannel(channel, data.chunk.get(), looping ? -1 : 0);
}

void AudioSource::Stop()
{
    for (int channel = 0; g_open && channel < CHANNEL_COUNT; ++channel) {
        if (g_channels.at(channel).source == this) {
            Sdl().Mix_HaltChannel(channel);
            g_channels.at(channel) = {};
        }
    }
    m_clip = {};
    m_voices.clear();
}

void AudioSource::Stop(const AudioClip& clip)
{
    if (!clip)
        return;
    for (int channel = 0; g_open && channel < CHANNEL_COUNT; ++channel) {
        const Channel& playing = g_channels.at(channel);
        if (playing.source == this && playing.clip.m_data == clip.m_data) {
            Sdl().Mix_HaltChannel(channel);
            g_channels.at(channel) = {};
        }
    }
    std::erase_if(m_voices, [&clip](const Voice& voice) { return voice.clip.m_data == clip.m_data; });
    if (m_clip.m_data == clip.m_data)
        m_clip = {};
}

std::vector<std::string> AudioSource::Sounding() const
{
    std::vector<std::string> names;
    for (const Voice& voice : m_voices) {
        if (voice.endsAt > Time::RealNow())
            names.push_back(voice.clip.Name());
    }
    return names;
}

void AudioSource::SetVolume(double volume)
{
    m_volume = std::clamp(volume, 0.0, 1.0);
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted)
{
    m_muted = muted;
    ApplyVolume();
}

bool AudioSource::IsAudible() const
{
    return !m_muted && !g_away && m_volume > 0;
}

void AudioSource::ApplyVolume() const
{
    for (int channel = 0; g_open && channel < CHANNEL_COUNT; ++channel) {
        if (g_channels.at(channel).source == this)
            Sdl().Mix_Volume(channel, MixerVolume(*this));
    }
}

void frame::SetAudioFocus(bool focused)
{
    g_away = !focused;
    for (int channel = 0; g_open && channel < CHANNEL_COUNT; ++channel) {
        if (const AudioSource* source = g_channels.at(channel).source)
            Sdl().Mix_Volume(channel, MixerVolume(*source));
    }
}

void frame::OpenAudio()
{
    if (!Sdl().Mix_PlayChannel)
        return Log::Warning("There is no sound: SDL2_mixer 2.6 is not installed");
    // Left to itself, SDL would swallow Ctrl-C and the request to terminate.
    qputenv("SDL_NO_SIGNAL_HANDLERS", "1");
    g_open = OpenMixer();
    if (!g_open) {
        Log::Warning(fmt::format("There is no sound device: {}", Sdl().SDL_GetError()));
        qputenv("SDL_AUDIODRIVER", "dummy");
        g_open = OpenMixer();
    }
    if (g_open)
        Sdl().Mix_AllocateChannels(CHANNEL_COUNT);
}

void frame::CloseAudio()
{
    if (!std::exchange(g_open, false))
        return;
    Sdl().Mix_HaltChannel(-1);
    g_channels.fill({});
    Sdl().Mix_CloseAudio();
    Sdl().SDL_Quit();
}

} // namespace engine
