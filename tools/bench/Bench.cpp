/*
 * The shared tools of the measurements: timing an action, picking a percentile, reading memory
 * figures and running child processes. A child reports through Print, and RunSibling in the parent
 * collects those lines and times the first of them.
 */
#include "bench/Bench.h"

#include "engine/core/Strings.h"
#include "engine/host/Qt.h"
#include "engine/host/Stage.h"
#include "engine/platform/Files.h"

#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <fmt/format.h>

namespace bench {

void Print(std::string_view name, double value)
{
    fmt::print("{} {:.3f}\n", name, value);
    // Output to a pipe is buffered. Without the flush the parent would see a line late, perhaps
    // only at the child's exit, and its untilReady would be too long.
    std::fflush(stdout);
}

Seconds Time(const engine::Action& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::steady_clock::now() - start;
}

// Takes a copy, so sorting leaves the caller's order alone. The index is rounded down: a part of
// 0.5 picks index 4 of 9 samples and index 29 of 60. There must be at least one sample.
Seconds Percentile(std::vector<Seconds> samples, double part)
{
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(part * static_cast<double>(samples.size() - 1)));
}

Seconds FullRepaint(drive::Driver& driver)
{
    engine::Stage& stage = engine::Stage::Current();
    QQmlComponent component(stage.Component("qrc:/qml/Kit/Overlay.qml").engine());
    component.setData(R"(import QtQuick
        import Kit
        Item { anchors.fill: parent; z: 1000; Backdrop {} Rectangle { anchors.fill: parent; color: Colors.scrim } })",
                      {});
    const std::unique_ptr<QQuickItem> floor(qobject_cast<QQuickItem*>(component.create()));
    floor->setParentItem(stage.Canvas());
    driver.Step();

    std::vector<Seconds> frames;
    for (int frame = 0; frame < 60; ++frame) {
        // A changed opacity of the rectangle, the last child, gives every frame something to
        // repaint. An unchanged scene might need no painting.
        floor->childItems().last()->setOpacity(frame % 2 ? 0.6 : 0.7);
        frames.push_back(Time([&] { stage.Render(); }));
    }
    return Percentile(frames, 0.5);
}

double Memory(std::string_view field)
{
    const std::string status = engine::Files::Read("/proc/self/status").value_or("");
    // What follows the field's name is blanks, the number and the unit. The conversion skips the
    // blanks and stops at the unit, so "VmHWM: 51200 kB" gives 51200.
    return std::stod(engine::Strings::Split(status, fmt::format("{}:", field)).at(1));
}

Run RunSibling(const std::string& program, const std::vector<std::string>& arguments)
{
    QStringList words;
    for (const std::string& argument : arguments)
        words << engine::ToQt(argument);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const Seconds untilReady = Time([&] {
        // The link leads to the running program itself, so its neighbour is found whatever the
        // working directory is.
        child.start((std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).c_str(), words);
        child.waitForReadyRead(-1);
    });
    child.waitForFinished(-1);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw std::runtime_error(fmt::format("{} {} failed", program, engine::Strings::Join(arguments, " ")));
    // Waiting for the first output did not consume it, so this holds everything from the first
    // line on.
    return {untilReady, child.readAll().toStdString()};
}

} // namespace bench
