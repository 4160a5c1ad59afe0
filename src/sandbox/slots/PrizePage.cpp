/*
 * Serves the web page on which a player claims a prize, whatever the HTTP method. An unknown prize
 * gives a 404 page, a POST requests the claim and sends the browser back into the app, and any
 * other method shows the form, which posts to the page's own address.
 */
#include "sandbox/Areas.h"
#include "sandbox/competitions/Competitions.h"

namespace sandbox {

namespace {

// The ampersand has to be replaced first: `a<b` becomes `a&lt;b`, and a later pass over ampersands
// would spoil that into `a&amp;lt;b`.
std::string Escaped(std::string text)
{
    for (const auto& [character, entity] : {std::pair{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}})
        text = engine::Strings::Replace(text, character, entity);
    return text;
}

// Inserts both parts as they are, so text that is not meant as HTML must be escaped by the caller.
Response Page(std::string_view head, std::string_view body)
{
    return Response::Html(
        fmt::format("<!doctype html><html><head><title>Your prize</title>{}</head><body>{}</body></html>", head, body));
}

Response ClaimPage(Call& call)
{
    constexpr std::string_view LATER = R"(<a href="app://action?status=cancelled">NOT NOW</a>)";
    const std::optional<Prize> prize = FindPrize(call, call.TextOr("prizeid"));
    if (!prize) {
        Response missing = Page("", fmt::format("<h1>There is no such prize</h1>{}", LATER));
        missing.status = 404;
        return missing;
    }
    if (call.Raw().method == "POST") {
        RequestPrizeClaim(call, prize->prizeId);
        return Page(R"(<meta http-equiv="refresh" content="0;url=app://action?status=complete">)",
                    "<h1>Thank you!</h1>");
    }
    return Page(
        "",
        fmt::format(
            R"(<h1>{}</h1><p>Congratulations! This prize is make-believe: nothing is sent or paid out, and we ask for no details.</p>{}<form method="post"><button>CLAIM PRIZE</button></form>)",
            Escaped(prize->cur1), LATER));
}

} // namespace

void AddPrizePage(Routes& routes)
{
    routes.Plain("*", "prizes", ClaimPage);
}

} // namespace sandbox
