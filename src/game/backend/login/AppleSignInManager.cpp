/*
 * Signs the player in with Apple through the platform service and remembers the user. `Login` and
 * `GetState` return at once, and their guarded callbacks later update `currentUser` before calling
 * the success handler.
 */
#include "game/backend/login/AppleSignInManager.h"

#include "services/Services.h"

namespace game {

using services::AppleSignIn;

void AppleSignInManager::Login(std::function<void(const services::AppleUser&)> onLoginSuccess, FailureHandler onFailure)
{
    // Set before the call, so that a callback that runs at once can still clear it.
    m_isSigningIn = true;
    services::Get<AppleSignIn>().Login(Guard([this, onLoginSuccess, onFailure](const AppleSignIn::Result& result) {
        m_isSigningIn = false;
        m_isLoggedIn = result.error.empty();
        // A failed attempt ends an earlier log-in but leaves `currentUser` unchanged.
        if (!m_isLoggedIn)
            return onFailure(result.error);
        currentUser = result.user;
        onLoginSuccess(currentUser);
    }));
}

void AppleSignInManager::GetState(const std::string& userId,
                                  std::function<void(AppleSignIn::CredentialState)> onStateSuccess,
                                  FailureHandler onFailure)
{
    services::Get<AppleSignIn>().GetCredentialState(
        userId, Guard([this, onStateSuccess, onFailure](const AppleSignIn::Result& result) {
            if (!result.error.empty())
                return onFailure(result.error);
            // Replaces the user without touching `m_isLoggedIn`.
            currentUser = result.user;
            onStateSuccess(result.state);
        }));
}

// Clears the local state without calling the service.
void AppleSignInManager::Logout()
{
    m_isLoggedIn = false;
    currentUser = {};
}

} // namespace game
