/*
 * Runs the sandbox as a separate process and checks what a game relies on when that process is
 * stopped and started again. Both runs of a test share one temporary folder, through which the
 * second can find what the first left. Start returns once the program has said it is ready, and
 * only then is client.json read; Stop must come before another Start.
 */
#include "engine/platform/Files.h"
#include "support/GameTest.h"

#include <QProcess>
#include <QTcpServer>

namespace game {
namespace {

/// The sandbox on its own, as several games share it: a program that runs until it is stopped.
class StandaloneSandbox : public GameTest {
protected:
    // Also ends the process when a failed assertion has left a test early.
    ~StandaloneSandbox() override { Stop(); }

    void Start()
    {
        // With both channels merged, the failure message below also shows what went to standard
        // error.
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        // The program is looked for beside the test's own executable, whatever the working
        // directory.
        m_server.start((std::filesystem::read_symlink("/proc/self/exe").parent_path() / "stellon-sandbox").c_str(),
                       {"--data-dir", m_folder.Path().c_str()});
        QByteArray said;
        // The text is gathered because the word may arrive in pieces. There is no time limit, but
        // the wait returns false if the process ends, and the assertion then prints what it said.
        while (!said.contains("Ready.") && m_server.waitForReadyRead(-1))
            said += m_server.readAll();
        ASSERT_TRUE(said.contains("Ready.")) << said.toStdString();
    }

    void Stop()
    {
        m_server.terminate();
        // Waiting for the exit frees the port and the folder before the next Start.
        m_server.waitForFinished(-1);
    }

    const std::filesystem::path& Folder() const { return m_folder.Path(); }

    /// What it wrote for the games to read.
    engine::Json Configuration() const
    {
        return engine::json::Parse(engine::Files::Read(m_folder.Path() / "client.json").value_or(""));
    }

private:
    // Declared before the process, so it is destroyed after it.
    drive::TemporaryFolder m_folder;
    QProcess m_server;
};

TEST_F(StandaloneSandbox, AGameStillPlayingReachesItAgainOnceItHasBeenRestarted)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const engine::Json configuration = Configuration();
    // The game's calendar is the server's, which keeps the real time.
    Launch({.player = Player::Veteran,
            .calendar = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now())},
           configuration);
    Play(R"(settle
            tap MainMenuOverlay/slotsButton
            tap ThemesOverlay/ZadarezIdevu
            tap MachineSelectionOverlay/m_catbutton[0]
            until SlotsHUD
            settle)");

    Stop();
    ASSERT_NO_FATAL_FAILURE(Start());
    // The running game still holds the configuration from before the restart, so the address must
    // be the same.
    EXPECT_EQ(Configuration()["apiGatewayEndpoint"], configuration["apiGatewayEndpoint"])
        << "the games that read it before would not find it";
    // The game records a spin once it has its answer.
    Play("tap SlotsHUD/m_spinButton\nsettle");
    const std::vector<engine::Json> journal = Journal("messaging.jsonl");
    EXPECT_EQ(std::ranges::count_if(journal,
                                    [](const engine::Json& record) {
                                        return engine::json::ValueOr<std::string>(record, "name", "") ==
                                               "zadarezidevu.slots.spin";
                                    }),
              1);
}

TEST_F(StandaloneSandbox, WritesTheSecretsItSharesWithTheGamesForItsOwnerAlone)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_FALSE(Configuration().value("socialTokenSecret", "").empty());
    // An exact match: any permission for the group or others fails.
    EXPECT_EQ(std::filesystem::status(Folder() / "client.json").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(StandaloneSandbox, TakesAnotherPortWhenItsLastOneIsTaken)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string before = Configuration()["apiGatewayEndpoint"];
    Stop();
    QTcpServer squatter;
    // The port is what follows the first colon, so "localhost:8080" would give 8080. Listening
    // works only because Stop has released it, and the squatter holds it through the next Start.
    ASSERT_TRUE(
        squatter.listen(QHostAddress::LocalHost, static_cast<quint16>(std::stoi(before.substr(before.find(':') + 1)))));
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_NE(Configuration()["apiGatewayEndpoint"], before);
}

} // namespace
} // namespace game
