/*
 * Measures how long the game takes to its first frame and to its lobby, as multiples of the time a
 * bare window needs. MeasureStartUp is the parent, which times child processes up to their first
 * output. The other two functions run in those children and print a line at the moment to be
 * measured.
 */
#include "bench/Bench.h"
#include "drive/Inspector.h"
#include "engine/host/Stage.h"
#include "engine/platform/Device.h"

#include <QQuickWindow>

namespace bench {

void MeasureStartUp()
{
    constexpr int ROUNDS = 9;
    const drive::TemporaryFolder folder;
    const auto run = [&folder](const char* step) {
        return RunSibling("stellon-bench", {"--data-dir", folder.Path(), step}).untilReady;
    };
    // This time is dropped. The run uses the shared data folder before the measured rounds do, so
    // none of them is the first to start on it.
    run("reach-lobby");

    std::vector<Seconds> bare, firstFrame, lobby;
    // The three programs take turns, so a slow spell of the computer affects them alike rather
    // than spoiling one series.
    for (int round = 0; round < ROUNDS; ++round) {
        bare.push_back(RunSibling("stellon-bare-window", {}).untilReady);
        firstFrame.push_back(run("show-first-frame"));
        lobby.push_back(run("reach-lobby"));
    }
    Print("first_frame_ratio", Percentile(firstFrame, 0.5) / Percentile(bare, 0.5));
    Print("lobby_ready_ratio", Percentile(lobby, 0.5) / Percentile(bare, 0.5));
}

void ShowFirstFrame(const std::string& dataFolder)
{
    app::Application game({.runtime = {.dataFolder = dataFolder}});
    QQuickWindow& window = engine::Stage::Current().Window();
    const auto onFrame = [] {
        Print("ready", 1);
        engine::Device::Quit();
    };
    // The connection ends after one frame, so the line is printed once even if another frame comes
    // before the game has quit.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, onFrame, Qt::SingleShotConnection);
    game.Engine().Run();
}

void ReachLobby(const std::string& dataFolder)
{
    // On the virtual clock the scripted waits cost nothing, while all the work of starting is done.
    drive::Driver driver({.player = drive::Driver::Player::Veteran, .dataFolder = dataFolder});
    driver.WaitUntil([] { return drive::Inspector::IsOpen("MainMenuOverlay"); }, "the lobby");
    // The lobby must also be painted before it counts as ready.
    engine::Stage::Current().Render();
    // Printed before settling, because the parent's clock stops at this line and the rest is not
    // part of the start.
    Print("ready", 1);
    driver.Settle();
}

} // namespace bench
