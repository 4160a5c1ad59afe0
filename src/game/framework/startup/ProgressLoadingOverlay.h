#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// The progress bar and its caption, shown over the loading overlay.
class ProgressLoadingOverlay final : public BaseOverlay<ProgressLoadingOverlay> {
public:
    void SetProgress(double p_progress, std::string_view p_text)
    {
        m_progressText.SetText(p_text);
        m_progressBar.SetWidth(engine::Lerp(0.05, 1.0, p_progress) * m_maxSize);
    }

private:
    engine::Node m_progressBar = Child("m_progressBar");
    engine::Text m_progressText = Child("m_progressText");
    double m_maxSize = Root().GetNumber("maxSize");
};

} // namespace game
