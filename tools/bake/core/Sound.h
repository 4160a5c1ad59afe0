#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace bake {

enum class Instrument { Bell, Marimba, Piano, Pluck, Brass, Flute, Pad, Bass, Blip, Kick, Snare, Hat, Whoosh };

/// Throws for a name that is none. The names are the enumerators in lower case.
Instrument InstrumentNamed(std::string_view name);

/// A mono sound under construction. Times are in seconds and pitches are MIDI note numbers (60 is middle C).
class Sound {
public:
    static constexpr int SAMPLE_RATE = 22050;

    /// In a loop, whatever rings past the end is folded back to the start, so that it repeats without a seam.
    explicit Sound(double length, bool loops = false);

    Sound& Note(Instrument instrument, double start, double length, double pitch, double volume = 1);
    /// One note for every `step` seconds. Notes are written as in "C5 E5+G5 . F#4 -": '+' joins a chord, '.' is a
    /// rest and '-' holds the note before.
    Sound& Phrase(Instrument instrument, double start, double step, std::string_view notes, double volume = 1);
    /// A little room around everything played so far.
    Sound& Reverb(double amount);
    /// Scales it so that its loudest sample is `peak` of full scale.
    Sound& Normalize(double peak);

    std::string ToWav() const;

private:
    void Add(std::size_t index, float value);

    std::vector<float> m_samples;
    bool m_loops;
};

/// What a background tune is composed from.
struct Tune {
    /// Decides the melody.
    unsigned seed = 1;
    double beatsPerMinute = 110;
    /// The key note.
    int root = 60;
    bool minor = false;
    /// One scale degree (from 1) for each bar.
    std::vector<int> chords{1, 6, 4, 5, 1, 6, 2, 5};
    Instrument lead = Instrument::Marimba;
    Instrument backing = Instrument::Piano;
    /// 0 for straight eighths, up to about 0.33 for a shuffle.
    double swing = 0;
    /// The volume of the drums, from 0 to 1.
    double drums = 0.6;
};

/// Reads a tune from an object with the same keys; those that are absent keep their defaults.
Tune ReadTune(const nlohmann::json& data);
/// A seamless loop with melody, chords, bass and drums.
Sound Compose(const Tune& tune);
/// The pitch of a scale step (from 0, in any octave) in the tune's key.
int ScalePitch(const Tune& tune, int step);

} // namespace bake
