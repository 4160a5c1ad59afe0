#include "engine/platform/Web.h"

#include "engine/core/Time.h"
#include "engine/host/Frame.h"
#include "engine/host/Qt.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/pem.h>

#include <mutex>

namespace engine {

struct Transfer::State {
    Seconds sentAt{};
    /// When the reply last brought bytes, or else when it was sent: the time-out counts from here.
    Seconds heardAt{};
    Seconds timeout{};
    /// The real time before which the response is held back.
    Seconds dueAt{};
    QPointer<QNetworkReply> reply;
    bool loseReply = false;
    double progress = 0;
    bool done = false;
    std::optional<WebResponse> response;
    std::function<void(const WebResponse&)> onDone;
};

namespace {

constexpr Seconds VIRTUAL_LATENCY{0.05};
constexpr double VIRTUAL_BYTES_PER_SECOND = 4e6;
constexpr qint64 LARGEST_REPLY = 64LL << 20;
/// What the network may hold of a reply before it is taken.
constexpr qint64 READ_BUFFER = 256 << 10;
// On the virtual clock no game time passes while a request is on the wire, so how long the answer takes in real time
// says nothing about the game's time-out: a busy machine must not turn a slow answer into a different run. Only a host
// that says nothing for this long is given up on. A time-out in the game's time is a stall at the wire tap.
constexpr Seconds VIRTUAL_PATIENCE{300};

struct {
    bool onVirtualClock = false;
    std::unique_ptr<QNetworkAccessManager> network;
    std::vector<std::shared_ptr<Transfer::State>> transfers;
    std::function<std::optional<WireFault>(const WebRequest&)> tap;
    std::mutex trustLock;
    std::string trustedPem;
    std::optional<QSslConfiguration> tls;
} g_web;

WebResponse NoReply(std::string error)
{
    return {.error = std::move(error)};
}

WebResponse TimedOut()
{
    return {.error = "Request timeout", .timedOut = true};
}

WebResponse Answer(int status, std::string body)
{
    return {
        .status = status, .body = std::move(body), .error = status / 100 == 2 ? "" : fmt::format("HTTP {}", status)};
}

QSslConfiguration TlsSettings()
{
    const std::scoped_lock lock(g_web.trustLock);
    if (!g_web.tls) {
        g_web.tls = QSslConfiguration::defaultConfiguration();
        if (!g_web.trustedPem.empty())
            g_web.tls->setCaCertificates(QSslCertificate::fromData(ToBytes(g_web.trustedPem)));
    }
    return *g_web.tls;
}

QNetworkAccessManager& Network()
{
    if (!g_web.network)
        g_web.network = std::make_unique<QNetworkAccessManager>();
    return *g_web.network;
}

/// What has arrived of a reply, taken as it arrives: left to the network, a bundle of megabytes was held whole in its
/// buffers, and again as it was read and copied.
class Received final : public QObject {
public:
    static constexpr const char* NAME = "received";

    explicit Received(QNetworkReply* reply) : QObject(reply) { setObjectName(NAME); }

    /// It has no meta-object of its own, which finding it by its type would need.
    static Received* Of(const QNetworkReply& reply)
    {
        return static_cast<Received*>(reply.findChild<QObject*>(NAME, Qt::FindDirectChildrenOnly));
    }

    std::string& Take(QNetworkReply& reply)
    {
        if (m_body.empty()) {
            const qint64 length = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (length > 0 && length <= LARGEST_REPLY)
                m_body.reserve(static_cast<std::size_t>(length));
        }
        for (qint64 available = 0; (available = reply.bytesAvailable()) > 0;) {
            const std::size_t start = m_body.size();
            m_body.resize(start + static_cast<std::size_t>(available));
            const qint64 read = std::max<qint64>(reply.read(m_body.data() + start, available), 0);
            m_body.resize(start + static_cast<std::size_t>(read));
            if (read == 0)
                break;
        }
        return m_body;
    }

private:
    std::string m_body;
};

/// Null for anything but an HTTPS address: Qt would just as well read a local file.
QNetworkReply* PutOnWire(QNetworkAccessManager& network, const WebRequest& request)
{
    QNetworkRequest outgoing{QUrl(ToQt(request.url))};
    if (outgoing.url().scheme() != "https" || outgoing.url().host().isEmpty())
        return nullptr;
    outgoing.setSslConfiguration(TlsSettings());
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    outgoing.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(ToBytes(name), ToBytes(value));

    QNetworkReply* reply = request.method == "GET"
                               ? network.get(outgoing)
                               : network.sendCustomRequest(outgoing, ToBytes(request.method), ToBytes(request.body));
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        if (received > LARGEST_REPLY)
            reply->abort();
    });
    reply->setReadBufferSize(READ_BUFFER);
    auto* received = new Received(reply);
    QObject::connect(reply, &QNetworkReply::readyRead, received, [reply, received] { received->Take(*reply); });
    return reply;
}

/// Takes the response out of a reply, which is aborted if it has not finished.
WebResponse TakeResponse(QNetworkReply* reply)
{
    if (!reply)
        return NoReply("Not an HTTPS address");
    reply->deleteLater();
    if (!reply->isFinished()) {
        reply->abort();
        return TimedOut();
    }

    // A transfer that broke off has a status too; Qt numbers such errors below the HTTP ones.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0 ||
        (reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied))
        return NoReply(reply->errorString().toStdString());
    Received* received = Received::Of(*reply);
    WebResponse response = Answer(status, received ? std::move(received->Take(*reply)) : std::string());
    for (const auto& [name, value] : reply->rawHeaderPairs())
        response.headers[name.toLower().toStdString()] = value.toStdString();
    return response;
}

WebResponse AwaitResponse(QNetworkReply* reply, Seconds timeout)
{
    if (reply && !reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Goes with the loop: a single shot would stay registered, with its object, until it fired, minutes later.
        QTimer patience;
        patience.setSingleShot(true);
        QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(timeout);
        // A reply that is still arriving is waited for: on a slow network a large one takes longer than any time-out
        // that would catch a host that has gone quiet.
        QObject::connect(reply, &QNetworkReply::downloadProgress, &patience,
                         [&patience, wait] { patience.start(wait); });
        patience.start(wait);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return TakeResponse(reply);
}

void Receive(Transfer::State& transfer, WebResponse response)
{
    transfer.reply.clear();
    transfer.response = transfer.loseReply ? NoReply("Connection closed") : std::move(response);
    if (g_web.onVirtualClock)
        transfer.dueAt += Seconds(static_cast<double>(transfer.response->body.size()) / VIRTUAL_BYTES_PER_SECOND);
}

void Launch(const std::shared_ptr<Transfer::State>& transfer, const WebRequest& request)
{
    QNetworkReply* reply = PutOnWire(Network(), request);
    // The virtual clock stands still while a request is on the wire, so the server sees them in a fixed order.
    if (!reply || g_web.onVirtualClock)
        return Receive(*transfer, AwaitResponse(reply, std::max(request.timeout, VIRTUAL_PATIENCE)));

    transfer->reply = reply;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [transfer](qint64 received, qint64 total) {
        transfer->progress = total > 0 ? static_cast<double>(received) / static_cast<double>(total) : 0;
        transfer->heardAt = Time::RealNow();
    });
}

std::shared_ptr<Transfer::State> Begin(const WebRequest& request)
{
    auto transfer = std::make_shared<Transfer::State>();
    transfer->sentAt = Time::RealNow();
    transfer->heardAt = transfer->sentAt;
    transfer->timeout = request.timeout;
    transfer->dueAt = transfer->sentAt + (g_web.onVirtualClock ? VIRTUAL_LATENCY : Seconds(0));
    g_web.transfers.push_back(transfer);

    using enum WireFault::Kind;
    const std::optional<WireFault> fault = g_web.tap ? g_web.tap(request) : std::nullopt;
    transfer->loseReply = fault && fault->kind == LoseReply;
    if (!fault || transfer->loseReply) {
        Launch(transfer, request);
    } else if (fault->kind == Stall) {
        transfer->response = TimedOut();
        transfer->dueAt = transfer->sentAt + request.timeout;
    } else {
        transfer->response =
            fault->kind == Refuse ? NoReply("Connection refused") : engine::Answer(fault->status, fault->body);
    }
    return transfer;
}

} // namespace

bool Transfer::IsDone() const
{
    return m_state->done;
}

double Transfer::Progress() const
{
    const State& state = *m_state;
    if (state.done)
        return 1;
    return g_web.onVirtualClock ? std::min((Time::RealNow() - state.sentAt) / (state.dueAt - state.sentAt), 1.0)
                                : state.progress;
}

const WebResponse& Transfer::Response() const
{
    static const WebResponse none = NoReply("The request has not ended");
    return m_state->done ? *m_state->response : none;
}

void Transfer::Finish() const
{
    if (!m_state->response)
        Receive(*m_state, AwaitResponse(m_state->reply, m_state->timeout));
    m_state->done = true;
}

void Transfer::await_suspend(Routine::Frame frame) const
{
    Suspension{[state = m_state] { return state->done; }}.await_suspend(frame);
}

Transfer Web::Send(WebRequest request)
{
    return Transfer(Begin(request));
}

void Web::Send(WebRequest request, const Owner* owner, std::function<void(const WebResponse&)> onDone)
{
    Begin(request)->onDone = owner->Guard(std::move(onDone));
}

WebResponse Web::SendBlocking(const WebRequest& request)
{
    const QEventLoop givesTheThreadAnEventDispatcher;
    QNetworkAccessManager network;
    return AwaitResponse(PutOnWire(network, request), request.timeout);
}

void Web::Connect(std::string_view url)
{
    const QUrl address(ToQt(url));
    if (address.scheme() == "https" && !address.host().isEmpty())
        Network().connectToHostEncrypted(address.host(), static_cast<quint16>(address.port(443)), TlsSettings());
}

std::string Web::Normalized(std::string_view url)
{
    return QUrl(ToQt(url)).toEncoded().toStdString();
}

void Web::TrustCertificates(std::string pem)
{
    const std::scoped_lock lock(g_web.trustLock);
    g_web.trustedPem = std::move(pem);
    g_web.tls.reset();
}

bool Web::ReadsAsCertificates(std::string_view pem)
{
    // Read without Qt, which cannot load its TLS support before the application object exists.
    const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())),
                                                         &BIO_free);
    const std::unique_ptr<X509, decltype(&X509_free)> first(
        text ? PEM_read_bio_X509(text.get(), nullptr, nullptr, nullptr) : nullptr, &X509_free);
    ERR_clear_error();
    return first != nullptr;
}

int Web::PendingCount()
{
    return static_cast<int>(g_web.transfers.size());
}

void Web::SetWireTap(std::function<std::optional<WireFault>(const WebRequest&)> tap)
{
    g_web.tap = std::move(tap);
}

void frame::OpenWeb(bool onVirtualClock)
{
    g_web.onVirtualClock = onVirtualClock;
}

void frame::CloseWeb()
{
    g_web.transfers.clear();
    g_web.tap = nullptr;
    g_web.network.reset();
    g_web.tls.reset();
}

void frame::DeliverWebReplies()
{
    for (const auto& transfer : std::vector(g_web.transfers)) {
        if (transfer->reply &&
            (transfer->reply->isFinished() || Time::RealNow() >= transfer->heardAt + transfer->timeout))
            Receive(*transfer, TakeResponse(transfer->reply));
        transfer->done = transfer->done || (transfer->response && Time::RealNow() >= transfer->dueAt);
        if (transfer->done && transfer->onDone)
            std::exchange(transfer->onDone, nullptr)(*transfer->response);
    }
    std::erase_if(g_web.transfers, [](const auto& transfer) { return transfer->done; });
}

} // namespace engine
