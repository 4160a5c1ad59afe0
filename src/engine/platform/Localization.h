#pragma once

#include <map>
#include <optional>
#include <string>

/// Texts by term, from the files in `content/translations/en`.
namespace engine::Localization {

/// Fills the `{[NAME]}` places of a translation. A value that is itself a term is translated too.
using Parameters = std::map<std::string, std::string>;

std::optional<std::string> TryTranslate(std::string_view term, const Parameters& parameters = {});
/// A missing term is a defect.
std::string Translate(std::string_view term, const Parameters& parameters = {});
/// The name of the chosen language, which is kept on the device. The texts are English whichever it is.
std::string CurrentLanguage();
void SetCurrentLanguage(std::string_view language);

} // namespace engine::Localization
