#include "engine/host/Frame.h"
#include "engine/host/Qt.h"
#include "engine/platform/Web.h"
#include "sandbox/host/Keys.h"
#include "support/EngineTest.h"

#include <QCoreApplication>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int PIECES = 16;
constexpr int PIECE_SIZE = 1024;
/// An eighth of the time-out, so that a busy machine's pauses do not pass for a quiet host: a reply that keeps coming
/// at this pace takes two time-outs to arrive whole.
constexpr auto GAP = std::chrono::milliseconds(250);
constexpr Seconds TIMEOUT{2};

/// An HTTPS host on a slow network: it answers every request, but a piece at a time, and goes quiet after `sends`
/// of its pieces.
class SlowHost {
public:
    SlowHost(const sandbox::Keys& keys, int sends) : m_sends(sends)
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(ToBytes(keys.certificate)));
        tls.setPrivateKey(QSslKey(ToBytes(keys.privateKey), QSsl::Ec));
        m_server.setSslConfiguration(tls);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server, [this] { Serve(); });
        m_server.listen(QHostAddress::LocalHost);
    }

    std::string Url() const { return fmt::format("https://127.0.0.1:{}/bundle", m_server.serverPort()); }

private:
    void Serve()
    {
        QTcpSocket* socket = m_server.nextPendingConnection();
        QObject::connect(socket, &QIODevice::readyRead, socket, [socket, sends = m_sends] {
            if (!socket->readAll().contains("\r\n\r\n"))
                return;
            socket->write(ToBytes(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", PIECES * PIECE_SIZE)));
            auto* pace = new QTimer(socket);
            QObject::connect(pace, &QTimer::timeout, socket, [socket, pace, sends, sent = 0]() mutable {
                socket->write(QByteArray(PIECE_SIZE, 'x'));
                if (++sent == sends)
                    pace->stop();
            });
            pace->start(GAP);
        });
    }

    int m_sends;
    QSslServer m_server;
};

class SlowReply : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        const sandbox::Keys keys = sandbox::Keys::Open(m_folder.Path() / "keys");
        Web::TrustCertificates(keys.certificate);
        m_host.emplace(keys, PIECES);
        m_quietHost.emplace(keys, 2);
    }

    /// The frame loop on the real clock, until the transfer is done or long enough for the whole reply and then some.
    static void RunUntilDone(const Transfer& transfer)
    {
        const auto start = std::chrono::steady_clock::now();
        auto last = start;
        while (!transfer.IsDone() && std::chrono::steady_clock::now() - start < 4 * PIECES * GAP) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            const auto now = std::chrono::steady_clock::now();
            frame::AdvanceClock(std::chrono::duration_cast<Seconds>(now - last));
            last = now;
            frame::DeliverWebReplies();
        }
    }

    std::optional<SlowHost> m_host;
    std::optional<SlowHost> m_quietHost;
};

TEST_F(SlowReply, ThatKeepsArrivingIsWaitedForPastTheTimeOutWhenBlocking)
{
    const WebResponse response = Web::SendBlocking({.url = m_host->Url(), .timeout = TIMEOUT});
    EXPECT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.body.size(), std::size_t{PIECES * PIECE_SIZE});
}

TEST_F(SlowReply, ThatKeepsArrivingIsWaitedForPastTheTimeOutOnRealTime)
{
    frame::OpenWeb(false);
    const Transfer transfer = Web::Send({.url = m_host->Url(), .timeout = TIMEOUT});
    RunUntilDone(transfer);
    ASSERT_TRUE(transfer.IsDone());
    EXPECT_TRUE(transfer.Response().Succeeded()) << transfer.Response().error;
    EXPECT_EQ(transfer.Response().body.size(), std::size_t{PIECES * PIECE_SIZE});
}

TEST_F(SlowReply, FromAHostThatHasGoneQuietIsGivenUpOnAtTheTimeOut)
{
    EXPECT_TRUE(Web::SendBlocking({.url = m_quietHost->Url(), .timeout = TIMEOUT}).timedOut);

    frame::OpenWeb(false);
    const Transfer transfer = Web::Send({.url = m_quietHost->Url(), .timeout = TIMEOUT});
    RunUntilDone(transfer);
    ASSERT_TRUE(transfer.IsDone());
    EXPECT_TRUE(transfer.Response().timedOut);
}

} // namespace
} // namespace engine
