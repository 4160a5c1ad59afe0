#include "engine/host/Runtime.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/Frame.h"
#include "engine/host/Qt.h"
#include "engine/host/Stage.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

#include <QElapsedTimer>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QThreadPool>
#include <QTimer>

#include <malloc.h>

#include <random>

/// Made by the build: it hands Qt the compiled templates.
int qInitResources_compiled_templates();

namespace engine {

namespace {

/// After a hitch the game goes on from where it was, instead of skipping ahead.
constexpr Seconds LONGEST_FRAME{1.0 / 3};
constexpr QSize SMALLEST_WINDOW(640, 360);

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool isFromTemplate = message.contains(".qml") || QLatin1String(context.category) == QLatin1String("qml");
    if (isFromTemplate || type == QtFatalMsg)
        ReportDefect(message.toStdString());
    else if (type != QtDebugMsg && !message.startsWith("QStandardPaths"))
        Log::Warning(message.toStdString());
}

/// The heaps that glibc gives all threads to share, and the most threads that work in the background. A thread that
/// decodes a picture holds it whole beside its reduced copy: with a thread to each core, a machine's entry held a dozen
/// such pairs at once, and more threads than heaps opened no screen sooner.
constexpr int HEAPS = 4;

/// Left to itself, glibc soon puts pictures on the heap, where the gaps that they leave stay in memory. It would also
/// give each of the many threads that decode pictures a heap of its own, each keeping free room of its own. Giving the
/// free pages back by hand (`Scene::GiveBackFreeMemory`) does not reach the free room at the end of the threads' heaps:
/// only a low threshold keeps that from growing with play.
void ReturnLargeBlocksToTheSystem()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    mallopt(M_TRIM_THRESHOLD, 256 << 10);
    mallopt(M_ARENA_MAX, HEAPS);
#endif
}

/// Whether OpenGL here is drawn by the processor, as it is on a display without a graphics card.
bool HasOnlySoftwareOpenGl()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return true;
    const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const QString name = QString::fromLatin1(renderer ? renderer : "").toLower();
    context.doneCurrent();
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast", "software", "swiftshader"},
                               [&name](const char* kind) { return name.contains(QLatin1String(kind)); });
}

/// A window paints with OpenGL unless the player chose otherwise. OpenGL drawn by the processor paints the whole
/// window in every frame, several processors at it, while the software renderer repaints only what changed: the idle
/// lobby took over five processors with the first and half of one with the second.
void ChooseWindowRenderer()
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        return;
    if (HasOnlySoftwareOpenGl())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

std::unique_ptr<QGuiApplication> StartQt(bool headless)
{
    if (headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    } else if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                   qEnvironmentVariableIsEmpty)) {
        throw std::runtime_error("there is no display; stellon-drive plays the game without one");
    }
    qputenv("QSG_RENDER_LOOP", "basic");
    // The templates that ship with the app are compiled into it, and Qt uses those only while its disk cache is on.
    // The cache on disk still points nowhere: it knows a template by its address and time stamp, and a copy kept
    // there could outlive the bundle that held the template.
    qputenv("QML_DISK_CACHE_PATH", "/dev/null/qmlcache");
    qInitResources_compiled_templates();
    qInstallMessageHandler(OnQtMessage);

    static std::array<char, 14> name{"stellon-slots"};
    static std::array<char*, 2> arguments{name.data(), nullptr};
    static int count = 1;
    auto application = std::make_unique<QGuiApplication>(count, arguments.data());
    if (!headless)
        ChooseWindowRenderer();
    return application;
}

} // namespace

struct Runtime::Parts {
    /// Work in the background may still need the application.
    ~Parts() { QThreadPool::globalInstance()->waitForDone(); }

    std::unique_ptr<QGuiApplication> application;
    std::unique_ptr<Stage> stage;
    bool focused = true;
    /// With a window, the first picture is on the screen before the first frame; without one, the first frame is the
    /// one that a window would show first.
    bool pictured = false;
    std::vector<Action> afterFirstPicture;
};

Runtime::Runtime(const Options& options) : m_parts(std::make_unique<Parts>())
{
    ReturnLargeBlocksToTheSystem();
    m_parts->application = StartQt(options.headless);
    QThreadPool::globalInstance()->setMaxThreadCount(HEAPS);
    for (const std::string& face : options.colourEmojiFaces)
        QFont::insertSubstitution(ToQt(face), "Noto Color Emoji");
    // The system's fonts are listed while the template engine starts.
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
    frame::UseDataFolder(options.dataFolder);
    frame::MountAssets(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "assets");
    frame::CheckBaseBundlesAhead();
    frame::LoadPreferences();
    // Read while the log is on, so that a damaged one is told.
    Device::UniqueId();
    Random::Seed(options.seed.value_or(std::random_device()()));
    if (options.headless)
        frame::UseVirtualCalendar(options.calendar.value_or(Time::UtcNow()));
    frame::OpenWeb(options.headless);

    m_parts->stage = std::make_unique<Stage>(QSize(options.width, options.height), options.headless);
    m_parts->stage->Window().setTitle(ToQt(options.title));
}

Runtime::~Runtime()
{
    frame::NotifyQuit();
    frame::UnloadScenes();
    Preferences::Save();
    frame::CloseWeb();
    frame::CloseAudio();
}

void Runtime::Run()
{
    QQuickWindow& window = m_parts->stage->Window();
    window.setMinimumSize(SMALLEST_WINDOW);

    QTimer ticker;
    QElapsedTimer sinceLastFrame;
    bool stepping = false;
    // Nothing may be thrown through the event loop.
    std::exception_ptr failure;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // A blocking request runs the event loop from inside a frame.
        if (std::exchange(stepping, true))
            return;
        const std::chrono::nanoseconds elapsed(sinceLastFrame.nsecsElapsed());
        sinceLastFrame.start();
        try {
            Step(std::min<Seconds>(elapsed, LONGEST_FRAME));
        } catch (...) {
            failure = std::current_exception();
            ticker.stop();
            QCoreApplication::quit();
            return;
        }
        stepping = false;
        if (HasQuit())
            QCoreApplication::quit();
    });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &ticker,
                     [this](Qt::ApplicationState state) { SetFocused(state == Qt::ApplicationActive); });

    // The first scene is on screen before anything slow begins.
    frame::LoadRequestedScene();
    const auto startFrames = [&] {
        m_parts->pictured = true;
        window.setIcon(QIcon(":/Sprites/app_icon.png"));
        frame::OpenAudio();
        sinceLastFrame.start();
        ticker.start(std::chrono::floor<std::chrono::milliseconds>(FRAME_TIME));
    };
    QObject::connect(&window, &QQuickWindow::frameSwapped, &ticker, startFrames,
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    window.show();
    QGuiApplication::exec();
    if (failure)
        std::rethrow_exception(failure);
}

void Runtime::Step(Seconds elapsed)
{
    if (m_parts->pictured) {
        for (const Action& action : std::exchange(m_parts->afterFirstPicture, {}))
            action();
    }
    frame::AdvanceClock(elapsed);
    frame::BeginInput();
    frame::DeliverWebReplies();
    frame::UpdateBehaviours();
    frame::ResumeRoutines();
    frame::LateUpdateBehaviours();
    frame::DestroyDoomedNodes();
    frame::LoadRequestedScene();
    Preferences::Save();
    frame::KeepDeviceId();
    m_parts->stage->Animate();
    m_parts->pictured = true;
}

void Runtime::AfterFirstPicture(Action action)
{
    m_parts->afterFirstPicture.push_back(std::move(action));
}

bool Runtime::HasQuit() const
{
    return frame::IsQuitRequested();
}

void Runtime::SetFocused(bool focused)
{
    if (std::exchange(m_parts->focused, focused) == focused)
        return;
    frame::SetAudioFocus(focused);
    frame::NotifyFocus(focused);
}

void Runtime::SkipCalendar(Seconds duration)
{
    frame::UseVirtualCalendar(Time::UtcNow() + std::chrono::round<std::chrono::milliseconds>(duration));
}

} // namespace engine
