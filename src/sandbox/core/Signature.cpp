/*
 * Issues temporary credentials and checks requests signed with them by computing the AWS signature
 * again. The session travels in the token, sealed by `World`, and the secret key is derived from
 * the access key, so both can be recovered from the request and the site's secret.
 * `VerifySignature` checks the header's form first, then the token, the date and last the
 * signature itself.
 */
#include "sandbox/core/Signature.h"

namespace sandbox {

namespace {

using namespace engine::Strings;

constexpr auto CREDENTIALS_LIFE = 1h;
constexpr auto LARGEST_CLOCK_SKEW = 5min;

struct Session {
    std::string accessKey;
    std::string identity;
    Timestamp expires = 0;
    JSON_FIELDS(accessKey, identity, expires)
};

std::string SecretKey(const World& world, const Session& session)
{
    return world.Derive("secret key", session.accessKey);
}

Session ReadSession(const Call& call)
{
    const auto session =
        engine::json::ReadText<Session>(call.Unseal("session", call.Header("x-amz-security-token")).value_or(""));
    if (!session)
        throw Forbidden("The security token is missing or invalid");
    if (ToTime(session->expires) <= call.Now())
        throw Forbidden("The security token has expired");
    return *session;
}

void CheckDate(const Call& call, const std::string& stamp)
{
    const QString text = QString::fromStdString(stamp);
    // "20260617T120000Z" is read as 8 characters of date and the rest as time; text of another
    // form makes the time invalid. The skew counts both ways: a stamp 4 minutes ahead or behind
    // passes, one of 6 minutes does not.
    const QDateTime time(QDate::fromString(text.left(8), "yyyyMMdd"), QTime::fromString(text.mid(8), "'T'HHmmss'Z'"),
                         Qt::UTC);
    if (!time.isValid() || std::chrono::abs(ToTime(time.toMSecsSinceEpoch()) - call.Now()) > LARGEST_CLOCK_SKEW)
        throw Forbidden("The signature has expired");
}

std::string CanonicalRequest(const Call& call, const std::string& signedHeaders)
{
    const Request& request = call.Raw();
    // The path is encoded again as it was sent, so "%20" becomes "%2520", as Signature Version 4
    // asks of services other than S3. Slashes are put back, since they stay as they are.
    std::string text = fmt::format("{}\n{}\n", request.method, Replace(PercentEncode(request.path), "%2F", "/"));

    QUrlQuery sent(QString::fromStdString(request.query));
    // Sorted by encoded name and then value, with duplicates kept: "b=2&a=1&a=1" becomes
    // "a=1&a=1&b=2". A map would drop the repeated field and change the hash.
    std::multiset<std::pair<QByteArray, QByteArray>> sorted;
    for (const auto& [key, value] : sent.queryItems(QUrl::FullyDecoded))
        sorted.emplace(QUrl::toPercentEncoding(key), QUrl::toPercentEncoding(value));
    QByteArrayList fields;
    for (const auto& [key, value] : sorted)
        fields << key + "=" + value;
    text += fields.join('&').toStdString() + "\n";

    for (const std::string& name : Split(signedHeaders, ";"))
        text += fmt::format("{}:{}\n", name, QByteArray::fromStdString(call.Header(name)).simplified().toStdString());
    // The text already ends in a line break, so this one leaves the blank line that the canonical
    // form has after the headers.
    return fmt::format("{}\n{}\n{}", text, signedHeaders, ToHex(Sha256(request.body)));
}

} // namespace

Json IssueCredentials(const World& world, const std::string& identity)
{
    // 8 random bytes give 16 hex digits, so the key has 20 characters with its prefix.
    const Session session{"ASIA" + ToUpper(UnguessableHex(8)), identity, ToTimestamp(world.Now() + CREDENTIALS_LIFE)};
    return {{"AccessKeyId", session.accessKey},
            {"SecretKey", SecretKey(world, session)},
            {"SessionToken", world.Seal("session", engine::json::Dump(engine::json::Write(session)))},
            {"Expiration", session.expires / 1000}};
}

std::string VerifySignature(const Call& call)
{
    static const QRegularExpression FORM(
        "^AWS4-HMAC-SHA256 Credential=([^,]+), ?SignedHeaders=([a-z0-9;-]+), ?Signature=([0-9a-f]{64})$");
    // Without a match the captures are empty, so a missing or misshapen header fails the check for
    // the two required names below.
    const QRegularExpressionMatch parts = FORM.match(QString::fromStdString(call.Header("authorization")));
    const std::string signedHeaders = parts.captured(2).toStdString();
    const std::vector<std::string> names = Split(signedHeaders, ";");
    if (std::ranges::count(names, "host") == 0 || std::ranges::count(names, "x-amz-date") == 0)
        throw Forbidden("The signature is missing or incomplete");

    const Session session = ReadSession(call);
    const std::string stamp = call.Header("x-amz-date");
    CheckDate(call, stamp);

    const std::string scope = fmt::format("{}/{}/execute-api/aws4_request", stamp.substr(0, 8), REGION);
    std::string key = "AWS4" + SecretKey(call, session);
    // Each part is hashed with the result of the one before: date, region, service, then the
    // closing word. The key therefore holds for one day and one region.
    for (const std::string& part : Split(scope, "/"))
        key = HmacSha256(key, part);
    const std::string toSign =
        Join({"AWS4-HMAC-SHA256", stamp, scope, ToHex(Sha256(CanonicalRequest(call, signedHeaders)))}, "\n");
    // The credential must name this very session and scope, as in "<access
    // key>/20260617/us-west-2/execute-api/aws4_request". The signature is compared in constant
    // time.
    if (parts.captured(1).toStdString() != session.accessKey + "/" + scope ||
        !EqualSecrets(parts.captured(3).toStdString(), ToHex(HmacSha256(key, toSign))))
        throw Forbidden("The signature does not match");
    return session.identity;
}

} // namespace sandbox
