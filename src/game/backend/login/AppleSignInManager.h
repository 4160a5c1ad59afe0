#pragma once

#include "game/framework/objects/Managers.h"
#include "services/SignIn.h"

namespace game {

/// Sign in with Apple, as the game uses it. Of a call's two callbacks one runs, once.
class AppleSignInManager final : public MonoManager<AppleSignInManager> {
public:
    using FailureHandler = std::function<void(const std::string&)>;

    void Login(std::function<void(const services::AppleUser&)> onLoginSuccess, FailureHandler onFailure);
    void GetState(const std::string& userId, std::function<void(services::AppleSignIn::CredentialState)> onStateSuccess,
                  FailureHandler onFailure);
    /// The service itself is not told.
    void Logout();
    bool IsLoggedIn() const { return m_isLoggedIn; }
    /// From a log-in until its result: the sheet keeps the focus for as long as the player needs.
    bool IsSigningIn() const { return m_isSigningIn; }

    services::AppleUser currentUser;

private:
    bool m_isLoggedIn = false;
    bool m_isSigningIn = false;
};

} // namespace game
