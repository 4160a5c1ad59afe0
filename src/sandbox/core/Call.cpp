/*
 * Gathers a request's named values into one map and links the identity behind it to a player.
 * Route parameters go in first, then the query, then a form body, and a name already present keeps
 * its earlier value, so neither query nor form can override a `{name}` of the route.
 */
#include "sandbox/core/Call.h"

namespace sandbox {

namespace Strings = engine::Strings;

namespace {

constexpr const char* IDENTITIES = "identity";

} // namespace

Fields ParseFields(std::string_view encoded)
{
    Fields fields;
    // The plus signs go before percent-decoding, so an encoded one survives: "1%2B2+3" becomes
    // "1+2 3".
    for (const std::string& pair : Strings::Split(Strings::Replace(encoded, "+", " "), "&")) {
        const std::size_t equals = pair.find('=');
        if (!pair.empty()) {
            // A pair without "=" is a name with an empty value; of duplicates, the first stays.
            fields.emplace(Strings::PercentDecode(pair.substr(0, equals)),
                           equals == std::string::npos ? "" : Strings::PercentDecode(pair.substr(equals + 1)));
        }
    }
    return fields;
}

Call::Call(Site& site, Request request, Fields parameters)
    : World(site), m_request(std::move(request)), m_fields(std::move(parameters))
{
    m_fields.merge(ParseFields(m_request.query));
    if (Header("content-type").starts_with("application/x-www-form-urlencoded"))
        m_fields.merge(ParseFields(m_request.body));
}

Player& Call::Me()
{
    Player* player = FindPlayer(ReadOwn<std::string>(Document(IDENTITIES, m_identity)));
    if (!player)
        throw Forbidden("The caller has not logged in");
    return *player;
}

void Call::BindIdentity(const Player& player)
{
    // This changes the world's copy of the document; `Commit` writes it to the database.
    Document(IDENTITIES, m_identity) = player.id;
}

const std::string& Call::Text(const std::string& name) const
{
    if (!Has(name))
        throw Malformed(fmt::format("\"{}\" is missing", name));
    return m_fields.at(name);
}

std::string Call::Header(const std::string& name) const
{
    const auto header = m_request.headers.find(name);
    return header == m_request.headers.end() ? "" : header->second;
}

} // namespace sandbox
