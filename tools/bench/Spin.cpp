#include "bench/Bench.h"
#include "drive/Inspector.h"
#include "engine/host/Stage.h"
#include "engine/platform/Files.h"
#include "engine/platform/Web.h"
#include "game/backend/api/AWSController.h"
#include "game/framework/startup/GameLoader.h"
#include "game/lobby/machines/MachineEntry.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/lobby/settings/RateOverlay.h"
#include "game/slots/hud/SlotsHUD.h"
#include "sandbox/Sandbox.h"
#include "sandbox/slots/Maths.h"

#include <ctime>

namespace bench {

namespace {

using namespace game;

/// It has 100 lines.
constexpr Theme MACHINE = Theme::Machine07;
/// Five minutes: long enough for bonus games and big wins to have their share.
constexpr int FRAMES = 60 * 300;
constexpr int ROUND_TRIPS = 200;

void EnterTheMachine(drive::Driver& driver)
{
    driver.Settle();
    // Nothing is to end auto-spin.
    RateOverlay::Instance()->rated = true;
    driver.App().LocalBackend()->Run(
        [](sandbox::World& world) { world.FindPlayer(Api::PlayerId())->expNextLevel = 1'000'000'000; });
    GameLoader::Instance()->StartRoutine(
        EnterMachine({.chapter = MACHINE.Chapter(), .onEntered = [] { MainMenuOverlay::Instance()->Close(); }}));
    driver.Settle();
}

/// The screens that show, back to front, without the machine's own.
std::string ShownScreens()
{
    std::string names;
    for (const engine::Node& screen : drive::Inspector::OpenScreens()) {
        if (screen.Name() != "SlotsHUD" && screen.Name() != "TopBarHUD")
            names += (names.empty() ? "" : " + ") + screen.Name();
    }
    return names.empty() ? "(the machine alone)" : names;
}

/// The processor time of the calling thread.
Seconds ThreadTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// On standard error, for each set of screens that showed: how many frames it had, their median, 90th percentile and
/// slowest, and how many of them are slower than the 99th percentile of all. On a busy machine the wall clock also
/// counts waits for other processes, so the main thread's processor time comes beside it.
void PrintFramesByScreens(const std::vector<Seconds>& frames, const std::vector<Seconds>& work,
                          const std::vector<std::string>& screens)
{
    std::map<std::string, std::pair<std::vector<Seconds>, std::vector<Seconds>>> bySet;
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        bySet[screens[frame]].first.push_back(frames[frame]);
        bySet[screens[frame]].second.push_back(work[frame]);
    }
    const Seconds p99 = Percentile(frames, 0.99);
    fmt::print(stderr, "frames | wall median p90 max | processor median p90 max (ms) | over p99 | screens\n");
    for (const auto& [set, times] : bySet) {
        const auto& [wall, processor] = times;
        fmt::print(stderr, "{:6} | {:5.2f} {:5.2f} {:6.2f} | {:5.2f} {:5.2f} {:6.2f} | {:4} | {}\n", wall.size(),
                   Percentile(wall, 0.5) / 1ms, Percentile(wall, 0.9) / 1ms, Percentile(wall, 1) / 1ms,
                   Percentile(processor, 0.5) / 1ms, Percentile(processor, 0.9) / 1ms, Percentile(processor, 1) / 1ms,
                   std::ranges::count_if(wall, [p99](Seconds time) { return time > p99; }), set);
    }
    fmt::print(stderr, "processor median {:.2f} ms, p99 {:.2f} ms\n", Percentile(work, 0.5) / 1ms,
               Percentile(work, 0.99) / 1ms);
}

/// Logic and painting, of every frame. A frame in which the virtual clock stands still for the server counts too.
std::vector<Seconds> AutoSpinFrames(drive::Driver& driver)
{
    std::vector<Seconds> frames, work;
    std::vector<std::string> screens;
    driver.Play("hold SlotsHUD/m_spinButton 1.6");
    engine::Stage::Current().Render();
    while (frames.size() < FRAMES) {
        const Seconds workStart = ThreadTime();
        frames.push_back(Time([&] {
            driver.Step();
            engine::Stage::Current().Render();
        }));
        work.push_back(ThreadTime() - workStart);
        screens.push_back(ShownScreens());
        if (frames.size() % 60 == 0)
            driver.AnswerPopup();
    }
    PrintFramesByScreens(frames, work, screens);
    SlotsHUD::Instance()->OnClickStop();
    driver.Settle();
    return frames;
}

void CompareRoundTrips(drive::Driver& driver)
{
    const std::string spin = fmt::format("slots/{}/1000/{}/{}-0", Api::PlayerId(), MACHINE.Name(), MACHINE.ShortName());
    const engine::WebRequest empty{.url = AWSController::GetApiMethodUrl("util", "param=servertime")};
    std::vector<Seconds> spins, floors;
    for (int trip = 0; trip < ROUND_TRIPS; ++trip) {
        floors.push_back(Time([&] {
            engine::Web::Send(empty).Finish();
            engine::Web::Send(empty).Finish();
        }));
        spins.push_back(Time([&] {
            const auto reply = Api::Post(spin);
            // Frames as long as the virtual latency, so that none is spent on waiting it out.
            while (!reply.await_ready())
                driver.App().Engine().Step(0.05s);
            if (!engine::json::ValueOr(reply.await_resume().json["data"], "status", false))
                throw std::runtime_error("a spin was refused");
        }));
    }
    Print("spin_round_trip_ms", Percentile(spins, 0.5) / 1ms);
    Print("spin_round_trip_ratio", Percentile(spins, 0.5) / Percentile(floors, 0.5));
}

} // namespace

void MeasureSpin()
{
    drive::Driver driver({.player = drive::Driver::Player::Veteran});
    EnterTheMachine(driver);
    const std::vector<Seconds> frames = AutoSpinFrames(driver);
    Print("spin_frame_median_ms", Percentile(frames, 0.5) / 1ms);
    Print("spin_frame_p99_ms", Percentile(frames, 0.99) / 1ms);
    Print("spin_frame_ratio", Percentile(frames, 0.99) / FullRepaint(driver));
    CompareRoundTrips(driver);
}

void MeasureReturns()
{
    const drive::Driver driver({});
    std::vector<double> returns;
    for (const auto& machine : sandbox::slots::ReadMachines(engine::Files::Content("maths/machines.json")))
        returns.push_back(sandbox::slots::Simulate(machine, 1'000'000, machine.chapter).payback);
    Print("return_lowest", std::ranges::min(returns));
    Print("return_highest", std::ranges::max(returns));
}

} // namespace bench
