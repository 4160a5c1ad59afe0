#pragma once

#include "engine/core/Types.h"

namespace services {

struct FacebookAccessToken {
    std::string tokenString;
    std::string userId;
    engine::UtcTime expirationTime;
    /// Those granted beyond reading.
    std::vector<std::string> permissions;
};

struct FacebookResult {
    /// Empty after a success.
    std::string error;
    /// JSON text.
    std::string rawResult;
    bool cancelled = false;
};

/// A game request that sends an Open Graph object to friends.
struct FacebookGameRequest {
    std::string message;
    std::string title;
    std::string objectId;
    std::vector<std::string> to;
};

/// Facebook's log-in and its Graph. Answers arrive on the main thread, in a later frame.
class FacebookLogin {
public:
    using Handler = std::function<void(const FacebookResult&)>;
    /// The fields of a request. A value may be the bytes of a file.
    using Parameters = std::map<std::string, std::string>;

    virtual ~FacebookLogin() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(engine::Action onInitialized) = 0;
    virtual void ActivateApp() = 0;

    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, Handler onResult) = 0;
    virtual void LogInWithPublishPermissions(const std::vector<std::string>& permissions, Handler onResult) = 0;
    virtual void LogOut() = 0;
    /// Kept from one run to the next; nothing while nobody is logged in.
    virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
    virtual void RefreshCurrentAccessToken(Handler onResult) = 0;

    /// `method` is "GET", "POST" or "DELETE".
    virtual void Graph(const std::string& query, const std::string& method, const Parameters& parameters,
                       Handler onResult) = 0;
    virtual void AppRequest(const FacebookGameRequest& request, Handler onResult) = 0;
};

} // namespace services
