#pragma once

#include "sandbox/core/Call.h"
#include "sandbox/host/Keys.h"

#include <QAbstractHttpServer>

namespace sandbox {

/// A socket that listens on the loopback address. Connections wait in it until a server takes it over.
struct Listener {
    /// On any free port for 0. Throws on failure.
    static Listener Open(std::uint16_t port);

    int descriptor = -1;
    std::uint16_t port = 0;
};

/// Hands every request to one function, on the thread that made it.
class HttpsServer final : public QAbstractHttpServer {
public:
    HttpsServer(const Listener& listener, const Keys& keys, std::function<Response(const Request&)> answer);

private:
    bool handleRequest(const QHttpServerRequest& received, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    std::function<Response(const Request&)> m_answer;
};

} // namespace sandbox
