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

#include <memory>

namespace sandbox {

namespace {

/// A file up to this size, such as a portrait or a banner, is sent in one piece. Given the file itself, the responder
/// sends it half a kilobyte at a time, each piece a record and a write of its own once the last has gone: a portrait
/// took a millisecond and a half to arrive, a banner six or more. A larger one, such as a bundle, still goes in pieces,
/// since the buffers of the encrypted connection keep the size of the largest piece for as long as it lasts.
constexpr qint64 WHOLE_FILE = 256 << 10;

} // namespace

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
    if (response.file.empty()) {
        responder.write(response.body, type, status);
    } else if (auto file = std::make_unique<QFile>(QString::fromStdString(response.file.string()));
               file->size() <= WHOLE_FILE && file->open(QIODevice::ReadOnly)) {
        responder.write(file->readAll(), type, status);
    } else {
        responder.write(file.release(), type, status);
    }
    return true;
}

} // namespace sandbox
