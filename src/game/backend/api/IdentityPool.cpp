/*
 * Gets temporary AWS credentials from a Cognito identity pool in at most two calls. The first
 * trades the pool id and the log-ins for an identity id, and the second trades that id and the
 * log-ins for keys. The identity id is kept, so later calls skip the first step until `Clear`. A
 * failed step turns into empty JSON and then empty strings, so the caller learns of it only from
 * `issued` being left as it was.
 */
#include "game/backend/api/IdentityPool.h"

#include "game/backend/api/Api.h"
#include "services/Configuration.h"

namespace game {

namespace {

// The address is the same for each operation; the `X-Amz-Target` header selects which one runs. A
// configured endpoint must be a bare host, because the scheme and the slash are added here.
engine::Transfer Call(std::string_view operation, const engine::Json& arguments)
{
    const services::Configuration& config = services::Config();
    const std::string host = config.cognitoIdentityEndpoint.empty()
                                 ? fmt::format("cognito-identity.{}.amazonaws.com", config.region)
                                 : config.cognitoIdentityEndpoint;
    return engine::Web::Send({.method = "POST",
                              .url = fmt::format("https://{}/", host),
                              .headers = {{"Content-Type", "application/x-amz-json-1.1"},
                                          {"X-Amz-Target", fmt::format("AWSCognitoIdentityService.{}", operation)}},
                              .body = engine::json::Dump(arguments),
                              .timeout = Api::TIMEOUT});
}

// A failed transfer gives null JSON, from which `ValueOr` yields its fallbacks.
engine::Json ResultOf(const engine::WebResponse& response)
{
    return response.Succeeded() ? engine::json::Parse(response.body) : engine::Json();
}

} // namespace

Routine IdentityPool::GetCredentials(std::optional<Credentials>* issued)
{
    using engine::json::ValueOr;

    if (m_identityId.empty()) {
        const engine::Json arguments{{"IdentityPoolId", services::Config().cognitoIdentityPoolId},
                                     {"Logins", m_logins}};
        m_identityId = ValueOr<std::string>(ResultOf(co_await Call("GetId", arguments)), "IdentityId", "");
        if (m_identityId.empty())
            co_return;
    }

    // The log-ins go along again, so one added after the identity was obtained still takes part.
    const engine::Json arguments{{"IdentityId", m_identityId}, {"Logins", m_logins}};
    const engine::Json keys =
        ValueOr(ResultOf(co_await Call("GetCredentialsForIdentity", arguments)), "Credentials", engine::Json());
    Credentials read{.accessKey = ValueOr<std::string>(keys, "AccessKeyId", ""),
                     .secretKey = ValueOr<std::string>(keys, "SecretKey", ""),
                     .token = ValueOr<std::string>(keys, "SessionToken", "")};
    // Half a key pair cannot sign anything, so it is not handed out.
    if (!read.accessKey.empty() && !read.secretKey.empty())
        *issued = std::move(read);
}

} // namespace game
