#include "services/local/signin/LocalSignIn.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "services/local/Journal.h"
#include "services/local/Later.h"
#include "services/local/SandboxLink.h"
#include "services/local/signin/SignInSheet.h"

namespace services::local {

namespace Preferences = engine::Preferences;

namespace {

constexpr const char* FACEBOOK_USER = "standIn.facebookUser";
constexpr const char* GOOGLE_USER = "standIn.googleUser";
constexpr const char* UNREACHABLE = "The service cannot be reached";
constexpr std::chrono::days FACEBOOK_TOKEN_LIFE{60};
constexpr std::size_t LONGEST_JOURNALED_FIELD = 2000;

/// A user of the provider is remembered. One that does not read, from preferences of the wrong shape, is nobody: no
/// renewal could sign them in, and the start would fail as if the network were down however often it was tried.
bool IsRemembered(const char* key)
{
    return !Preferences::GetString(key).empty();
}

/// The user has no token after a failure.
void Authenticate(std::string_view provider, const std::string& userId, std::function<void(const TestUser&)> onUser)
{
    CallSandbox("POST", fmt::format("sign-in/{}/{}", provider, engine::Strings::PercentEncode(userId)), {},
                [onUser = std::move(onUser)](const engine::Json& reply) {
                    onUser(engine::json::Read<TestUser>(reply).value_or(TestUser{}));
                });
}

void AuthenticateWithGoogle(const std::string& userId, GoogleSignIn::Handler onResult)
{
    using enum GoogleSignIn::Result::Outcome;
    Authenticate("google", userId, [onResult = std::move(onResult)](const TestUser& user) {
        if (user.token.empty())
            return onResult({.outcome = Faulted, .errorStatus = "NetworkError", .errorMessage = UNREACHABLE});
        Preferences::SetString(GOOGLE_USER, user.id);
        onResult({Success, {user.id, user.token, user.firstName, user.lastName, user.email, user.picture}});
    });
}

} // namespace

void LocalFacebookLogin::RememberVeteran()
{
    for (const TestUser& user : TestUsers()) {
        if (user.veteran)
            Preferences::SetString(FACEBOOK_USER, user.id);
    }
}

void LocalFacebookLogin::Init(engine::Action onInitialized)
{
    m_initialized = true;
    Later(std::move(onInitialized));
}

void LocalFacebookLogin::LogInWithReadPermissions(const std::vector<std::string>&, Handler onResult)
{
    SignInSheet::Show("Facebook", [this, onResult = std::move(onResult)](const std::string& userId) {
        if (userId.empty())
            onResult({.error = "The login was cancelled"});
        else
            ObtainToken(userId, onResult);
    });
}

void LocalFacebookLogin::LogInWithPublishPermissions(const std::vector<std::string>& permissions, Handler onResult)
{
    const bool granted = CurrentAccessToken().has_value();
    if (granted)
        m_permissions = permissions;
    Later([onResult = std::move(onResult), granted] { onResult({.error = granted ? "" : "Nobody is logged in"}); });
}

void LocalFacebookLogin::AppRequest(const FacebookGameRequest& request, Handler onResult)
{
    Graph("apprequests", "POST",
          {{"message", request.message},
           {"title", request.title},
           {"object_id", request.objectId},
           {"to", fmt::format("{}", fmt::join(request.to, ","))}},
          std::move(onResult));
}

void LocalFacebookLogin::LogOut()
{
    m_permissions.clear();
    Preferences::DeleteKey(FACEBOOK_USER);
    m_token.clear();
}

std::optional<FacebookAccessToken> LocalFacebookLogin::CurrentAccessToken() const
{
    if (!IsRemembered(FACEBOOK_USER))
        return std::nullopt;
    return FacebookAccessToken{m_token, Preferences::GetString(FACEBOOK_USER), m_expiry, m_permissions};
}

void LocalFacebookLogin::RefreshCurrentAccessToken(Handler onResult)
{
    ObtainToken(Preferences::GetString(FACEBOOK_USER), std::move(onResult));
}

void LocalFacebookLogin::ObtainToken(const std::string& userId, Handler onResult)
{
    Authenticate("facebook", userId, [this, onResult = std::move(onResult)](const TestUser& user) {
        if (user.token.empty())
            return onResult({.error = UNREACHABLE});
        Preferences::SetString(FACEBOOK_USER, user.id);
        m_token = user.token;
        m_expiry = engine::Time::UtcNow() + FACEBOOK_TOKEN_LIFE;
        onResult({});
    });
}

void LocalFacebookLogin::Graph(const std::string& query, const std::string& method, const Parameters& parameters,
                               Handler onResult)
{
    if (method == "GET") {
        const auto onReply = [onResult](const engine::Json& reply) {
            onResult(reply.is_null() ? FacebookResult{.error = UNREACHABLE}
                                     : FacebookResult{.rawResult = engine::json::Dump(reply)});
        };
        return CallSandbox(method, "graph/" + query.substr(query.starts_with('/') ? 1 : 0), {}, onReply, m_token);
    }

    engine::Json record{{"method", method}, {"query", query}};
    for (const auto& [name, value] : parameters)
        record["fields"][name] =
            value.size() > LONGEST_JOURNALED_FIELD ? fmt::format("({} bytes)", value.size()) : value;
    const bool posted = CurrentAccessToken() && AppendToJournal("shares", std::move(record));
    Later([onResult = std::move(onResult), posted] {
        onResult(posted ? FacebookResult{.rawResult = R"({"id":"1","success":true})"}
                        : FacebookResult{.error = "The post was not accepted"});
    });
}

void LocalGoogleSignIn::SignIn(Handler onResult)
{
    if (IsRemembered(GOOGLE_USER))
        return SignInSilently(std::move(onResult));
    SignInSheet::Show("Google", [onResult = std::move(onResult)](const std::string& userId) {
        if (userId.empty())
            onResult({.outcome = Result::Outcome::Cancelled});
        else
            AuthenticateWithGoogle(userId, onResult);
    });
}

void LocalGoogleSignIn::SignInSilently(Handler onResult)
{
    AuthenticateWithGoogle(Preferences::GetString(GOOGLE_USER), std::move(onResult));
}

void LocalGoogleSignIn::SignOut()
{
    Preferences::DeleteKey(GOOGLE_USER);
}

void LocalAppleSignIn::Login(Handler onResult)
{
    SignInSheet::Show("Apple", [this, onResult = std::move(onResult)](const std::string& userId) {
        if (userId.empty())
            return onResult({.error = "The login was cancelled"});
        Authenticate("apple", userId, [this, onResult](const TestUser& user) {
            if (user.token.empty())
                return onResult({.error = UNREACHABLE});
            m_user = {user.id, user.email, user.firstName + " " + user.lastName, user.token};
            onResult({.user = m_user, .state = CredentialState::Authorized});
        });
    });
}

void LocalAppleSignIn::GetCredentialState(const std::string& userId, Handler onResult)
{
    const bool known = !userId.empty() && userId == m_user.userId;
    Later([onResult = std::move(onResult), result = known ? Result{.user = m_user, .state = CredentialState::Authorized}
                                                          : Result{}] { onResult(result); });
}

} // namespace services::local
