#pragma once

#include "game/framework/objects/Managers.h"
#include "services/FacebookLogin.h"

namespace game {

/// Facebook's log-in and Graph, as the game uses them.
class FacebookMngr final : public MonoManager<FacebookMngr> {
public:
    using Handler = services::FacebookLogin::Handler;

    /// Whoever starts a log-in subscribes to both, and unsubscribes in whichever is raised.
    static inline engine::Event<> facebookLoginSuccessCallback;
    static inline engine::Event<> facebookLoginFailedCallback;

    /// The Facebook object that stands for a gift of chips.
    static const std::string& GIFT_OBJECT();

    void Login();
    static void Logout();
    static bool IsLoggedIn() { return GetAccessToken().has_value(); }
    /// Whether the log-in is also linked to the player's account.
    static bool IsUserFBLogin();

    static std::optional<services::FacebookAccessToken> GetAccessToken();
    static std::string GetAccessTokenString();
    static void RefreshAccessToken(Handler callback);
    static const std::string& GetAppID();

    static void RequestInfo(Handler callback);
    /// Any Graph request.
    static void Send(const std::string& query, const std::string& method, Handler callback,
                     const services::FacebookLogin::Parameters& parameters = {});

    bool bIsLoggingIn = false;

private:
    void Awake() override;
};

} // namespace game
