#pragma once

#include "engine/core/Owner.h"
#include "engine/scene/Routine.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

struct WebRequest {
    std::string method = "GET";
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    /// On real time, counted from the last bytes that the reply brought.
    Seconds timeout{30};
};

struct WebResponse {
    /// 0 when no reply came.
    int status = 0;
    std::string body;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    /// Empty exactly when the status is in the 200s.
    std::string error;
    bool timedOut = false;

    bool Succeeded() const { return error.empty(); }
    bool IsNetworkError() const { return status == 0; }
};

/// A request on its way. Awaiting it gives the response. It runs to its end even when nobody holds it.
class Transfer {
public:
    struct State;
    explicit Transfer(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    bool IsDone() const;
    double Progress() const;
    const WebResponse& Response() const;
    /// Blocks until it is done.
    void Finish() const;

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Frame frame) const;
    WebResponse await_resume() const { return Response(); }

private:
    std::shared_ptr<State> m_state;
};

/// What a bad network does to one request.
struct WireFault {
    enum class Kind {
        /// The connection is refused.
        Refuse,
        /// Nothing is sent and nothing comes back, until the time-out.
        Stall,
        /// The server carries it out, but its reply never arrives.
        LoseReply,
        /// Something on the way answers with `status` and `body` in the server's place.
        Answer,
    };

    Kind kind = Kind::Refuse;
    int status = 500;
    std::string body;
};

/// HTTPS, with certificates always verified and connections reused. Redirects are not followed.
namespace Web {

Transfer Send(WebRequest request);
/// `onDone` runs once, in a later frame, unless `owner` is destroyed first.
void Send(WebRequest request, const Owner* owner, std::function<void(const WebResponse&)> onDone);
/// Blocks the calling thread, which may be any, on a connection of its own.
WebResponse SendBlocking(const WebRequest& request);
/// Opens a connection to the host of an HTTPS address before the first request to it, so that its handshake is made
/// while other work goes on. The requests that follow use it.
void Connect(std::string_view url);

/// The address in the form in which it is sent.
std::string Normalized(std::string_view url);
/// Trusts these certificates (PEM) in place of the system's authorities; empty text restores those.
void TrustCertificates(std::string pem);
/// Whether the text holds at least one certificate (PEM) that can be read.
bool ReadsAsCertificates(std::string_view pem);
/// The requests that have not been answered yet.
int PendingCount();

/// Lets a tool see every request before it is sent, and spoil it.
void SetWireTap(std::function<std::optional<WireFault>(const WebRequest&)> tap);

} // namespace Web
} // namespace engine
