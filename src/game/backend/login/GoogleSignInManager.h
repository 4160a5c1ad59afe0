#pragma once

#include "game/framework/objects/Managers.h"
#include "services/SignIn.h"

namespace game {

/// Google sign-in, as the game uses it. Of a log-in's two callbacks one runs, once.
class GoogleSignInManager final : public MonoManager<GoogleSignInManager> {
public:
    using SuccessHandler = std::function<void(const services::GoogleSignInUser&)>;
    using FailureHandler = std::function<void(const std::string&)>;

    void Login(SuccessHandler onSuccess, FailureHandler onFailure);
    void LoginSilently(SuccessHandler onSuccess, FailureHandler onFailure);
    void Logout();
    bool IsLoggedIn() const { return m_isLoggedIn; }
    /// From a log-in with the sheet until its result: the sheet keeps the focus for as long as the player needs.
    bool IsSigningIn() const { return m_isSigningIn; }

    std::optional<services::GoogleSignInUser> currentUser;

private:
    services::GoogleSignIn::Handler Prepare(SuccessHandler onSuccess, FailureHandler onFailure);

    bool m_isLoggedIn = false;
    bool m_isSigningIn = false;
};

} // namespace game
