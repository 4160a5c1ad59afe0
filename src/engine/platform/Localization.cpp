/*
 * Looks up texts in one JSON object, merged on first use from the files of the English folder, and
 * fills the named places in them. Translate builds on TryTranslate and falls back on the term
 * itself after reporting a defect. The chosen language is a preference that the lookup does not
 * consult.
 */
#include "engine/platform/Localization.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

#include <fmt/format.h>

namespace engine {

namespace {

const Json& Terms()
{
    static const Json terms = [] {
        const std::string folder = "translations/en/";
        Json all = Json::object();
        std::error_code error;
        for (const auto& file : std::filesystem::directory_iterator(Files::AssetFolder() / "content" / folder, error)) {
            // A file that holds anything but an object adds nothing. Where two files share a term,
            // the one read later wins.
            if (const Json some = Files::Content(folder + file.path().filename().string()); some.is_object())
                all.update(some);
        }
        return all;
    }();
    return terms;
}

} // namespace

std::optional<std::string> Localization::TryTranslate(std::string_view term, const Parameters& parameters)
{
    auto text = json::ValueOr<std::optional<std::string>>(Terms(), term, std::nullopt);
    if (text) {
        // With the parameter "item" set to "sword", "{[item]}" becomes the text of the term
        // "sword", or the word itself when there is no such term.
        for (const auto& [name, value] : parameters)
            text = Strings::Replace(*text, "{[" + name + "]}", json::ValueOr(Terms(), value, value));
    }
    return text;
}

std::string Localization::Translate(std::string_view term, const Parameters& parameters)
{
    const auto text = TryTranslate(term, parameters);
    if (!text)
        ReportDefect(fmt::format("There is no term '{}'", term));
    return text.value_or(std::string(term));
}

std::string Localization::CurrentLanguage()
{
    return Preferences::GetString("Language", "English");
}

void Localization::SetCurrentLanguage(std::string_view language)
{
    if (!language.empty())
        Preferences::SetString("Language", language);
}

} // namespace engine
