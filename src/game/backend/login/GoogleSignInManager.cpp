#include "game/backend/login/GoogleSignInManager.h"

#include "engine/core/Strings.h"
#include "services/Configuration.h"
#include "services/Services.h"

namespace game {

using services::GoogleSignIn;

void GoogleSignInManager::Login(SuccessHandler onSuccess, FailureHandler onFailure)
{
    m_isSigningIn = true;
    services::Get<GoogleSignIn>().SignIn(Prepare(std::move(onSuccess), std::move(onFailure)));
}

void GoogleSignInManager::LoginSilently(SuccessHandler onSuccess, FailureHandler onFailure)
{
    services::Get<GoogleSignIn>().SignInSilently(Prepare(std::move(onSuccess), std::move(onFailure)));
}

void GoogleSignInManager::Logout()
{
    currentUser.reset();
    m_isLoggedIn = false;
    services::Get<GoogleSignIn>().SignOut();
}

GoogleSignIn::Handler GoogleSignInManager::Prepare(SuccessHandler onSuccess, FailureHandler onFailure)
{
    if (auto& configuration = services::Get<GoogleSignIn>().configuration; !configuration) {
        configuration = {.webClientId = services::Config().webClientId,
                         .useGameSignIn = false,
                         .forceTokenRefresh = true,
                         .requestIdToken = true,
                         .requestEmail = true,
                         .requestProfile = true};
    }

    return Guard([this, onSuccess, onFailure](const GoogleSignIn::Result& result) {
        using enum GoogleSignIn::Result::Outcome;
        m_isSigningIn = false;
        m_isLoggedIn = result.outcome == Success;
        if (result.outcome == Cancelled)
            return onFailure("Canceled login");
        if (result.outcome == Faulted) {
            return onFailure((result.errorStatus.empty() ? "Unexpected Exception:" : result.errorStatus) + " " +
                             result.errorMessage);
        }
        currentUser = result.user;
        // The address names the picture's size.
        currentUser->imageUrl = engine::Strings::Replace(result.user.imageUrl, "s96-c", "s384-c");
        onSuccess(*currentUser);
    });
}

} // namespace game
