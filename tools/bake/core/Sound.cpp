/*
 * Synthesizes notes into a buffer of samples, writes it out as a WAV file and composes looping
 * tunes from a few parameters. Note is the base of it all: it looks up a Timbre, renders a wave
 * and mixes it into the buffer through Add, which also decides what happens past the end. Phrase
 * and Compose only work out times and pitches for Note. Reverb and Normalize act on what is in the
 * buffer at that moment, so they come after the notes, and Normalize after Reverb. Random numbers
 * come from fixed seeds, so the same input gives the same sound.
 */
#include "bake/core/Sound.h"

#include <QStringList>

#include <numbers>
#include <random>

namespace bake {

namespace {

constexpr double TAU = 2 * std::numbers::pi;

// One sine wave of a timbre. The ratio multiplies the note's frequency; ratios that are not whole,
// such as 3.01, sound metallic or make close partials beat against each other.
struct Partial {
    double ratio;
    double level;
    /// How fast it dies away, per second.
    double decay;
};

struct Timbre {
    std::string_view name;
    double attack;
    /// How long it rings after its note ends.
    double release;
    std::vector<Partial> partials;
    double noise = 0;
    double noiseDecay = 0;
    /// How much of the noise is let through, from dull near 0 to hissing at 1.
    double noiseBrightness = 1;
    /// How many times higher it starts before it drops to its pitch.
    double drop = 0;
};

// The order must match the enumerators of Instrument: Note uses the enumerator as an index, and
// InstrumentNamed turns an index back into one.
const std::vector<Timbre> TIMBRES{
    {"bell", 0.002, 0.7, {{1, 1, 3.5}, {2, 0.35, 6}, {3.01, 0.2, 9}, {4.2, 0.1, 14}}},
    {"marimba", 0.002, 0.25, {{1, 1, 7}, {4, 0.3, 24}, {9.2, 0.06, 60}}},
    {"piano", 0.004, 0.16, {{1, 1, 2.2}, {2, 0.4, 3.5}, {3, 0.16, 5}, {4, 0.08, 8}}},
    {"pluck", 0.002, 0.12, {{1, 1, 5}, {2, 0.6, 8}, {3, 0.4, 12}, {4, 0.25, 17}, {5, 0.14, 24}}},
    {"brass", 0.03, 0.1, {{1, 0.7, 0.7}, {2, 0.55, 0.9}, {3, 0.4, 1.3}, {4, 0.25, 2}, {5, 0.14, 3}, {1.004, 0.3, 0.7}}},
    {"flute", 0.045, 0.1, {{1, 1, 0.8}, {2, 0.2, 1}, {3, 0.07, 2}}, 0.05, 8, 0.3},
    {"pad", 0.18, 0.4, {{1, 0.5, 0.3}, {1.005, 0.45, 0.3}, {2, 0.2, 0.5}, {2.992, 0.08, 0.6}}},
    {"bass", 0.006, 0.07, {{1, 1, 2.5}, {2, 0.5, 5}, {3, 0.2, 9}}},
    {"blip", 0.002, 0.04, {{1, 1, 18}, {2, 0.2, 30}}, 0, 0, 1, 0.35},
    {"kick", 0.001, 0.12, {{1, 1.4, 16}}, 0, 0, 1, 1.8},
    {"snare", 0.001, 0.1, {{1, 0.3, 32}}, 0.8, 24, 0.6},
    {"hat", 0.001, 0.03, {}, 0.45, 70, 1},
    {"whoosh", 0.22, 0.3, {}, 1.6, 1.5, 0.12},
};

// Rounds down: 0.031 seconds are 683.55 samples and give 683.
std::size_t Samples(double seconds)
{
    return static_cast<std::size_t>(seconds * Sound::SAMPLE_RATE);
}

// The position of a letter in the string is its distance in semitones from C, with the spaces
// standing in for the black keys. The last character is the octave. "F#4" gives 12 * (4 + 1) + 5 +
// 1 = 66, and "Bb3" gives 12 * (3 + 1) + 11 - 1 = 58.
int ParsePitch(const QString& note)
{
    const auto semitone = static_cast<int>(QString("C D EF G A B").indexOf(note.front()));
    if (semitone < 0 || !note.back().isDigit())
        throw std::runtime_error("'" + note.toStdString() + "' is no note");
    return 12 * (note.back().digitValue() + 1) + semitone + (note.contains('#') ? 1 : 0) - (note.contains('b') ? 1 : 0);
}

// Appends the value with its lowest byte first, as WAV wants it, whatever the machine's own order.
// The type decides how many bytes are written, so callers name it where a literal would have the
// wrong width.
template <class Integer>
void Append(std::string& bytes, Integer value)
{
    for (std::size_t i = 0; i < sizeof value; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

/// One bar of melody: for each eighth, the step above the chord's root, or nothing.
using Motif = std::array<std::optional<int>, 8>;

// Walks up and down the scale and stays between 0 and 4, since it turns round at both ends. It
// starts on 0, 2 or 4 and moves before each note, the first included. On a beat an even step moves
// by two and an odd one by one, so it lands on 0, 2 or 4, a note of the triad. From 4, a note on
// the beat goes to 2, one between beats may then go to 3, and the next beat to 2 or 4.
Motif MakeMotif(std::mt19937& random)
{
    constexpr std::array RHYTHMS{"x.xx.xx.", "x..xx.x.", "xx.x.x..", "x.x.xxx.", ".xxxx.x.", "x..x..x.", "xxx.x.x."};
    const std::string_view rhythm = RHYTHMS.at(random() % RHYTHMS.size());
    Motif motif;
    int step = 2 * static_cast<int>(random() % 3);
    for (std::size_t eighth = 0; eighth < motif.size(); ++eighth) {
        if (rhythm[eighth] != 'x')
            continue;
        // Notes on the beat belong to the chord; those between lead from one to the next.
        const int direction = step >= 4 ? -1 : step <= 0 ? 1 : random() % 2 ? 1 : -1;
        step += eighth % 2 == 0 && step % 2 == 0 ? 2 * direction : direction;
        motif.at(eighth) = step;
    }
    return motif;
}

} // namespace

Instrument InstrumentNamed(std::string_view name)
{
    const auto timbre = std::ranges::find(TIMBRES, name, &Timbre::name);
    if (timbre == TIMBRES.end())
        throw std::runtime_error("there is no instrument '" + std::string(name) + "'");
    return static_cast<Instrument>(timbre - TIMBRES.begin());
}

Sound::Sound(double length, bool loops) : m_samples(Samples(length)), m_loops(loops) {}

// A loop wraps the index round to the start; otherwise samples past the end are dropped.
void Sound::Add(std::size_t index, float value)
{
    if (m_loops || index < m_samples.size())
        m_samples[index % m_samples.size()] += value;
}

// Renders the note with its release into a wave of its own, then shapes it and mixes it in. Pitch
// 69 is 440 Hz and 12 more doubles it, so 60 gives about 261.6 Hz. The start must not be negative.
Sound& Sound::Note(Instrument instrument, double start, double length, double pitch, double volume)
{
    constexpr double TICK = 1.0 / SAMPLE_RATE;
    const Timbre& timbre = TIMBRES.at(static_cast<std::size_t>(instrument));
    const double frequency = 440 * std::exp2((pitch - 69) / 12);
    std::vector<double> wave(Samples(length + timbre.release));

    for (const Partial& partial : timbre.partials) {
        // Above half the sample rate, 11025 Hz, a partial would fold back as a false lower tone,
        // so those over 9922.5 Hz are left out.
        if (frequency * partial.ratio > SAMPLE_RATE * 0.45)
            continue;
        // Multiplying by this once per sample gives the exponential decay without calling exp each
        // time.
        const double fade = std::exp(-partial.decay * TICK);
        double level = partial.level, phase = 0, drop = timbre.drop;
        for (double& sample : wave) {
            sample += level * std::sin(static_cast<float>(phase));
            phase += TAU * frequency * partial.ratio * (1 + drop) * TICK;
            phase -= phase > TAU ? TAU : 0;
            level *= fade;
            // The extra height shrinks to about a third in 1/45 of a second. A kick at pitch 33,
            // which is 55 Hz, starts at 2.8 times that, 154 Hz.
            drop *= 1 - 45 * TICK;
        }
    }

    // Seeded by the start time, so that repeated drum hits differ from each other but come out the
    // same in every bake.
    std::minstd_rand random(static_cast<unsigned>(Samples(start)) + 1);
    double noise = 0, noiseLevel = timbre.noise;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double time = static_cast<double>(i) * TICK;
        // Moves only part of the way to each new random value, which smooths the noise. At a
        // brightness of 1 it takes the new value as it is.
        noise = std::lerp(noise, static_cast<double>(random() % 2001) / 1000 - 1, timbre.noiseBrightness);
        noiseLevel *= 1 - timbre.noiseDecay * TICK;
        // Stays at 1 until the note's length is over and then falls to 0 during the release. It is
        // squared below, so halfway through the release a quarter of the volume is left.
        const double left = std::min(1.0, (length + timbre.release - time) / timbre.release);
        const double envelope = std::min(1.0, time / timbre.attack) * left * left;
        Add(Samples(start) + i, static_cast<float>((wave[i] + noise * noiseLevel) * envelope * volume));
    }
    return *this;
}

// A note lasts for its own step and the '-' after it, less 8 percent to part it from the next.
// With a step of 0.25, "C5 - ." plays for 2 * 0.25 * 0.92 = 0.46 seconds.
Sound& Sound::Phrase(Instrument instrument, double start, double step, std::string_view notes, double volume)
{
    const QStringList beats = QString::fromUtf8(notes.data(), std::ssize(notes)).split(' ', Qt::SkipEmptyParts);
    for (int i = 0; i < beats.size(); ++i) {
        if (beats[i] == "." || beats[i] == "-")
            continue;
        int held = 1;
        // QStringList::value returns an empty string past the end, which ends the search.
        while (beats.value(i + held) == "-")
            ++held;
        for (const QString& note : beats[i].split('+'))
            Note(instrument, start + i * step, held * step * 0.92, ParsePitch(note), volume);
    }
    return *this;
}

// Adds seven echoes, each weaker than the last and with its sign flipped: an amount of 0.2 gives
// 0.2, -0.144, 0.104 and so on. They are taken from a copy, so that echoes are not echoed again.
// Without looping, the sound needs spare length at its end or the echoes are cut off.
Sound& Sound::Reverb(double amount)
{
    const std::vector<float> dry = m_samples;
    double level = amount;
    for (const double delay : {0.031, 0.053, 0.083, 0.127, 0.179, 0.241, 0.317}) {
        for (std::size_t i = 0; i < dry.size(); ++i)
            Add(i + Samples(delay), dry[i] * static_cast<float>(level));
        level *= -0.72;
    }
    return *this;
}

Sound& Sound::Normalize(double peak)
{
    // Not zero, so that silence is not divided by zero and stays silent.
    float loudest = 1e-6F;
    for (const float sample : m_samples)
        loudest = std::max(loudest, std::abs(sample));
    for (float& sample : m_samples)
        sample *= static_cast<float>(peak) / loudest;
    return *this;
}

std::string Sound::ToWav() const
{
    const auto size = static_cast<std::uint32_t>(m_samples.size() * 2);
    std::string wav = "RIFF";
    // The header has 44 bytes, and this field counts all but the first 8. One second of sound has
    // 44100 bytes of samples and 44136 here.
    Append(wav, size + 36);
    wav += "WAVEfmt ";
    Append<std::uint32_t>(wav, 16);
    Append<std::uint16_t>(wav, 1); // PCM
    Append<std::uint16_t>(wav, 1); // mono
    Append<std::uint32_t>(wav, SAMPLE_RATE);
    Append<std::uint32_t>(wav, SAMPLE_RATE * 2);
    Append<std::uint16_t>(wav, 2);
    Append<std::uint16_t>(wav, 16);
    wav += "data";
    Append(wav, size);

    // The last 0.02 seconds, 441 samples, fade out so that the end does not click. A loop must not
    // fade, or its seam would be heard; dividing by 1 leaves the factor at 1 throughout.
    const auto fadeOut = static_cast<float>(m_loops ? 1 : Samples(0.02));
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
        const float fade = std::min(1.0F, static_cast<float>(m_samples.size() - i) / fadeOut);
        // Clamped before scaling, because notes that add up beyond full scale would not fit into
        // 16 bits.
        Append(wav, static_cast<std::int16_t>(std::clamp(m_samples[i] * fade, -1.0F, 1.0F) * 32767));
    }
    return wav;
}

// Instruments are given by name, so their defaults are repeated here and must agree with those in
// Tune. An unknown name throws.
Tune ReadTune(const nlohmann::json& data)
{
    const Tune usual;
    return {.seed = data.value("seed", usual.seed),
            .beatsPerMinute = data.value("beatsPerMinute", usual.beatsPerMinute),
            .root = data.value("root", usual.root),
            .minor = data.value("minor", usual.minor),
            .chords = data.value("chords", usual.chords),
            .lead = InstrumentNamed(data.value("lead", "marimba")),
            .backing = InstrumentNamed(data.value("backing", "piano")),
            .swing = data.value("swing", usual.swing),
            .drums = data.value("drums", usual.drums)};
}

// Splits the step into an octave and a degree from 0 to 6, also below the root, where % alone
// would be negative. Step -3 in C major has degree 4 and octave -1: 60 - 12 + 7 = 55.
int ScalePitch(const Tune& tune, int step)
{
    constexpr std::array MAJOR{0, 2, 4, 5, 7, 9, 11};
    constexpr std::array MINOR{0, 2, 3, 5, 7, 8, 10};
    const int degree = (step % 7 + 7) % 7;
    return tune.root + 12 * ((step - degree) / 7) + (tune.minor ? MINOR : MAJOR).at(degree);
}

// Each bar takes its chord from the tune and its melody from one of four motifs, then places lead,
// bass, backing and drums on its eight eighths. Times grow from the bar's number, so the loop is
// exactly four beats for each chord.
Sound Compose(const Tune& tune)
{
    const double beat = 60 / tune.beatsPerMinute;
    const int bars = static_cast<int>(tune.chords.size());
    Sound sound(4 * beat * bars, true);
    std::mt19937 random(tune.seed);
    // The last motif is fixed: it steps down 2, 1, 0 to the chord's root and then rests, closing
    // the eight bars of FORM.
    const std::array motifs{MakeMotif(random), MakeMotif(random), MakeMotif(random), Motif{2, {}, 1, {}, 0}};
    constexpr std::array FORM{0, 1, 0, 2, 0, 1, 2, 3};

    for (int bar = 0; bar < bars; ++bar) {
        const int degree = tune.chords[bar] - 1;
        // Degrees from 5 upwards go down an octave, so that the chords stay close together: 5
        // becomes step -3 and 4 stays at 3.
        const int chord = degree > 3 ? degree - 7 : degree;
        const Motif& motif = motifs.at(FORM.at(bar % FORM.size()));
        for (int eighth = 0; eighth < 8; ++eighth) {
            // Swing delays only the eighths between the beats. At 0.33 they fall 0.665 of the way
            // through a beat instead of halfway.
            const double at = beat * (4 * bar + 0.5 * (eighth + (eighth % 2 ? tune.swing : 0)));
            if (const auto step = motif.at(eighth)) {
                // A note with a rest after it is held longer. The test for 7 comes first because
                // at(8) would throw.
                const bool isLong = eighth < 7 && !motif.at(eighth + 1);
                sound.Note(tune.lead, at, beat * (isLong ? 0.85 : 0.42), ScalePitch(tune, chord + *step + 7), 0.5);
            }
            // The bass plays an octave below the chord, changing between its root on beats 1 and 3
            // and its fifth on beats 2 and 4.
            if (eighth % 2 == 0)
                sound.Note(Instrument::Bass, at, beat * 0.7, ScalePitch(tune, chord + eighth / 2 % 2 * 4 - 7), 0.42);
            const bool isPad = tune.backing == Instrument::Pad;
            // A pad holds one triad for nearly the whole bar; other instruments strike it on
            // eighths 0, 3 and 6.
            for (int third = 0; third <= 4 && (isPad ? eighth == 0 : eighth % 3 == 0); third += 2)
                sound.Note(tune.backing, at, beat * (isPad ? 3.8 : 0.8), ScalePitch(tune, chord + third), 0.15);
            sound.Note(Instrument::Hat, at, 0.02, 60, tune.drums * (eighth % 2 ? 0.2 : 0.12));
            if (eighth % 2 == 0)
                sound.Note(eighth % 4 ? Instrument::Snare : Instrument::Kick, at, 0.08, eighth % 4 ? 55 : 33,
                           tune.drums * 0.4);
        }
    }
    return sound.Reverb(0.2).Normalize(0.7);
}

} // namespace bake
