#pragma once

#include "game/backend/tarnel/HttpRequest.h"

namespace game::inline TarnelClient {

/// A blocking transport, meant for a worker thread. Its callback runs on that thread and must not touch the scene.
class TarnelWebRequest final : public FormRequest {
public:
    TarnelWebRequest(RequestType type, const std::string& url, Seconds timeout = TarnelConstants::RequestTimeout);

    /// Nothing tells a guest's log-in from another on the wire.
    void LoginAsGuest() {}
    /// Starts nothing: whoever owns the thread calls `SendThread` on it.
    void Send() {}
    /// Blocks until the transfer has ended or timed out.
    void SendThread();

    void RequestCallback(const engine::WebResponse& result);
    void SuccessCallback(std::string response);
    void FailureCallback(const std::string& response);
    void TimeoutCallback();
    void InvokeCustomCallback(CallbackType cbType) const;

    /// 0 until there is a reply.
    int ResponseCode() const { return m_responseCode; }

private:
    std::string m_responseTag;
    Seconds m_timeout;
    int m_responseCode = 0;
};

} // namespace game::inline TarnelClient
