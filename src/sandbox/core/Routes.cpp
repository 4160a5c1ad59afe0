/*
 * Finds the handler for a request, runs it with a `Call` and turns the outcome into a response. A
 * signed route is a plain one whose handler is wrapped in the signature check. `Answer` calls
 * `Dispatch`, which tries the routes from the most exact down and then, for a GET, the public
 * files. The `Call` is committed only after its handler has returned, so an exception on the way
 * leaves the database unchanged, and `Answer` makes an error reply of it.
 */
#include "sandbox/core/Routes.h"

#include "sandbox/core/Signature.h"

namespace sandbox {

namespace Strings = engine::Strings;

namespace {

constexpr std::string_view PUBLIC_PATH = "/public/";

std::vector<std::string> Segments(std::string_view path)
{
    std::vector<std::string> segments = Strings::Split(path, "/");
    // Leading, trailing and doubled slashes thus make no difference: "/a//b/" gives "a" and "b".
    std::erase(segments, "");
    return segments;
}

bool IsParameter(const std::string& segment)
{
    return segment.starts_with('{');
}

Response Reject(const Rejection& rejection)
{
    const Json details{{"status", "error"}, {"errorCode", rejection.errorCode}, {"message", rejection.what()}};
    return Response::FromJson({{"status", false}, {"data", details}}, rejection.status);
}

Rejection NotFound()
{
    return {404, "NOT_FOUND", "There is nothing at this address"};
}

Response ServeFile(const Site& site, std::string_view path)
{
    std::filesystem::path file;
    // Decoding comes before splitting, so an encoded slash separates segments here and an encoded
    // ".." is seen as such. A leading dot is refused because ".." would climb out of the folder, a
    // zero byte because the system would end the file name there.
    for (const std::string& segment : Segments(Strings::PercentDecode(path))) {
        if (segment.starts_with('.') || Strings::Contains(segment, std::string_view("\0", 1)))
            throw NotFound();
        file /= segment;
    }
    // The bundles are baked into a public folder; the pictures lie beside it.
    std::filesystem::path found = site.assetFolder / "host/public" / file;
    std::error_code error;
    // The overload with an error code returns false where the other would throw, so an unreadable
    // path ends as a 404, not a 500.
    if (!std::filesystem::is_regular_file(found, error))
        found = site.assetFolder / "host" / file;
    if (!std::filesystem::is_regular_file(found, error))
        throw NotFound();

    static const Fields TYPES{{".png", "image/png"}, {".jpg", "image/jpeg"}, {".html", "text/html; charset=utf-8"}};
    const auto type = TYPES.find(file.extension());
    return Response::File(std::move(found), type == TYPES.end() ? "application/octet-stream" : type->second);
}

} // namespace

std::optional<Fields> Routes::Route::Match(const Request& request) const
{
    // The path is split while still encoded, so "%2F" within a parameter stays part of its value.
    const std::vector<std::string> sent = Segments(request.path);
    if ((method != request.method && method != "*") || sent.size() != segments.size() ||
        !std::ranges::includes(ParseFields(request.query), query))
        return std::nullopt;

    Fields parameters;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        if (IsParameter(segments[i]))
            parameters[segments[i].substr(1, segments[i].size() - 2)] = Strings::PercentDecode(sent[i]);
        else if (segments[i] != sent[i])
            return std::nullopt;
    }
    return parameters;
}

std::size_t Routes::Route::Exactness() const
{
    // Counts what must match literally: "gifts/claim/{player}/{gift}" has 4 segments less 2
    // parameters, so 2; a field that the query must have adds 1.
    return segments.size() - std::ranges::count_if(segments, IsParameter) + query.size();
}

void Routes::Plain(std::string method, std::string_view pattern, PlainHandler handler)
{
    const std::size_t queryAt = pattern.find('?');
    m_routes.push_back({std::move(method), Segments(pattern.substr(0, queryAt)),
                        queryAt == std::string_view::npos ? Fields() : ParseFields(pattern.substr(queryAt + 1)),
                        std::move(handler)});
    // `Dispatch` takes the first match, so the order decides. The sort is stable: of equally exact
    // routes, the one added first wins.
    std::ranges::stable_sort(m_routes, std::greater(), &Route::Exactness);
}

void Routes::AddSigned(std::string method, std::string_view pattern, Handler handler)
{
    Plain(std::move(method), API_PATH + std::string(pattern), [handler = std::move(handler)](Call& call) {
        // The identity must be set before `Me` is called, which finds the player through it. A
        // route without a `player` does not look for one here, so an identity not yet bound to an
        // account can still call it.
        call.SetIdentity(VerifySignature(call));
        if (call.Has("player") && call.Text("player") != call.Me().id)
            throw Forbidden("The caller is not that player");
        Json reply = handler(call);
        if (!reply.contains("status"))
            reply["status"] = true;
        return Response::FromJson(reply);
    });
}

Response Routes::Dispatch(Site& site, const Request& request) const
{
    for (const Route& route : m_routes) {
        if (std::optional<Fields> parameters = route.Match(request)) {
            Call call(site, request, std::move(*parameters));
            // The response is complete before the commit. If the commit throws, the caller gets
            // the error instead of this response.
            Response response = route.handler(call);
            call.Commit();
            return response;
        }
    }
    if (request.method == "GET" && request.path.starts_with(PUBLIC_PATH))
        return ServeFile(site, std::string_view(request.path).substr(PUBLIC_PATH.size()));
    throw NotFound();
}

Response Routes::Answer(Site& site, const Request& request) const
{
    try {
        return Dispatch(site, request);
    } catch (const Rejection& rejection) {
        // The order matters: the last handler would also catch the two kinds above it. A JSON
        // exception, even one from inside a handler, is answered as a malformed request.
        return Reject(rejection);
    } catch (const Json::exception& error) {
        return Reject(Malformed(error.what()));
    } catch (const std::exception& error) {
        // The details go to the log only; the caller gets a general message.
        fmt::print(stderr, "sandbox: {} {} failed: {}\n", request.method, request.path, error.what());
        return Reject({500, "INTERNAL_ERROR", "The request could not be carried out"});
    }
}

} // namespace sandbox
