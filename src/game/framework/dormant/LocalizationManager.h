#pragma once

#include "game/framework/objects/Managers.h"

namespace game {

/// Texts from one property-list file for each screen and language, in the content folder "Languages".
class LocalizationManager final : public MonoManager<LocalizationManager> {
public:
    enum class LANGUAGETYPE {
        kLanguage_ENG,
        kLanguage_FRA,
        kLanguage_SPA,
        kLanguage_KOR,
        kLanguage_JPN,
        kLanguage_ITA,
        kLanguage_GER,
        Default
    };

    void Initialize() { SetLanguage(LoadLangauge()); }
    static LANGUAGETYPE LoadLangauge();
    void SetLanguage(LANGUAGETYPE p_languageType);
    /// A file that is missing leaves no texts.
    void SetSceneLocalization(const std::string& p_className);
    std::optional<std::string> GetLocalizedItem(const std::string& key) const;
    void DebugPlistContent() const;

    /// The pairs of `<key>` and `<string>` in a property list.
    static std::map<std::string, std::string> ParsePlist(std::string_view xml);

private:
    void Awake() override { Initialize(); }

    std::string m_cGlossaryFileName;
    std::map<std::string, std::string> m_localizationDict;
};

} // namespace game
