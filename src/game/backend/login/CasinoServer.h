#pragma once

#include "game/backend/api/AWSController.h"
#include "services/FacebookLogin.h"

namespace game {

/// The signed-in user, as the provider gave it.
struct UserInfo {
    std::string id;
    std::string token;
    std::string firstName = "Guest";
    std::string lastName = "User";
    std::string gender;
    std::string email;
    std::string avatarUrl;
};

/// The log-in: a provider's sign-in, the cloud credentials, the account, and last the player's record.
class CasinoServer final : public MonoManager<CasinoServer> {
public:
    struct RewardDataModel {
        std::uint64_t cur3 = 0;
        JSON_FIELDS(cur3)
    };
    struct LoginRewardDataModel {
        RewardDataModel reward;
        JSON_FIELDS(reward)
    };
    struct LoginResponseModel {
        bool status = false;
        std::string playerId;
        std::optional<LoginRewardDataModel> facebookConnectReward;
        std::optional<LoginRewardDataModel> googleConnectReward;
        std::optional<LoginRewardDataModel> appleConnectReward;
        JSON_FIELDS(status, playerId, facebookConnectReward, googleConnectReward, appleConnectReward)
    };

    /// From the start of a log-in or a log-out until the player's record has arrived.
    static bool IsLoggingIn() { return s_isLoggingIn; }
    /// Whether the player is signed in with none of the three providers.
    static bool IsGuest();
    /// The remote switch of the sign-in button for "Facebook", "Google" or "Apple".
    static bool IsSignInOffered(std::string_view provider);

    /// "Facebook", "Google" or "Apple"; anything else logs in as a guest, as does a sign-in that fails.
    void Login(std::string_view method);
    /// Signs out of the current provider, whichever is named, and logs in as a guest.
    void Logout(std::string_view method = {});

    UserInfo m_userInfo;

private:
    using AuthType = AWSController::AuthType;

    void LogInWithFacebook();
    void QueryFacebookProfile(int retryCount = 0);
    void OnFacebookProfile(const engine::Json& profile);
    void LogInWithGoogle();
    void LogInWithApple();
    void LogInAsGuest();
    /// Leaves the provider's user: the name and picture become a guest's.
    void ForgetUser();
    void FallBackToGuest(const std::string& reason, AuthType provider);
    void ObtainCredentials(AuthType type);

    Routine OpenAccount(AuthType level);
    nlohmann::ordered_json DescribePlayer(AuthType level) const;
    void Announce(AuthType level, const LoginResponseModel& account);

    static inline bool s_isLoggingIn = false;
};

} // namespace game
