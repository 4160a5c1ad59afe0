#pragma once

#include "game/backend/api/Api.h"
#include "game/backend/api/IdentityPool.h"
#include "game/framework/objects/Managers.h"

namespace game {

/// The one client of the game API: it keeps the identity pool's credentials fresh and signs requests with them.
/// Most callers want the typed calls of `Api`.
class AWSController final : public SingletonBehaviour<AWSController> {
public:
    enum class AuthType { None, Guest, Facebook, Google, Apple };
    /// Takes the server's reply; when that was no JSON object, had a status outside the 200s or never came, an
    /// `ErrorResponseModel` whose message holds the status and the body.
    using Callback = std::function<void(const engine::Json&)>;

    /// `geolocation` selects the location host.
    static std::string GetApiMethodUrl(std::string_view endpoint, std::string_view queryStringParameters = {},
                                       bool geolocation = false);
    /// The base addresses of pictures and of bundles, which end in "/public/", and of the prize pages.
    static const std::string& slotsDataStorageEndpoint();
    static const std::string& assetBundleStorageEndpoint();
    static const std::string& webUIEndpoint();

    /// These run on the controller, so the callback comes even when its screen has gone.
    void SignedGet(std::string endpoint, std::string queryStringParameters, Callback callback,
                   Seconds timeout = Api::TIMEOUT, bool geolocation = false);
    void SignedPost(std::string endpoint, std::string data, Callback callback, Seconds timeout = Api::TIMEOUT,
                    bool geolocation = false);
    void UnsignedPost(std::string endpoint, std::string data, Callback callback, Seconds timeout = Api::TIMEOUT,
                      bool geolocation = false);

    /// These stop, without a callback, when the object that runs them does.
    Routine SignedGetAsync(std::string endpoint, std::string queryStringParameters, Callback callback,
                           Seconds timeout = Api::TIMEOUT, bool geolocation = false);
    Routine SignedPostAsync(std::string endpoint, std::string data, Callback callback, Seconds timeout = Api::TIMEOUT,
                            bool geolocation = false);
    Routine UnsignedPostAsync(std::string endpoint, std::string data, Callback callback, Seconds timeout = Api::TIMEOUT,
                              bool geolocation = false);
    /// `extra` is the query of a GET and the body of anything else.
    Routine SignedRequest(std::string method, std::string endpoint, std::string extra, Callback callback,
                          Seconds timeout = Api::TIMEOUT, bool geolocation = false);
    Routine UnsignedRequest(std::string method, std::string endpoint, std::string extra, Callback callback,
                            Seconds timeout = Api::TIMEOUT, bool geolocation = false);

    /// Obtains credentials. A provider that is refused becomes a guest; a guest who is refused gets the network
    /// error instead of the callback.
    void CognitoLogin(AuthType method, Action callback);
    /// The device's time when the server does not tell its own.
    static Routine GetServerTime(std::function<void(engine::UtcTime)> callback);
    /// Renews credentials that are too old at `now`.
    Routine RefreshLogin(engine::UtcTime now);

    /// Records the failure and shows the network error whose button starts the game again.
    static void FailLogin(const std::string& reason, AuthType type);

    AuthType currentAuthStatus = AuthType::None;

private:
    Routine Request(bool isSigned, std::string method, std::string endpoint, std::string extra, Callback callback,
                    Seconds timeout, bool geolocation);
    Routine LogIn(AuthType method, Action callback);
    void ChooseIdentity(AuthType method);
    Routine Renew();
    void Adopt(Credentials issued);

    IdentityPool credentials;
    Credentials m_keys;
    /// By the server's clock.
    std::chrono::sys_seconds tokenCreated;
    engine::RoutineHandle m_login;
    /// Requests that find the credentials old share one renewal, and wait while it runs.
    engine::RoutineHandle refreshInProgress;
};

std::string ToString(AWSController::AuthType type);

} // namespace game
