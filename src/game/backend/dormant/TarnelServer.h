#pragma once

#include "game/framework/objects/Managers.h"

namespace game {

/// Keeps the tag of the request in progress. It sends nothing itself.
class TarnelServer final : public MonoManager<TarnelServer> {
public:
    enum class REQUEST_TAG { NO_REQUEST, TIMEOUT_REQUEST, FACEBOOK_LOGIN_REQUEST };

    void SendRequest(REQUEST_TAG tag) const;
    bool IsRequestEmpty() const;
    void TimeoutRequest();
    bool IsRequestTimeout() const { return m_currentRequest == REQUEST_TAG::TIMEOUT_REQUEST; }
    void ResetRequestTag();
    void FacebookLogin() {}
    void SuccessRequest() {}
    void FailedRequest() {}

private:
    REQUEST_TAG m_currentRequest = REQUEST_TAG::NO_REQUEST;
};

} // namespace game
