/*
 * Chooses a language, then loads one screen's texts for it into a dictionary that lookups read.
 * The language decides only the file suffix, so `SetLanguage` must come before
 * `SetSceneLocalization`, and texts already loaded stay as they are until the next scene call.
 */
#include "game/framework/dormant/LocalizationManager.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace game {

namespace Strings = engine::Strings;

namespace {

// Indexed by `LANGUAGETYPE`, so the order must match the enum. The last slot serves `Default` and
// repeats English.
constexpr std::array SUFFIXES{"_en.plist", "_fr.plist", "_es.plist", "_kr.plist",
                              "_jp.plist", "_it.plist", "_de.plist", "_en.plist"};

std::string WithoutEntities(std::string text)
{
    // The ampersand comes last so that "&amp;lt;" ends as the literal "&lt;" and is not decoded a
    // second time into "<".
    for (const auto& [entity, character] :
         {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}})
        text = Strings::Replace(text, entity, character);
    return text;
}

} // namespace

LocalizationManager::LANGUAGETYPE LocalizationManager::LoadLangauge()
{
    // A missing setting yields 8, which is out of range and so means `Default`. A negative number
    // becomes huge in the unsigned cast and ends there too.
    const auto stored = static_cast<std::size_t>(engine::Preferences::GetInt("localLanguage", SUFFIXES.size()));
    return stored < SUFFIXES.size() ? static_cast<LANGUAGETYPE>(stored) : LANGUAGETYPE::Default;
}

void LocalizationManager::SetLanguage(LANGUAGETYPE p_languageType)
{
    m_cGlossaryFileName = SUFFIXES.at(static_cast<std::size_t>(p_languageType));
    engine::Preferences::SetInt("localLanguage", static_cast<int>(p_languageType));
}

void LocalizationManager::SetSceneLocalization(const std::string& p_className)
{
    // For "Shop" in French this is "Languages/Shop_fr.plist".
    const auto file = engine::Files::AssetFolder() / "content" / ("Languages/" + p_className + m_cGlossaryFileName);
    m_localizationDict = ParsePlist(engine::Files::Read(file).value_or(""));
}

std::optional<std::string> LocalizationManager::GetLocalizedItem(const std::string& key) const
{
    return m_localizationDict.contains(key) ? std::optional(m_localizationDict.at(key)) : std::nullopt;
}

void LocalizationManager::DebugPlistContent() const
{
    for (const auto& [key, value] : m_localizationDict)
        engine::Log::Info(fmt::format("{}: {}", key, value));
}

std::map<std::string, std::string> LocalizationManager::ParsePlist(std::string_view xml)
{
    std::map<std::string, std::string> texts;
    for (const std::string& entry : Strings::Split(xml, "<key>")) {
        const std::vector<std::string> parts = Strings::Split(entry, "</key>");
        const std::string value = Strings::Trim(parts.back());
        // Text before the first key has no closing tag and gives one part, so it is skipped, as
        // are values that are not strings. A repeated key keeps its last text.
        if (constexpr std::string_view OPENING = "<string>"; parts.size() == 2 && value.starts_with(OPENING))
            texts[WithoutEntities(parts.front())] =
                WithoutEntities(Strings::Split(value.substr(OPENING.size()), "</string>").front());
    }
    return texts;
}

} // namespace game
