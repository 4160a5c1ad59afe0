/*
 * Drives a veteran player's game through lobby screens and slot machines and turns the cost into
 * ratios: the slowest screen opening, peak memory and memory growth. A measurement builds its own
 * Driver, lets it settle in the lobby, then plays the shared tours, VisitEveryArea and
 * PlayMachine, which start from the main lobby and go back to it. The ratios go through Print,
 * while the details behind them go to standard error.
 */
#include "bench/Bench.h"
#include "drive/Inspector.h"
#include "engine/host/Stage.h"
#include "engine/scene/Scene.h"
#include "game/backend/api/Api.h"
#include "game/framework/startup/GameLoader.h"
#include "game/lobby/machines/MachineEntry.h"
#include "game/lobby/main/MainMenuOverlay.h"
#include "game/lobby/settings/RateOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "sandbox/Sandbox.h"

#include <ctime>

namespace bench {

namespace {

using namespace game;

// Targets as Inspector::Find reads them, a screen and a control somewhere below it. They must be
// reachable from the main lobby, because VisitEveryArea goes back there before the next tap.
constexpr std::array AREAS{
    "MainMenuOverlay/slotsButton",      "MainMenuOverlay/sweepsButton", "MainMenuOverlay/tournamentButton",
    "MainMenuOverlay/designHomeButton", "TopBarHUD/m_buyButton",        "TopBarHUD/m_settingsButton",
    "TopBarHUD/m_avatarButton",         "TopBarHUD/m_favoritesButton",  "TopBarHUD/m_leaderboardButton",
    "TopBarHUD/m_collectionsButton",    "TopBarHUD/p_socialBtn",        "TopBarHUD/p_newsBtn"};

/// The processor time of the calling thread.
Seconds ThreadTime()
{
    timespec now{};
    // This clock stands still while the thread waits, so the difference of two readings leaves out
    // other threads and processes.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void VisitEveryArea(drive::Driver& driver, const std::function<void(std::string_view)>& afterEach = {})
{
    for (const char* button : AREAS) {
        driver.Play(fmt::format("tap {}\nsettle", button));
        // Paints the settled screen whatever the caller has put into afterEachFrame, so that its
        // cost is in the figures before it closes.
        engine::Stage::Current().Render();
        driver.Play("back\nsettle");
        if (afterEach)
            afterEach(button);
    }
}

/// From the main lobby and back to it.
void PlayMachine(drive::Driver& driver, Theme machine, int spins)
{
    RateOverlay::Instance()->rated = true;
    // The player must already exist in the sandbox, as the result of FindPlayer is dereferenced,
    // so callers settle the driver first. With the next level this far off, the spins of a tour do
    // not reach it.
    driver.App().LocalBackend()->Run(
        [](sandbox::World& world) { world.FindPlayer(Api::PlayerId())->expNextLevel = 1'000'000'000; });
    // The routine is only started here. The frames that Settle runs carry it on until the machine
    // is open and idle.
    GameLoader::Instance()->StartRoutine(
        EnterMachine({.chapter = machine.Chapter(), .onEntered = [] { MainMenuOverlay::Instance()->Close(); }}));
    driver.Settle();
    for (int spin = 0; spin < spins; ++spin) {
        // The render comes half a second after the tap, before Settle waits for the spin to end
        // and answers what follows it.
        driver.Play("tap SlotsHUD/m_spinButton\nwait 0.5");
        engine::Stage::Current().Render();
        driver.Settle();
    }
    engine::Stage::Current().Render();
    TopBarHUD::Instance()->ReturnToMainLobby();
    driver.Settle();
}

} // namespace

void MeasureScreens()
{
    drive::Driver driver({.player = drive::Driver::Player::Veteran});
    driver.Settle();
    // Taken before the hook below is set, so none of its frames is booked as an opening.
    const Seconds floor = FullRepaint(driver);

    // A screen costs the frame in which it appears, still transparent, and the next, which first paints it.
    // Screens that appear in one frame, as those of a scene do, share these two frames: they are one opening.
    // On a busy machine the wall clock also counts waits for other processes; the main thread's processor time shows
    // the work alone, on standard error beside it.
    struct Cost {
        Seconds wall, processor;
        // The processor time of each of the two frames, the slower time's.
        Seconds appearing, painting;
    };
    std::map<std::string, Cost> costs;
    // Starting from the screens already open keeps the lobby itself out of the costs.
    std::vector<engine::Node> known = drive::Inspector::OpenScreens();
    std::string appeared;
    Seconds lastFrame{}, lastWork{};
    auto frameStart = std::chrono::steady_clock::now();
    Seconds workStart = ThreadTime();
    // The hook books one frame late. Screens that are new after one frame are noted in `appeared`,
    // and the next frame adds its own time to theirs: 12 ms to appear and 30 ms to paint give an
    // opening of 42 ms.
    driver.afterEachFrame = [&] {
        engine::Stage::Current().Render();
        const Seconds frame = std::chrono::steady_clock::now() - frameStart;
        const Seconds work = ThreadTime() - workStart;
        // Emptying `appeared` books an opening once and leaves room for screens that this very
        // frame has brought.
        if (const std::string opening = std::exchange(appeared, {}); !opening.empty()) {
            Cost& cost = costs[opening];
            // The two maxima are kept apart, so the wall time and the processor time of one entry
            // can come from different visits.
            cost.wall = std::max(cost.wall, lastFrame + frame);
            if (lastWork + work > cost.processor)
                cost = {cost.wall, lastWork + work, lastWork, work};
        }
        const std::vector<engine::Node> before = std::exchange(known, drive::Inspector::OpenScreens());
        for (const engine::Node& screen : known) {
            if (std::ranges::count(before, screen) == 0)
                appeared += (appeared.empty() ? "" : " + ") + screen.Name();
        }
        lastFrame = frame;
        lastWork = work;
        // The clocks start again only here, so that the bookkeeping above is not counted as part
        // of a frame.
        frameStart = std::chrono::steady_clock::now();
        workStart = ThreadTime();
    };
    VisitEveryArea(driver);
    PlayMachine(driver, Theme::ZadarezIdevu, 0);

    Seconds slowest{};
    for (const auto& [screen, each] : costs) {
        slowest = std::max(slowest, each.wall);
        fmt::print(stderr, "{:6.1f} ms ({:5.1f} ms of processor: {:5.1f} appearing, {:5.1f} first painted)  {}\n",
                   each.wall / 1ms, each.processor / 1ms, each.appearing / 1ms, each.painting / 1ms, screen);
    }
    // Dividing by a full repaint on the same machine makes the figure comparable between machines:
    // 45 ms over a floor of 15 ms prints 3.
    Print("screen_open_ratio", slowest / floor);
}

void MeasureMemory()
{
    const double floor = std::stod(RunSibling("stellon-bare-window", {}).output);
    drive::Driver driver({.player = drive::Driver::Player::Veteran});
    driver.Settle();
    // Where the memory goes up, on standard error.
    const auto show = [](std::string_view where) {
        fmt::print(stderr, "{:7.0f} kB now, {:7.0f} kB at most  {}\n", Memory("VmRSS"), Memory("VmHWM"), where);
    };
    show("lobby");
    VisitEveryArea(driver, show);
    for (const Theme machine : Theme::AvailableThemes()) {
        PlayMachine(driver, machine, 1);
        show(fmt::format("machine {}", machine.Chapter()));
    }
    // VmHWM is the peak of the whole process and does not fall when a machine closes, so one
    // reading at the end also covers peaks between two calls of `show`.
    Print("memory_ratio", Memory("VmHWM") / floor);
}

void MeasureMemoryGrowth()
{
    drive::Driver driver({.player = drive::Driver::Player::Veteran});
    driver.Settle();
    const auto play = [&driver](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            PlayMachine(driver, Theme::ZadarezIdevu, 100);
            engine::Scene::Load(GameLoader::SCENE);
            // Waiting for the loading screen first makes sure that the reload has begun before
            // `settle` looks for calm.
            driver.Play("until LoadingOverlay\nsettle");
        }
        engine::Stage::Current().Render();
        return Memory("VmRSS");
    };
    // The first two rounds fill what is loaded once and kept. They must run before the other 18,
    // hence the variable. If memory goes from 400,000 kB to 440,000 kB, the figure is 1.1.
    const double early = play(2);
    Print("memory_growth", play(18) / early);
}

} // namespace bench
