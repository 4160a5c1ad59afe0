#pragma once

#include "engine/core/Types.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The engine's life in a process: the window, the clock and the frame loop. There is one at a time.
class Runtime {
public:
    struct Options {
        std::string title;
        std::filesystem::path dataFolder;
        int width = 1280;
        int height = 720;
        /// No window and no sound; the clock is virtual and moves only with `Step`.
        bool headless = false;
        /// Where the virtual calendar starts. The default is now.
        std::optional<UtcTime> calendar;
        std::optional<std::uint64_t> seed;
        /// Faces that take the emoji that they lack, as in a player's name, from the colour emoji face. Left to
        /// itself the system takes some of them from a face that draws them in outline.
        std::vector<std::string> colourEmojiFaces;
    };

    static constexpr Seconds FRAME_TIME{1.0 / 60};

    /// Throws `std::runtime_error` when the data folder or the app's own files cannot be used.
    explicit Runtime(const Options& options);
    /// Tells the behaviours that the application ends, then destroys them.
    ~Runtime();

    /// Shows the window and runs frames until the game quits. What a frame throws ends the loop and is thrown on.
    void Run();
    /// Runs one frame.
    void Step(Seconds elapsed = FRAME_TIME);
    /// Runs the action at the start of the next frame after the first picture, which throws what the action throws.
    /// With a window, the first frame comes once the first picture is on the screen; without one, the first frame is
    /// the one that a window would show first, and the action waits for the second. So an action given before it does
    /// not hold that picture up.
    void AfterFirstPicture(Action action);
    bool HasQuit() const;

    void SetFocused(bool focused);
    /// Moves the virtual calendar on without running frames, as when the device sleeps.
    void SkipCalendar(Seconds duration);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace engine
