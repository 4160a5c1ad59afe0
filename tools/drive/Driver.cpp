/*
 * Runs the application headless, frame by frame, and feeds its window the Qt events that a
 * player's hand would cause. Waits and gestures run their frames through Step, which advances the
 * engine, calls the hook and turns a reported defect into a Failure. Steps on a named target first
 * wait until Inspector finds a point where a touch would reach it.
 */
#include "drive/Driver.h"

#include "drive/Inspector.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/host/Qt.h"
#include "engine/host/Stage.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "services/Services.h"
#include "services/local/LocalMessaging.h"
#include "services/local/signin/LocalSignIn.h"

#include <QQuickWindow>
#include <QTemporaryDir>

#include <fmt/format.h>

namespace drive {

using namespace std::chrono_literals;
using engine::Seconds;
using engine::Vec2;

namespace {

// A fixed day keeps runs in a fresh folder repeatable, whatever the date on the machine.
constexpr engine::UtcTime FIXED_NOON = std::chrono::sys_days(2026y / 6 / 17) + 12h;

void Send(QInputEvent& event)
{
    // The stamp comes from the engine's clock, so that Qt items which time gestures by it agree
    // with the frames that Step runs.
    event.setTimestamp(std::chrono::round<std::chrono::milliseconds>(engine::Time::RealNow()).count());
    QCoreApplication::sendEvent(&engine::Stage::Current().Window(), &event);
}

void SendMouse(QEvent::Type type, Vec2 point)
{
    // Qt wants first the button that caused the event, which a move does not have, then the
    // buttons held after it, of which a release leaves none.
    QMouseEvent event(type, engine::ToQt(point), engine::ToQt(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    Send(event);
}

void SendKey(int key, const QString& text = {})
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        Send(event);
    }
}

/// What the device remembers of the veteran. The sandbox makes the account at her first log-in.
void PrepareVeteransDevice()
{
    services::local::LocalFacebookLogin::RememberVeteran();
    engine::Preferences::SetString("PreviousAuthLevel", "Facebook");
}

} // namespace

TemporaryFolder::TemporaryFolder()
{
    QTemporaryDir folder(QDir::tempPath() + "/stellon-XXXXXX");
    if (!folder.isValid())
        throw std::runtime_error("no temporary folder can be made");
    // Otherwise the folder would vanish with the local object at the end of this constructor.
    // Removing it is the destructor's task.
    folder.setAutoRemove(false);
    m_path = folder.path().toStdString();
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code remove_all does not throw for a file that cannot be deleted, which in a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

Driver::Driver(const Options& options) : m_seed(options.seed)
{
    // The temporary folder is made only when none is given. As a member declared before the
    // application it is destroyed after it, so the folder outlives whatever the application still
    // does there.
    const engine::Runtime::Options runtime{
        .dataFolder = options.dataFolder ? *options.dataFolder : m_temporaryFolder.emplace().Path(),
        .width = options.width,
        .height = options.height,
        .headless = true,
        .calendar = options.calendar || options.dataFolder ? options.calendar : FIXED_NOON,
        .seed = options.seed};
    m_application = std::make_unique<app::Application>(
        app::Application::Options{.runtime = runtime, .configFile = options.configFile});
    // Done before the first frame, so that the game finds the device in this state from the start.
    if (options.player == Player::Veteran)
        PrepareVeteransDevice();
}

void Driver::Step()
{
    m_application->Engine().Step();
    // The hook runs before the defects are taken, so one that its own work brings about fails this
    // same step.
    if (afterEachFrame)
        afterEachFrame();
    if (const auto defects = engine::TakeDefects(); !defects.empty())
        throw Failure(defects.front());
}

void Driver::Wait(Seconds duration)
{
    // Rounds to whole frames, so a duration under half a frame runs none.
    for (auto frames = std::lround(duration / engine::Runtime::FRAME_TIME); frames > 0; --frames)
        Step();
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what)
{
    // A condition that already holds costs no frame. The limit is in the engine's time, which
    // includes frames that the condition itself runs, as those of Settle and Monkey do.
    for (const Seconds end = engine::Time::RealNow() + PATIENCE; !condition(); Step()) {
        if (engine::Time::RealNow() > end)
            throw Stuck(fmt::format("gave up waiting for {}", what));
    }
}

Vec2 Driver::WaitForTouchPoint(std::string_view target)
{
    std::optional<Vec2> point;
    WaitUntil(
        [&] {
            // It must also keep still, or it could slip from under the finger.
            const std::optional<Vec2> before = std::exchange(point, std::nullopt);
            // Searched again for each frame, as the game may have replaced the node. The first
            // match that can be touched wins, and only if there is none does the first match get
            // scrolled into view.
            const std::vector<engine::Node> matches = Inspector::Find(target);
            for (auto match = matches.begin(); match != matches.end() && !point; ++match)
                point = Inspector::TouchPoint(*match);
            if (!point && !matches.empty())
                Inspector::ScrollTo(matches.front());
            // Needs two checks in a row, with a frame between them. A move from (100, 50) to (100,
            // 53) is 3 pixels and waits on.
            return point && before && (*point - *before).Length() < 2;
        },
        fmt::format("{} to be usable", target));
    return *point;
}

void Driver::Touch(Vec2 from, Vec2 distance, Seconds duration)
{
    SendMouse(QEvent::MouseButtonPress, from);
    // Even a tap of no duration stays down for one frame, so the game sees the press before the
    // release.
    const auto frames = std::max(1L, std::lround(duration / engine::Runtime::FRAME_TIME));
    for (long frame = 1; frame <= frames; ++frame) {
        Step();
        // The moves are even: over four frames the finger stands at a quarter, a half, three
        // quarters and the full distance, which it reaches before the release.
        if (distance != Vec2())
            SendMouse(QEvent::MouseMove, from + distance * (static_cast<double>(frame) / static_cast<double>(frames)));
    }
    SendMouse(QEvent::MouseButtonRelease, from + distance);
    Step();
}

void Driver::Hold(std::string_view target, Seconds duration)
{
    Touch(WaitForTouchPoint(target), {}, duration);
}

void Driver::Drag(std::string_view target, Vec2 distance)
{
    // Turns reference units into pixels by the screen's height. If 720 pixels show 640 units, a
    // distance of 64 becomes 72.
    Touch(WaitForTouchPoint(target), distance * (engine::Camera::ScreenPixels().y / engine::Camera::ScreenSize().y),
          0.4s);
}

void Driver::Type(std::string_view text)
{
    // Going by whole code points sends a character outside the basic plane, such as an emoji, as
    // one key and not as two halves.
    for (const char32_t character : engine::ToQt(text).toStdU32String())
        SendKey(Qt::Key_unknown, QString::fromUcs4(&character, 1));
    Step();
}

void Driver::Back()
{
    SendKey(Qt::Key_Escape);
    Step();
}

void Driver::Resize(int width, int height)
{
    engine::Stage::Current().Resize({width, height});
    Step();
}

void Driver::Link(std::string_view action, std::string_view argument)
{
    // Throws std::bad_cast, not a Failure, if the registered messaging service is not the local
    // one.
    dynamic_cast<services::local::LocalMessaging&>(services::Get<services::Messaging>())
        .OpenPush({{"action", action}, {"arg1", argument}});
    Wait(2 * engine::Runtime::FRAME_TIME);
}

void Driver::Away(engine::Seconds duration)
{
    App().Engine().SetFocused(false);
    // Gives the game frames without focus before the calendar jumps, so that it meets the jump as
    // time spent away.
    Wait(2 * engine::Runtime::FRAME_TIME);
    App().Engine().SkipCalendar(duration);
    App().Engine().SetFocused(true);
    Wait(2 * engine::Runtime::FRAME_TIME);
}

void Driver::Expect(std::string_view target, std::optional<std::string_view> text)
{
    // Looks at the present frame only and does not wait, so a script settles first or uses
    // `until`.
    const std::vector<engine::Node> matches = Inspector::Find(target);
    if (matches.empty())
        throw Failure(fmt::format("{} does not show", target));
    // Dereferences the text, so it may run only behind the check of `text` below. One of the
    // node's texts must equal it in full.
    const auto reads = [&](const engine::Node& node) { return std::ranges::count(Inspector::Texts(node), *text) > 0; };
    if (text && std::ranges::none_of(matches, reads))
        throw Failure(
            fmt::format("{} reads \"{}\"", target, engine::Strings::Join(Inspector::Texts(matches.front()), "\", \"")));
}

void Driver::Shot(const std::filesystem::path& file)
{
    if (!engine::Stage::Current().Grab().save(engine::ToQt(file.string())))
        throw Failure(fmt::format("{} cannot be written", file.string()));
}

} // namespace drive
