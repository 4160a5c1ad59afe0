#pragma once

#include "services/FacebookLogin.h"
#include "services/SignIn.h"

/// The three sign-in providers. Each offers the sandbox's test accounts, and has the sandbox issue their tokens.
/// Only who is signed in is remembered between runs, never a token.
namespace services::local {

class LocalFacebookLogin final : public FacebookLogin {
public:
    /// As if the veteran had logged in during an earlier run.
    static void RememberVeteran();

    bool IsInitialized() const override { return m_initialized; }
    void Init(engine::Action onInitialized) override;
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Handler onResult) override;
    /// Grants them at once to whoever is logged in.
    void LogInWithPublishPermissions(const std::vector<std::string>& permissions, Handler onResult) override;
    void LogOut() override;
    std::optional<FacebookAccessToken> CurrentAccessToken() const override;
    void RefreshCurrentAccessToken(Handler onResult) override;
    /// Reads come from the sandbox's "graph/" routes; posts go to the journal of shares.
    void Graph(const std::string& query, const std::string& method, const Parameters& parameters,
               Handler onResult) override;
    void AppRequest(const FacebookGameRequest& request, Handler onResult) override;

private:
    void ObtainToken(const std::string& userId, Handler onResult);

    bool m_initialized = false;
    std::string m_token;
    engine::UtcTime m_expiry;
    std::vector<std::string> m_permissions;
};

class LocalGoogleSignIn final : public GoogleSignIn {
public:
    /// Asks only while nobody is signed in.
    void SignIn(Handler onResult) override;
    void SignInSilently(Handler onResult) override;
    void SignOut() override;
};

class LocalAppleSignIn final : public AppleSignIn {
public:
    void Login(Handler onResult) override;
    void GetCredentialState(const std::string& userId, Handler onResult) override;

private:
    AppleUser m_user;
};

} // namespace services::local
