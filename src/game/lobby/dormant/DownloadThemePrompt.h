#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// Remembers the machine that is to be downloaded, and shows nothing.
class DownloadThemePrompt final : public BaseOverlay<DownloadThemePrompt> {
public:
    using BaseOverlay::Open;
    void Open(int chapter) { m_theme = chapter; }

    int m_theme = 0;
};

} // namespace game
