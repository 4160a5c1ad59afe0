/*
 * Bakes a machine's sounds: its background tune, a livelier version of it and a set of short
 * stings. The stings are one table of scale steps, and Play turns each into sound with the
 * machine's own instruments and scale, so the same line sounds different from machine to machine.
 */
#include "bake/machines/Machine.h"

#include <fmt/format.h>

namespace bake::machines {

namespace {

/// A voice line is a short sting on the machine's lead instrument, in its key.
struct Sting {
    std::string_view name;
    /// Seconds a note.
    double step;
    /// Scale steps; the last one is held, over a chord.
    std::vector<int> notes;
    /// Empty for a line of every machine.
    std::string_view kind = {};
};

const std::vector<Sting> STINGS{
    {"intro", 0.13, {0, 2, 4, 2, 4, 7}},
    {"tournamentintro", 0.11, {4, 4, 4, 7, 4, 9}},
    {"outro", 0.16, {7, 4, 2, 0}},
    {"bigwin", 0.09, {0, 2, 4, 7, 4, 7, 9, 11, 14}},
    {"bonusgame", 0.11, {0, 4, 2, 5, 4, 7}},
    {"pick3", 0.18, {4, 5, 6}},
    {"bonusgame_win", 0.1, {7, 6, 7, 9, 11}},
    {"freespins", 0.07, {0, 1, 2, 3, 4, 5, 6, 7}},
    {"leveledup", 0.1, {0, 4, 7, 11}},
    {"outofcoins", 0.24, {4, 3, 1, -2}},
    {"sweeps", 0.09, {7, 9, 7, 11}},
    {"positive_01", 0.11, {4, 7}},
    {"positive_02", 0.1, {2, 4, 9}},
    {"positive_03", 0.1, {7, 4, 7}},
    {"negative_01", 0.18, {2, 1}},
    {"negative_02", 0.16, {4, 2, -1}},
    {"fiveinarow", 0.1, {0, 2, 4, 7, 9}},
    {"wilds", 0.08, {7, 0, 7, 9}},
    {"cumulative", 0.08, {4, 9}, "Cumulative"},
    {"cumulative_win", 0.09, {0, 4, 7, 4, 7, 11}, "Cumulative"},
    {"converting", 0.06, {9, 7, 5, 4, 5, 7, 9, 11}, "WildConverter"},
};

// Needs at least one note. For "intro", six notes at 0.13 put the last at 0.65, and with the hold
// and 0.3 seconds of tail the sound lasts 1.35.
Sound Play(const Sting& sting, const Tune& tune)
{
    constexpr double HOLD = 0.4;
    const double last = sting.step * static_cast<double>(sting.notes.size() - 1);
    Sound sound(last + HOLD + 0.3);
    double start = 0;
    for (const int& note : sting.notes) {
        // Compares addresses, not values, because the last step may also occur earlier, as in 7,
        // 4, 7. The loop variable must stay a reference for this.
        sound.Note(tune.lead, start, &note == &sting.notes.back() ? HOLD : sting.step, ScalePitch(tune, note + 7));
        start += sting.step;
    }
    // The chord under the held note lacks the 7 steps added to the lead, so it lies lower and can
    // ask for negative steps, down to -7 for "outofcoins".
    for (const int below : {0, 5})
        sound.Note(tune.backing, last, HOLD, ScalePitch(tune, sting.notes.back() - below), 0.4);
    return sound.Reverb(0.18).Normalize(0.45);
}

} // namespace

void BakeAudio(const Machine& machine, const Output& output)
{
    output.Save(fmt::format("Audio/{}_bgm.wav", machine.prefix), Compose(machine.tune));
    // A copy, so the faster tempo and the changed drums don't reach the stings, which use the
    // machine's own tune.
    Tune lively = machine.tune;
    lively.beatsPerMinute *= 1.2;
    lively.drums = 0.85;
    output.Save(fmt::format("Audio/{}_bgm_auto.wav", machine.prefix), Compose(lively));
    for (const Sting& sting : STINGS) {
        // A line with a kind is baked only for machines of that kind, so "converting" exists just
        // for a WildConverter.
        if (sting.kind.empty() || sting.kind == machine.kind)
            output.Save(fmt::format("Audio/{}_vo_{}.wav", machine.prefix, sting.name), Play(sting, machine.tune));
    }
}

} // namespace bake::machines
