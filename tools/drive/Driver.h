#pragma once

#include "app/Application.h"
#include "engine/scene/Node.h"

#include <functional>
#include <set>
#include <stdexcept>

namespace drive {

/// A step that could not be carried out, or a defect that the engine reported during it.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The failure of a step that has waited in vain.
struct Stuck : Failure {
    using Failure::Failure;
};

/// A folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// Plays the real game without a window, on the virtual clock, with real input events. Its steps throw `Failure`.
class Driver {
public:
    enum class Player { New, Veteran };

    struct Options {
        Player player = Player::New;
        std::uint64_t seed = 1;
        int width = 1280;
        int height = 720;
        /// The default is a fresh temporary one.
        std::optional<std::filesystem::path> dataFolder;
        std::optional<std::filesystem::path> configFile;
        /// The default is a fixed noon in a temporary data folder, and now in any other.
        std::optional<engine::UtcTime> calendar;
    };

    static constexpr engine::Seconds PATIENCE{120};

    /// No frame has run when it returns.
    explicit Driver(const Options& options);

    app::Application& App() { return *m_application; }

    engine::Action afterEachFrame;

    /// Plays a script, line by line. See docs/driving.md.
    void Play(std::string_view script);

    void Step();
    void Wait(engine::Seconds duration);
    /// `what` completes "gave up waiting for ...".
    void WaitUntil(const std::function<bool()>& condition, std::string_view what);

    void Tap(std::string_view target) { Hold(target, {}); }
    void Hold(std::string_view target, engine::Seconds duration);
    /// By reference units.
    void Drag(std::string_view target, engine::Vec2 distance);
    void Type(std::string_view text);
    void Back();
    void Resize(int width, int height);
    /// Delivers an opened push.
    void Link(std::string_view action, std::string_view argument);
    /// The game loses focus, the calendar moves on by the duration, and the focus comes back.
    void Away(engine::Seconds duration);

    /// Answers popups and waits until the game is idle.
    void Settle();
    /// Answers one popup, when there is one to answer.
    bool AnswerPopup();
    void Expect(std::string_view target, std::optional<std::string_view> text);
    void Shot(const std::filesystem::path& file);
    /// One of the monkey's inputs, as it is about to be made.
    struct MonkeyInput {
        /// The control that it chose.
        std::string_view target;
        /// Whether it taps, double taps or holds the control, rather than dragging from it or making another move.
        bool pressesIt;
    };
    /// Random inputs. Fails when none can move the game on. Gives the screens that it has seen. `beforeInput`, if
    /// any, sees each input before it is made, for a caller that follows the game along the way.
    std::set<std::string> Monkey(int inputs, const std::function<void(const MonkeyInput&)>& beforeInput = {});

private:
    void PlayLine(const std::vector<std::string>& words, std::string_view rest);
    engine::Vec2 WaitForTouchPoint(std::string_view target);
    void Touch(engine::Vec2 from, engine::Vec2 distance, engine::Seconds duration);

    std::optional<TemporaryFolder> m_temporaryFolder;
    std::unique_ptr<app::Application> m_application;
    std::uint64_t m_seed;
};

} // namespace drive
