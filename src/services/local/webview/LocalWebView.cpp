/*
 * Reads simple pages by cutting out the text between marks, without an HTML parser, and shows them
 * as a heading, text and buttons. Show opens a sheet and has it Follow the address; the response
 * goes to Present, which builds buttons that lead back to Follow. An address under the message
 * scheme takes another path: it is parsed and given to the listener, and no page is requested.
 */
#include "services/local/webview/LocalWebView.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Web.h"
#include "engine/scene/Scene.h"

namespace services::local {

namespace {

namespace Strings = engine::Strings;

constexpr std::string_view MESSAGE_SCHEME = "app://";

std::string Unescaped(std::string text)
{
    // The ampersand comes last so that nothing is unescaped twice: "&amp;lt;" becomes "&lt;",
    // while an earlier turn would have made it "<".
    for (const auto& [entity, character] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
        text = Strings::Replace(text, entity, character);
    return text;
}

/// Every piece of the text that stands between the two marks.
std::vector<std::string> Between(std::string_view text, std::string_view open, std::string_view close)
{
    // Splitting "a[b]c[d" at "[" gives "a", "b]c" and "d". The first stands before the first mark
    // and is dropped; the cut at "]" then leaves "b" and "d", as a piece without a closing mark
    // runs to its end.
    std::vector<std::string> pieces = Strings::Split(text, open);
    pieces.erase(pieces.begin());
    for (std::string& piece : pieces)
        piece = piece.substr(0, piece.find(close));
    return pieces;
}

std::string FirstBetween(std::string_view text, std::string_view open, std::string_view close)
{
    const auto pieces = Between(text, open, close);
    return pieces.empty() ? "" : Unescaped(pieces.front());
}

WebViewMessage ParseMessage(std::string_view address)
{
    const auto parts = Strings::Split(address.substr(MESSAGE_SCHEME.size()), "?");
    WebViewMessage message{.path = parts.front()};
    for (const std::string& argument : Strings::Split(parts.size() > 1 ? parts[1] : "", "&")) {
        if (const auto pair = Strings::Split(argument, "="); pair.size() == 2)
            message.args[Strings::PercentDecode(pair[0])] = Strings::PercentDecode(pair[1]);
    }
    return message;
}

} // namespace

// Stands outside the unnamed namespace because the header declares it for LocalWebView's
// reference.
class WebViewSheet final : public engine::Behaviour {
public:
    explicit WebViewSheet(WebView::Listener listener) : m_listener(std::move(listener)) {}

    void Follow(const std::string& method, const std::string& address)
    {
        if (address.starts_with(MESSAGE_SCHEME)) {
            if (m_listener.onMessage)
                m_listener.onMessage(ParseMessage(address));
            return;
        }
        m_address = address;
        m_buttons.DestroyChildren();
        Root().Set("loading", true);
        engine::Web::Send({.method = method, .url = address}, this,
                          [this](const auto& response) { Present(response); });
    }

private:
    void Update() override
    {
        if (engine::Input::BackPressed(Root()))
            OnClickClose();
    }

    void OnClickClose()
    {
        Root().Destroy();
        if (m_listener.onClosed)
            m_listener.onClosed();
    }

    void Present(const engine::WebResponse& response)
    {
        const std::string& page = response.body;
        Root().Set("loading", false);
        const std::string heading = FirstBetween(page, "<h1>", "</h1>");
        // A failed response may still carry a page with its own heading, which then wins over the
        // stock message.
        m_heading.SetText(heading.empty() && !response.Succeeded() ? "The page could not be loaded" : heading);
        m_text.SetText(Unescaped(Strings::Join(Between(page, "<p>", "</p>"), "\n")));
        for (const std::string& link : Between(page, "<a ", "</a>"))
            AddButton(FirstBetween(link, ">", "<"), "GET", FirstBetween(link, "href=\"", "\""));
        // A form without an action posts to its own page.
        for (const std::string& form : Between(page, "<form ", "</form>"))
            AddButton(FirstBetween(form, "<button>", "</button>"), "POST", m_address);
        // Refreshes to other addresses are not followed. This step stands last because the
        // listener may close the sheet while it handles the message.
        if (const std::string refresh = FirstBetween(page, "content=\"0;url=", "\"");
            refresh.starts_with(MESSAGE_SCHEME))
            Follow("GET", refresh);
    }

    void AddButton(const std::string& text, const std::string& method, const std::string& address)
    {
        const engine::Button button = engine::Template::Named("WebViewButton").Instantiate(m_buttons);
        button.SetText(text);
        button.Set("submits", method == "POST");
        button.OnClick(this, [this, method, address] { Follow(method, address); });
    }

    engine::Text m_heading = Child("m_heading");
    engine::Text m_text = Child("m_text");
    engine::Node m_buttons = Child("m_buttons");
    engine::Button m_btnClose = Child("m_btnClose").OnClick(this, &WebViewSheet::OnClickClose);
    WebView::Listener m_listener;
    std::string m_address;
};

void LocalWebView::Show(const std::string& url, Listener listener)
{
    Destroy();
    m_sheet = engine::Instantiate<WebViewSheet>(engine::Scene::PersistentRoot(), std::move(listener));
    m_sheet->Follow("GET", url);
}

// Does not call onClosed itself: that is left to the close button and the back key.
void LocalWebView::Destroy()
{
    if (m_sheet)
        m_sheet->Root().Destroy();
}

} // namespace services::local
