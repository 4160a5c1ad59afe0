/*
 * Adds AWS Signature Version 4 headers to a request. The URL is cut into host, path and query,
 * each is brought into canonical form, and these are hashed together with the headers and the
 * body. A key derived from the secret, day, region and service then signs that hash. The server
 * repeats the calculation, so changing the method, URL, body or a signed header afterwards
 * invalidates the signature.
 */
#include "game/backend/api/RequestSigner.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"

namespace game {

namespace {

using namespace engine::Strings;

constexpr std::string_view ALGORITHM = "AWS4-HMAC-SHA256";
constexpr std::string_view SERVICE = "execute-api";

struct Address {
    std::string_view host;
    std::string_view path;
    std::string_view query;
};

// After the scheme, `api:443/v1/a?x=1` gives host `api`, path `/v1/a` and query `x=1`. The parts
// are views into `url`, which must outlive them.
Address SplitUrl(std::string_view url)
{
    // The length of the scheme is cut off unchecked, so the URL has to begin with it.
    url.remove_prefix(std::min(url.size(), std::string_view("https://").size()));
    const std::size_t queryAt = std::min(url.find('?'), url.size());
    // Bounded by the query, so that a slash inside a parameter is not taken for the start of the
    // path.
    const std::size_t pathAt = std::min(url.find('/'), queryAt);
    Address address{url.substr(0, pathAt), url.substr(pathAt, queryAt - pathAt),
                    url.substr(std::min(queryAt + 1, url.size()))};
    // Clients leave the default port out of the host header, and the signed host must match what
    // is sent.
    if (address.host.ends_with(":443"))
        address.host.remove_suffix(4);
    return address;
}

/// The scheme drops empty segments, and encodes the already encoded path once more.
std::string CanonicalPath(std::string_view path)
{
    // For example, `/a//b%20c/` becomes `/a/b%2520c/`, and an empty path becomes `/`.
    std::string canonical;
    for (const std::string& segment : Split(path, "/")) {
        if (!segment.empty())
            canonical += "/" + PercentEncode(segment);
    }
    return canonical.empty() || path.ends_with('/') ? canonical + "/" : canonical;
}

std::string CanonicalQuery(std::string_view query)
{
    // The set sorts by encoded key and then by value, and keeps duplicates: `b=2&a=1&a` becomes
    // `a=&a=1&b=2`.
    std::multiset<std::pair<std::string, std::string>> parameters;
    for (const std::string& pair : Split(query, "&")) {
        const std::size_t equals = pair.find('=');
        if (!pair.empty()) {
            // Decoding first keeps an already encoded parameter from being encoded twice.
            parameters.emplace(PercentEncode(PercentDecode(pair.substr(0, equals))),
                               equals == std::string::npos ? ""
                                                           : PercentEncode(PercentDecode(pair.substr(equals + 1))));
        }
    }
    std::vector<std::string> pairs;
    for (const auto& [key, value] : parameters)
        pairs.push_back(key + "=" + value);
    return Join(pairs, "&");
}

} // namespace

void SignRequest(engine::WebRequest& request, const Credentials& credentials, std::string_view region,
                 engine::UtcTime now)
{
    const Address address = SplitUrl(request.url);
    const std::string stamp = engine::Time::Format(now, "%Y%m%dT%H%M%SZ");
    // Set before the headers are collected below, so that the date is signed too.
    request.headers["X-Amz-Date"] = stamp;

    // The transport sets the host header itself.
    std::map<std::string, std::string> headers{{"host", std::string(address.host)}};
    // Lower-case names in a sorted map give the order that the scheme demands, and the same order
    // serves the list of signed names.
    for (const auto& [name, value] : request.headers)
        headers[ToLower(name)] = Trim(value);
    std::string headerLines;
    std::vector<std::string> names;
    for (const auto& [name, value] : headers) {
        headerLines += fmt::format("{}:{}\n", name, value);
        names.push_back(name);
    }

    const std::string signedHeaders = Join(names, ";");
    // `headerLines` ends in a newline of its own, so the join leaves the blank line required
    // before the signed names.
    const std::string canonicalRequest =
        Join({request.method, CanonicalPath(address.path), CanonicalQuery(address.query), headerLines, signedHeaders,
              ToHex(Sha256(request.body))},
             "\n");
    // The first eight characters of the stamp are the day, so the scope and the date header cannot
    // disagree.
    const std::vector<std::string> scopeParts{stamp.substr(0, 8), std::string(region), std::string(SERVICE),
                                              "aws4_request"};
    const std::string scope = Join(scopeParts, "/");
    std::string key = "AWS4" + credentials.secretKey;
    // Each result is the key of the next round, so the parts must be taken in scope order.
    for (const std::string& part : scopeParts)
        key = HmacSha256(key, part);
    const std::string signature =
        ToHex(HmacSha256(key, fmt::format("{}\n{}\n{}\n{}", ALGORITHM, stamp, scope, ToHex(Sha256(canonicalRequest)))));

    // Both headers are added after signing and are not among the signed names. Sign a request
    // once: a second pass would take them in as ordinary headers.
    request.headers["Authorization"] = fmt::format("{} Credential={}/{}, SignedHeaders={}, Signature={}", ALGORITHM,
                                                   credentials.accessKey, scope, signedHeaders, signature);
    request.headers["X-Amz-Security-Token"] = credentials.token;
}

} // namespace game
