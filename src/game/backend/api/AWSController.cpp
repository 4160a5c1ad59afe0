/*
 * Sends the game's API requests, signed or not, and keeps the credentials behind the signatures
 * fresh. The public calls all lead to Request, which reads the server's clock, lets RefreshLogin
 * renew old credentials, signs if asked and hands the reply to the callback. CognitoLogin picks an
 * identity and stores its first credentials through Adopt; Renew later replaces them for the same
 * identity. Ages and signatures go by the server's time, with the device's clock as the fallback.
 */
#include "game/backend/api/AWSController.h"

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "game/analytics/events/EventManager.h"
#include "game/backend/login/FacebookMngr.h"
#include "game/backend/login/GoogleSignInManager.h"
#include "game/framework/dialogs/NoInternetOverlay.h"
#include "services/Configuration.h"

namespace game {

namespace {

// Fourteen minutes. Credentials stamped 12:00:00 serve until 12:13:59 and count as old from
// 12:14:00.
constexpr std::chrono::seconds CREDENTIALS_LIFE = 840s;
constexpr Seconds SERVER_TIME_TIMEOUT = 10s;
constexpr Seconds RETRY_DELAY = 0.5s;
/// Far longer than the server's clock may take to answer, and far shorter than the server's tolerance of a signature.
constexpr Seconds LATE_CLOCK_READING = 1min;
constexpr int retryCap = 3;

// Expects the time in the "now" field of the first item. A failed transfer or an empty list gives
// nullopt, which GetServerTime replaces with the device's time.
std::optional<engine::UtcTime> ReadServerTime(const engine::WebResponse& response)
{
    const auto items =
        engine::json::ValueOr<std::vector<engine::Json>>(engine::json::Parse(response.body), "items", {});
    if (!response.Succeeded() || items.empty())
        return std::nullopt;
    return engine::Time::Parse(engine::json::ValueOr<std::string>(items.front(), "now", ""),
                               engine::Time::Zone::Ignore);
}

// Callbacks get a JSON object in every case. A reply with status 200 whose body is an array also
// becomes an error record, with code 200 and the array's text as its message.
engine::Json ReadReply(const engine::WebResponse& response)
{
    if (engine::Json reply = engine::json::Parse(response.body); response.Succeeded() && reply.is_object())
        return reply;
    return engine::json::Write(
        AWSResponseModels::ErrorResponseModel{.message = {.code = response.status, .message = response.body}});
}

} // namespace

// The names stand in the order of AuthType, so a new member needs its name at the same position;
// at() throws for a value beyond the list.
std::string ToString(AWSController::AuthType type)
{
    constexpr std::array NAMES{"None", "Guest", "Facebook", "Google", "Apple"};
    return NAMES.at(static_cast<std::size_t>(type));
}

// Adds the question mark only when there is a query: "util" with "param=servertime" ends in
// "/util?param=servertime", and "util" alone in "/util".
std::string AWSController::GetApiMethodUrl(std::string_view endpoint, std::string_view queryStringParameters,
                                           bool geolocation)
{
    const services::Configuration& config = services::Config();
    const std::string& host = geolocation ? config.geolocationGatewayEndpoint : config.apiGatewayEndpoint;
    return queryStringParameters.empty() ? fmt::format("https://{}/{}", host, endpoint)
                                         : fmt::format("https://{}/{}?{}", host, endpoint, queryStringParameters);
}

const std::string& AWSController::slotsDataStorageEndpoint()
{
    return services::Config().slotsDataStorageEndpoint;
}

const std::string& AWSController::assetBundleStorageEndpoint()
{
    return services::Config().assetBundleStorageEndpoint;
}

const std::string& AWSController::webUIEndpoint()
{
    return services::Config().webUIEndpoint;
}

void AWSController::SignedGet(std::string endpoint, std::string queryStringParameters, Callback callback,
                              Seconds timeout, bool geolocation)
{
    StartRoutine(SignedGetAsync(std::move(endpoint), std::move(queryStringParameters), std::move(callback), timeout,
                                geolocation));
}

void AWSController::SignedPost(std::string endpoint, std::string data, Callback callback, Seconds timeout,
                               bool geolocation)
{
    StartRoutine(SignedPostAsync(std::move(endpoint), std::move(data), std::move(callback), timeout, geolocation));
}

void AWSController::UnsignedPost(std::string endpoint, std::string data, Callback callback, Seconds timeout,
                                 bool geolocation)
{
    StartRoutine(UnsignedPostAsync(std::move(endpoint), std::move(data), std::move(callback), timeout, geolocation));
}

Routine AWSController::SignedGetAsync(std::string endpoint, std::string queryStringParameters, Callback callback,
                                      Seconds timeout, bool geolocation)
{
    return Request(true, "GET", std::move(endpoint), std::move(queryStringParameters), std::move(callback), timeout,
                   geolocation);
}

Routine AWSController::SignedPostAsync(std::string endpoint, std::string data, Callback callback, Seconds timeout,
                                       bool geolocation)
{
    return Request(true, "POST", std::move(endpoint), std::move(data), std::move(callback), timeout, geolocation);
}

Routine AWSController::UnsignedPostAsync(std::string endpoint, std::string data, Callback callback, Seconds timeout,
                                         bool geolocation)
{
    return Request(false, "POST", std::move(endpoint), std::move(data), std::move(callback), timeout, geolocation);
}

Routine AWSController::SignedRequest(std::string method, std::string endpoint, std::string extra, Callback callback,
                                     Seconds timeout, bool geolocation)
{
    return Request(true, std::move(method), std::move(endpoint), std::move(extra), std::move(callback), timeout,
                   geolocation);
}

Routine AWSController::UnsignedRequest(std::string method, std::string endpoint, std::string extra, Callback callback,
                                       Seconds timeout, bool geolocation)
{
    return Request(false, std::move(method), std::move(endpoint), std::move(extra), std::move(callback), timeout,
                   geolocation);
}

// The strings are taken by value because the routine outlives the call that starts it. Unsigned
// requests go through the clock reading and the renewal as well.
Routine AWSController::Request(bool isSigned, std::string method, std::string endpoint, std::string extra,
                               Callback callback, Seconds timeout, bool geolocation)
{
    engine::UtcTime now;
    engine::UtcTime readAt;
    // An answer that was this long on its way had waited for the game to come back from the background, and the
    // server's clock has gone on since: it is read once more.
    for (int reading = 0; reading < 2; ++reading) {
        // A reading asked for at 12:00:00 and received at 12:05:00 is discarded and taken again.
        // The second one is used however long it took.
        const engine::UtcTime askedAt = engine::Time::UtcNow();
        co_await GetServerTime([&now](engine::UtcTime serverTime) { now = serverTime; });
        // From here the device's clock only measures elapsed time, so its own error cancels out.
        // If the server says 12:00:00 while the device says 11:00:00, and the renewal takes 4
        // seconds, the request is signed for 12:00:04.
        readAt = engine::Time::UtcNow();
        if (readAt - askedAt < LATE_CLOCK_READING)
            break;
    }
    co_await RefreshLogin(now);
    // The request leaves only once the credentials are fresh, and the server takes a signature only near its time.
    now += engine::Time::UtcNow() - readAt;

    const bool isGet = method == "GET";
    engine::WebRequest request{.method = method,
                               .url =
                                   engine::Web::Normalized(GetApiMethodUrl(endpoint, isGet ? extra : "", geolocation)),
                               .body = isGet ? "" : extra,
                               .timeout = timeout};
    // The hash must cover the body exactly as it is sent, which for a GET is the empty string. The
    // headers are set before SignRequest so that it sees them.
    request.headers = {{"X-Amz-Content-SHA256", engine::Strings::ToHex(engine::Strings::Sha256(request.body))},
                       {"content-type", "application/json"},
                       {"User-Agent", fmt::format("Version{}-Android", engine::Device::AppVersion())}};
    if (isSigned)
        SignRequest(request, m_keys, services::Config().region, now);

    const engine::WebResponse response = co_await engine::Web::Send(std::move(request));
    if (callback)
        callback(ReadReply(response));
}

// Sends directly instead of through Request, which itself waits for this routine and would recurse
// without end. The callback runs on failure too, so a waiting request still gets a time.
Routine AWSController::GetServerTime(std::function<void(engine::UtcTime)> callback)
{
    const engine::WebResponse response = co_await engine::Web::Send(
        {.url = GetApiMethodUrl("util", "param=servertime"), .timeout = SERVER_TIME_TIMEOUT});
    callback(ReadServerTime(response).value_or(engine::Time::UtcNow()));
}

void AWSController::CognitoLogin(AuthType method, Action callback)
{
    // What is still under way for the last identity must not deliver its credentials to this one.
    m_login.Stop();
    refreshInProgress.Stop();
    m_login = StartRoutine(LogIn(method, std::move(callback)));
}

Routine AWSController::LogIn(AuthType method, Action callback)
{
    std::optional<Credentials> issued;
    ChooseIdentity(method);
    co_await credentials.GetCredentials(&issued);
    // Tests the identity actually chosen, not the one asked for. A Google log-in without a current
    // user is already a guest here, and is not tried a second time.
    if (!issued && currentAuthStatus != AuthType::Guest) {
        ChooseIdentity(AuthType::Guest);
        co_await credentials.GetCredentials(&issued);
    }
    if (!issued)
        co_return FailLogin("Cognito", currentAuthStatus);

    // The new keys are in place before the callback runs.
    Adopt(std::move(*issued));
    Tools::Run(callback);
}

// Clearing first keeps the former provider's token out of the new identity. A Google or Facebook
// log-in without its token falls back to guest, which adds no token, and the status records the
// result of that choice.
void AWSController::ChooseIdentity(AuthType method)
{
    credentials.Clear();
    const GoogleSignInManager* google = GoogleSignInManager::Instance();
    if (method == AuthType::Google && google && google->currentUser)
        credentials.AddLogin(IdentityPool::GOOGLE, google->currentUser->idToken);
    else if (method == AuthType::Facebook && FacebookMngr::GetAccessToken())
        credentials.AddLogin(IdentityPool::FACEBOOK, FacebookMngr::GetAccessTokenString());
    else if (method != AuthType::Apple)
        method = AuthType::Guest;
    currentAuthStatus = method;
}

// The stamp starts at the epoch, so before the first log-in any request finds the credentials old.
Routine AWSController::RefreshLogin(engine::UtcTime now)
{
    if (now < tokenCreated + CREDENTIALS_LIFE)
        co_return;
    co_await m_login;
    // The age is tested again because the log-in just awaited may have renewed them. If three
    // requests arrive together, the first starts Renew and the others wait on the same handle.
    if (!refreshInProgress.IsRunning() && now >= tokenCreated + CREDENTIALS_LIFE)
        refreshInProgress = StartRoutine(Renew());
    co_await refreshInProgress;
}

Routine AWSController::Renew()
{
    for (int retryCount = 0; retryCount <= retryCap; ++retryCount) {
        if (retryCount > 0)
            co_await Wait(RETRY_DELAY);
        std::optional<Credentials> issued;
        co_await credentials.GetCredentials(&issued);
        if (issued)
            co_return Adopt(std::move(*issued));
    }
    FailLogin("Cognito Refresh", currentAuthStatus);
}

// The stamp comes from the server's clock, the same one that RefreshLogin compares it with.
// Rounding down makes credentials seem slightly older, never younger: 12:00:00.9 is kept as
// 12:00:00.
void AWSController::Adopt(Credentials issued)
{
    m_keys = std::move(issued);
    StartRoutine(
        GetServerTime([this](engine::UtcTime now) { tokenCreated = std::chrono::floor<std::chrono::seconds>(now); }));
}

void AWSController::FailLogin(const std::string& reason, AuthType type)
{
    EventManager::Instance()->Record_App_LoginFailed(reason, ToString(type));
    NoInternetOverlay::Instance()->Open("CONNECTION FAILED", "", "", {}, true, false);
}

} // namespace game
