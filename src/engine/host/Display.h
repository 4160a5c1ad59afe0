#pragma once

#include <QObject>
#include <QPointer>

class QQuickWindow;
class QScreen;

namespace engine {

/// What the templates ask of the window that shows them, as the `Display` of the engine's module. Read through an
/// item's `Window`, `Screen` or `GraphicsInfo`, the same gave each item that read it three objects of its own, each
/// connected to the window: those of the pictures of a lobby and a machine came to several megabytes. Private to the
/// engine.
class Display : public QObject {
    Q_OBJECT
    /// Of the screen, for each unit of a picture drawn for 2048 by 1536.
    Q_PROPERTY(qreal pixels READ Pixels NOTIFY pixelsChanged)
    /// Whether the window paints with the software renderer.
    Q_PROPERTY(bool software READ Software CONSTANT)

public:
    explicit Display(QQuickWindow& window);

    qreal Pixels() const { return m_pixels; }
    bool Software() const { return m_software; }

signals:
    void pixelsChanged();

private:
    void FollowScreen(QScreen* screen);
    void Measure();

    QPointer<QQuickWindow> m_window;
    QPointer<QScreen> m_screen;
    qreal m_pixels = 0;
    bool m_software = false;
};

} // namespace engine
