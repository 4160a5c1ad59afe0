#pragma once

#include "game/backend/api/RequestSigner.h"
#include "game/framework/Framework.h"

namespace game {

/// One identity in the cloud provider's identity pool: its provider log-ins, and the calls that get it credentials.
class IdentityPool {
public:
    static constexpr const char* FACEBOOK = "graph.facebook.com";
    static constexpr const char* GOOGLE = "accounts.google.com";

    /// Forgets the identity and its log-ins.
    void Clear() { *this = {}; }
    void AddLogin(const std::string& provider, std::string token) { m_logins[provider] = std::move(token); }

    /// `issued` stays empty when the pool refuses or cannot be reached. Await it where `issued` lives.
    Routine GetCredentials(std::optional<Credentials>* issued);

private:
    std::string m_identityId;
    std::map<std::string, std::string> m_logins;
};

} // namespace game
