#include "sandbox/host/HttpsServer.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sandbox {

Listener Listener::Open(std::uint16_t port)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    const int on = 1;
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ::setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Without it, a reply's second packet waits 40 ms for the first to be acknowledged.
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (::bind(descriptor, generic, length) != 0 || ::listen(descriptor, SOMAXCONN) != 0 ||
        ::getsockname(descriptor, generic, &length) != 0) {
        const int error = errno;
        ::close(descriptor);
        throw std::system_error(error, std::generic_category(),
                                fmt::format("the sandbox cannot listen on port {}", port));
    }
    return {descriptor, ntohs(address.sin_port)};
}

HttpsServer::HttpsServer(const Listener& listener, const Keys& keys, std::function<Response(const Request&)> answer)
    : m_answer(std::move(answer))
{
    QSslConfiguration tls;
    tls.setLocalCertificate(QSslCertificate(QByteArray::fromStdString(keys.certificate)));
    tls.setPrivateKey(QSslKey(QByteArray::fromStdString(keys.privateKey), QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);

    auto* server = new QSslServer(this);
    server->setSslConfiguration(tls);
    if (!server->setSocketDescriptor(listener.descriptor))
        throw std::runtime_error("the sandbox cannot listen: " + server->errorString().toStdString());
    bind(server);
}

bool HttpsServer::handleRequest(const QHttpServerRequest& received, QTcpSocket* socket)
{
    Request request{.method = engine::Strings::ToUpper(QVariant::fromValue(received.method()).toString().toStdString()),
                    .path = received.url().path(QUrl::FullyEncoded).toStdString(),
                    .query = received.url().query(QUrl::FullyEncoded).toStdString(),
                    .body = received.body().toStdString()};
    for (const auto& [name, value] : received.headers())
        request.headers[name.toLower().toStdString()] = value.toStdString();

    const Response response = m_answer(request);
    const QByteArray type = QByteArray::fromStdString(response.contentType);
    const auto status = static_cast<QHttpServerResponder::StatusCode>(response.status);
    QHttpServerResponder responder = makeResponder(received, socket);
    if (response.file.empty())
        responder.write(response.body, type, status);
    else
        responder.write(new QFile(QString::fromStdString(response.file.string())), type, status);
    return true;
}

} // namespace sandbox
