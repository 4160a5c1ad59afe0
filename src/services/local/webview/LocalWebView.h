#pragma once

#include "engine/core/Owner.h"
#include "services/WebView.h"

namespace services::local {

class WebViewSheet;

/// Stands in for the web view with a reader of very plain pages: a heading, paragraphs, links and forms of one button.
/// A link to "app://path?arguments", or a refresh to one, is a message to the game.
class LocalWebView final : public WebView {
public:
    void Show(const std::string& url, Listener listener) override;
    void Destroy() override;

private:
    engine::Ref<WebViewSheet> m_sheet;
};

} // namespace services::local
