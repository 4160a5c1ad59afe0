#pragma once

#include <QImage>
#include <QSize>

#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickRenderControl;
class QQuickWindow;

namespace engine {

/// The window, the canvas in reference units that fills it, and the template engine. For the engine and the tools.
class Stage {
public:
    Stage(QSize size, bool headless);
    ~Stage();

    static Stage& Current();

    QQuickWindow& Window() const { return *m_window; }
    QQuickItem* Canvas() const { return m_canvas; }
    bool IsHeadless() const { return m_renderControl != nullptr; }
    /// The compiled template at that address.
    QQmlComponent& Component(const QString& url);

    void Resize(QSize size);
    /// Moves the template animations to the engine's real time and settles the layout.
    void Animate();
    /// Without a window: paints what has changed since the last call.
    const QImage& Render();
    /// Without a window: paints everything again from nothing, as a new window would, which is what the frames painted
    /// in parts should add up to.
    const QImage& RenderWhole();
    QImage Grab();
    /// Frees what the templates' scripts no longer reach.
    void CollectGarbage();

private:
    class Animations;
    class Precompiler;

    void FitCanvas();

    std::unique_ptr<Animations> m_animations;
    std::unique_ptr<QQmlEngine> m_qml;
    std::unique_ptr<Precompiler> m_precompiler;
    std::unique_ptr<QQuickRenderControl> m_renderControl;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_canvas = nullptr;
    QImage m_picture;
};

} // namespace engine
