#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// The language picker. It changes the name on the settings screen, and no other text.
class LanguageOverlay final : public BaseOverlay<LanguageOverlay> {
public:
    void UpdateCurrentLanguage(const std::string& p_language);

private:
    void Awake() override;
};

} // namespace game
