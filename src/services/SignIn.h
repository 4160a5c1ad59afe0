#pragma once

/// Google sign-in and Sign in with Apple. Answers arrive on the main thread, in a later frame.
namespace services {

struct GoogleSignInUser {
    std::string userId;
    std::string idToken;
    std::string givenName;
    std::string familyName;
    std::string email;
    std::string imageUrl;
};

class GoogleSignIn {
public:
    struct Configuration {
        std::string webClientId;
        bool useGameSignIn = false;
        bool forceTokenRefresh = false;
        bool requestIdToken = false;
        bool requestEmail = false;
        bool requestProfile = false;
    };
    struct Result {
        enum class Outcome { Success, Cancelled, Faulted };
        Outcome outcome = Outcome::Cancelled;
        GoogleSignInUser user;
        /// A fault of the service has a status; any other has only its message.
        std::string errorStatus;
        std::string errorMessage;
    };
    using Handler = std::function<void(const Result&)>;

    virtual ~GoogleSignIn() = default;
    virtual void SignIn(Handler onResult) = 0;
    /// Succeeds only for a user who is still signed in.
    virtual void SignInSilently(Handler onResult) = 0;
    virtual void SignOut() = 0;

    std::optional<Configuration> configuration;
};

struct AppleUser {
    std::string userId;
    std::string email;
    std::string displayName;
    std::string idToken;
    std::string error;
    int userDetectionStatus = 0;
};

class AppleSignIn {
public:
    enum class CredentialState { Revoked, Authorized, NotFound };
    struct Result {
        /// Empty after a success.
        std::string error;
        AppleUser user;
        CredentialState state = CredentialState::NotFound;
    };
    using Handler = std::function<void(const Result&)>;

    virtual ~AppleSignIn() = default;
    virtual void Login(Handler onResult) = 0;
    virtual void GetCredentialState(const std::string& userId, Handler onResult) = 0;
};

} // namespace services
