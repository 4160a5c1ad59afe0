/*
 * Turns one JSON file of scores into WAV files: effects are put together phrase by phrase, tunes
 * go through ReadTune and Compose. Both land in "Audio/", so they share one set of names.
 */
#include "bake/Recipes.h"
#include "bake/core/Sound.h"

namespace bake {

namespace {

constexpr auto SCORES = "content/sounds.json";

Sound PlayEffect(const Json& score)
{
    // "length" and "parts" are required, as `at` throws without them; the other keys have
    // defaults.
    Sound sound(score.at("length"), score.value("loops", false));
    for (const Json& part : score.at("parts")) {
        // A fifth element is optional and counts as 1.0 when left out.
        sound.Phrase(InstrumentNamed(part.at(0).get<std::string>()), part.at(1), part.at(2),
                     part.at(3).get<std::string>(), part.size() > 4 ? part.at(4).get<double>() : 1.0);
    }
    return sound.Reverb(score.value("reverb", 0.18)).Normalize(score.value("peak", 0.6));
}

} // namespace

void AddAppSounds(Recipes& recipes)
{
    recipes.push_back({"sounds", Destination::App, {"tools/bake/app/AppSounds.cpp", SCORES}, [](const Output& output) {
                           const Json scores = ReadJsonSource(SCORES);
                           for (const auto& [name, score] : scores.at("effects").items())
                               output.Save("Audio/" + name + ".wav", PlayEffect(score));
                           for (const auto& [name, tune] : scores.at("tunes").items())
                               output.Save("Audio/" + name + ".wav", Compose(ReadTune(tune)));
                       }});
}

} // namespace bake
