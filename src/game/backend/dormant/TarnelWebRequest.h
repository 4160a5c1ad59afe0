#pragma once

#include "game/backend/tarnel/HttpRequest.h"

namespace game::inline TarnelClient {

/// One transfer in flight: the request as sent, and what came back.
struct RequestState {
    std::string tag;
    engine::WebRequest request;
    std::optional<engine::WebResponse> response;
    /// Set when the transfer was given up at the time-out.
    bool aborted = false;
};

/// A blocking transport, meant for a worker thread. Its callback runs on that thread and must not touch the scene.
/// Make it, add its data and call `SetHeaders` on the owner's thread; only `SendThread` belongs on the worker.
class TarnelWebRequest final : public FormRequest {
public:
    TarnelWebRequest(RequestType type, const std::string& url, Seconds timeout = TarnelConstants::RequestTimeout);

    /// Nothing tells a guest's log-in from another on the wire.
    void LoginAsGuest() {}
    /// Starts nothing: whoever owns the thread calls `SendThread` on it.
    void Send() {}
    /// Blocks until the transfer has ended or timed out. It reads nothing but the request itself.
    void SendThread();

    /// Gives the transfer up when the wait for it has expired.
    static void TimeoutTrigger(RequestState& state, bool timedOut);
    void RequestCallback(const RequestState& result);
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
