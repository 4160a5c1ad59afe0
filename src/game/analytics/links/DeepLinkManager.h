#pragma once

#include "game/framework/objects/Managers.h"
#include "game/slots/machine/Theme.h"

namespace services {
struct ReferralData;
}

namespace game {

struct Link;

/// The one table of action words, which banners, posts, pushes, message buttons, app links and referrals all end in.
class DeepLinkManager final : public SingletonBehaviour<DeepLinkManager> {
public:
    /// Whether a referral link has set the attribution.
    static inline bool HasAttributionData = false;
    /// The machine that a referral link named.
    static inline Theme ReferralTheme;

    /// Runs an action word, or opens a web address. It waits while the game starts, logs in, changes screens or runs
    /// its tutorial. Anything else is dropped.
    void ProcessAction(std::string action, std::string arg1, bool returnToHome = true);
    void ProcessAction(std::string action, std::same_as<bool> auto returnToHome)
    {
        ProcessAction(std::move(action), std::string(), returnToHome);
    }
    void ProcessAction(std::string action) { ProcessAction(std::move(action), std::string(), true); }

    /// Asks for the links through which the game was opened.
    void FetchLinks();
    void FBDeepLinkCallback(const std::string& url);
    void DeferredDeepLinkCallback(const std::string& url) const;
    void InitGetSocialReferralCallback();
    /// The action of an in-app message's button.
    void ProcessButton(const Link& link);
    void ProcessPushPayload(const engine::Json& payload);

private:
    struct Request {
        std::string action;
        std::string arg1;
        bool returnToHome = true;
    };

    void Update() override;
    static bool CanRun(const Request& request);
    static void Run(const Request& request);
    void OnReferral(const services::ReferralData& referral);

    std::vector<Request> m_waiting;
    std::string lastGSDeepLinkToken;
    std::string lastFBDeepLinkUrl;
};

} // namespace game
