#pragma once

#include <functional>
#include <map>
#include <string>

namespace services {

/// What a page sends to the game, as in "action?status=complete".
struct WebViewMessage {
    std::string path;
    std::map<std::string, std::string> args;
};

/// The in-app web view. It covers the whole screen, whatever its shape, and shows one page at a time.
class WebView {
public:
    struct Listener {
        std::function<void(const WebViewMessage&)> onMessage;
        /// The player has closed the view, which is gone by then.
        std::function<void()> onClosed;
    };

    virtual ~WebView() = default;

    /// Replaces the page that shows, whose listener hears nothing more.
    virtual void Show(const std::string& url, Listener listener) = 0;
    /// Takes the view away without telling the listener.
    virtual void Destroy() = 0;
};

} // namespace services
