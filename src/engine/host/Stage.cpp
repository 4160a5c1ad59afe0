#include "engine/host/Stage.h"

#include "engine/assets/FlatGroup.h"
#include "engine/assets/PixelPicture.h"
#include "engine/assets/RepaintArea.h"
#include "engine/assets/SpriteProvider.h"
#include "engine/core/Time.h"
#include "engine/host/Display.h"
#include "engine/host/Frame.h"

#include <QAnimationDriver>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>
#include <QVariantAnimation>

namespace engine {

namespace {

constexpr QSizeF REFERENCE_SIZE(2048, 1536);

Stage* g_stage = nullptr;

/// Picks out the input that belongs to the device and not to a control.
class DeviceInput final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool isBack = key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back;
            if (isBack && !key->isAutoRepeat())
                frame::PressBackKey();
            return isBack;
        }
        if (const auto* touch = dynamic_cast<QTouchEvent*>(event)) {
            const auto isDown = [](const QEventPoint& point) { return point.state() != QEventPoint::Released; };
            frame::SetTouchCount(static_cast<int>(std::ranges::count_if(touch->points(), isDown)));
        }
        return false;
    }
};

} // namespace

/// Puts the template animations on the engine's clock.
class Stage::Animations final : public QAnimationDriver {
public:
    Animations()
    {
        install();
        // With no animation running, Qt would time a template's pauses on the system clock.
        m_heartbeat.setStartValue(0);
        m_heartbeat.setEndValue(1);
        m_heartbeat.setLoopCount(-1);
        m_heartbeat.start();
    }

    qint64 elapsed() const override { return std::chrono::round<std::chrono::milliseconds>(Time::RealNow()).count(); }

private:
    QVariantAnimation m_heartbeat;
};

/// Compiles the app's templates on the template engine's own thread before they are asked for, the largest first.
class Stage::Precompiler {
public:
    explicit Precompiler(QQmlEngine& qml) : m_qml(qml) {}

    /// One at a time, because a template that is needed now waits behind whatever was asked for earlier.
    void Advance()
    {
        if (!m_current)
            m_waiting = QDir(":/Templates/Canvas").entryInfoList(QDir::Files, QDir::Size);
        if (!m_waiting.isEmpty() && !(m_current && m_current->isLoading())) {
            const QUrl url("qrc" + m_waiting.takeFirst().filePath());
            m_current = new QQmlComponent(&m_qml, url, QQmlComponent::Asynchronous, &m_qml);
        }
    }

private:
    QQmlEngine& m_qml;
    QFileInfoList m_waiting;
    QQmlComponent* m_current = nullptr;
};

Stage::Stage(QSize size, bool headless)
    : m_animations(std::make_unique<Animations>()), m_qml(std::make_unique<QQmlEngine>()),
      m_precompiler(std::make_unique<Precompiler>(*m_qml)),
      m_renderControl(headless ? std::make_unique<QQuickRenderControl>() : nullptr),
      m_window(headless ? std::make_unique<QQuickWindow>(m_renderControl.get()) : std::make_unique<QQuickWindow>()),
      m_canvas(new QQuickItem(m_window->contentItem()))
{
    g_stage = this;
    m_qml->addImportPath("qrc:/qml");
    static const int pixelPicture = qmlRegisterType<PixelPicture>("Engine", 1, 0, "PixelPicture");
    static const int repaintArea = qmlRegisterType<RepaintArea>("Engine", 1, 0, "RepaintArea");
    [[maybe_unused]] static const int flatGroup = qmlRegisterType<FlatGroup>("Engine", 1, 0, "FlatGroup");
    // Each template engine has its own, of the stage that it belongs to.
    [[maybe_unused]] static const int display = qmlRegisterSingletonType<Display>(
        "Engine", 1, 0, "Display", [](QQmlEngine*, QJSEngine*) { return new Display(Stage::Current().Window()); });
    Q_UNUSED(pixelPicture)
    Q_UNUSED(repaintArea)
    auto* sprites = new SpriteProvider;
    m_qml->addImageProvider(SpriteProvider::NAME, sprites);
    m_qml->addUrlInterceptor(sprites);
    m_window->setColor(QColor(0x10, 0x06, 0x28));
    m_window->installEventFilter(new DeviceInput(m_window.get()));
    m_canvas->setTransformOrigin(QQuickItem::TopLeft);
    QObject::connect(m_window.get(), &QWindow::widthChanged, m_canvas, [this] { FitCanvas(); });
    QObject::connect(m_window.get(), &QWindow::heightChanged, m_canvas, [this] { FitCanvas(); });
    Resize(size);
    if (headless) {
        QFocusEvent focus(QEvent::FocusIn);
        QCoreApplication::sendEvent(m_window.get(), &focus);
    }
}

Stage::~Stage()
{
    m_renderControl.reset();
    m_window.reset();
    g_stage = nullptr;
}

Stage& Stage::Current()
{
    return *g_stage;
}

QQmlComponent& Stage::Component(const QString& url)
{
    auto* component = m_qml->findChild<QQmlComponent*>(url, Qt::FindDirectChildrenOnly);
    if (!component) {
        component = new QQmlComponent(m_qml.get(), QUrl(url), m_qml.get());
        component->setObjectName(url);
    }
    return *component;
}

void Stage::Resize(QSize size)
{
    m_window->resize(size);
    m_window->contentItem()->setSize(size);
    FitCanvas();
}

void Stage::FitCanvas()
{
    const QSizeF pixels = m_window->size().expandedTo({1, 1});
    const qreal scale = std::min(pixels.width() / REFERENCE_SIZE.width(), pixels.height() / REFERENCE_SIZE.height());
    m_canvas->setScale(scale);
    m_canvas->setSize(pixels / scale);
}

void Stage::Animate()
{
    // An animation started in this frame registers itself through two posted events in turn.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    m_animations->advance();
    m_precompiler->Advance();
    if (m_renderControl) {
        m_renderControl->polishItems();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Qt lets go of the nodes and textures of destroyed items only when it next synchronises the scene. A window
        // does so every frame; without one, a closed screen's pictures would stay until the next picture is taken.
        if (!m_picture.isNull())
            m_renderControl->sync();
    }
}

void Stage::CollectGarbage()
{
    m_qml->collectGarbage();
}

const QImage& Stage::Render()
{
    if (m_picture.size() != m_window->size()) {
        m_picture = QImage(m_window->size(), QImage::Format_RGB32);
        m_window->setRenderTarget(QQuickRenderTarget::fromPaintDevice(&m_picture));
    }
    m_renderControl->polishItems();
    m_renderControl->sync();
    m_renderControl->render();
    return m_picture;
}

const QImage& Stage::RenderWhole()
{
    // The renderer paints only what changed even into a new picture of the same size; a new scene graph it paints
    // whole.
    m_renderControl->invalidate();
    m_renderControl->initialize();
    return Render();
}

QImage Stage::Grab()
{
    return m_renderControl ? Render().copy() : m_window->grabWindow();
}

} // namespace engine
