#pragma once

#include "drive/Driver.h"
#include "drive/Inspector.h"
#include "engine/platform/Web.h"
#include "game/framework/Framework.h"
#include "sandbox/Sandbox.h"

#include <QRect>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace game {

/// Runs the real game on the virtual clock. A process can start it once, so run tests through CTest or one at a time
/// with `--gtest_filter`; for a table of cases that each need a fresh game, use `TEST_P`.
class GameTest : public testing::Test, public engine::Owner {
protected:
    using Player = drive::Driver::Player;

    /// Makes the game without running a frame. `configuration` holds the keys of a configuration file.
    void Launch(drive::Driver::Options options = {}, const engine::Json& configuration = {});
    /// Launches as the veteran and plays on to an idle main lobby.
    void LaunchToLobby(const engine::Json& configuration = {});

    drive::Driver& Game() { return *m_driver; }
    void Play(std::string_view script) { m_driver->Play(script); }
    /// From a level-up's popup through the mystery gift that it brings, a briefcase of three prizes, to its end.
    void CollectALevelUpAndItsMysteryGift()
    {
        Play(R"(tap LevelUpOverlay/m_collectBtn
                tap MysteryGiftUnlockPopupOverlay/m_collectButton
                tap GachaOverlay/m_nextButton
                tap GachaOverlay/m_nextButton
                tap GachaOverlay/m_nextButton
                tap GachaOverlay/m_closeButton)");
    }
    void Advance(Seconds duration) { m_driver->Wait(duration); }
    static bool IsOpen(std::string_view screen) { return drive::Inspector::IsOpen(screen); }
    static bool Shows(std::string_view target) { return !drive::Inspector::Find(target).empty(); }
    /// The first text that the target shows.
    static std::string TextOf(std::string_view target);
    /// Resizes the screen to each shape, width and height, in turn, and expects there the one label that each target
    /// names to read its text whole, with nothing of it cut off.
    void ExpectWholeAtEachShape(const std::vector<std::pair<std::string, std::string>>& targetsAndTexts,
                                const std::vector<std::pair<int, int>>& shapes);
    /// The same for the labels of a list's rows, which `rowTarget` names with the row's index in place of `{}`.
    void ExpectRowsWholeAtEachShape(std::string_view rowTarget, const std::vector<std::string>& texts,
                                    const std::vector<std::pair<int, int>>& shapes);

    /// Spoils the next `times` requests whose address contains `urlPart`.
    void Spoil(std::string urlPart, engine::WireFault fault, int times = 1);
    /// Answers them with 200 and this body, in the server's place.
    void Answer(std::string urlPart, std::string body, int times = 1);
    /// Is asked about every request that is not spoilt otherwise.
    std::function<std::optional<engine::WireFault>(const engine::WebRequest&)> onRequest;
    /// The requests sent so far whose address contains `urlPart`.
    std::vector<engine::WebRequest> Requests(std::string_view urlPart = {}) const;
    /// The local backend. `Sandbox().Run(...)` reaches all of it.
    sandbox::Sandbox& Sandbox() { return *m_driver->App().LocalBackend(); }
    /// The logged-in player's account as the sandbox has it now.
    sandbox::Player Account();
    /// Changes that account behind the game's back.
    void EditAccount(const std::function<void(sandbox::World&, sandbox::Player&)>& edit);
    /// Changes it and has the game log in again, up to an idle lobby.
    void Rearrange(const std::function<void(sandbox::World&, sandbox::Player&)>& edit);
    /// Rearranges the account at the start of that level, with the next spin's experience enough for the next one.
    void RearrangeToLevelUpFrom(int level);
    /// Expects the game's coins and diamonds, and those in the top bar when it shows, to be the sandbox's.
    void ExpectBalancesMatchSandbox();

    /// Where the target shows on the picture of the screen, in pixels.
    static QRect PixelsOf(const engine::Node& target);
    /// Lets the time pass painting each frame in parts, as a window paints it, and sets every fifth frame beside the
    /// same frame painted whole. Returns, for each such frame that differs over one of the named areas, which and by
    /// how many pixels.
    std::vector<std::string> SpoiltWhilePaintedInParts(const std::map<std::string, QRect>& areas, Seconds duration);

    /// How often the clip of that name has started.
    int TimesPlayed(const std::string& clip) const;
    /// The lines of a JSON-lines file in the data folder.
    static std::vector<engine::Json> Journal(std::string_view file);

private:
    struct Spoiler {
        std::string urlPart;
        engine::WireFault fault;
        int times;
    };

    void TearDown() override;

    drive::TemporaryFolder m_folder;
    std::vector<Spoiler> m_spoilers;
    std::vector<engine::WebRequest> m_requests;
    std::multiset<std::string> m_clips;
    std::unique_ptr<drive::Driver> m_driver;
};

struct ProgramResult {
    int status = -1;
    /// Standard output and standard error together.
    std::string output;
};

/// Runs one of our programs, or one on the PATH, to its end. A restart of the game is two runs of "stellon-drive"
/// with the same `--data-dir`.
ProgramResult RunProgram(const std::string& name, const std::vector<std::string>& arguments,
                         std::string_view input = {});

} // namespace game
