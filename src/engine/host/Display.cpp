/*
 * Follows the window's size and screen and keeps the picture's scale in physical pixels. Each
 * change ends in Measure, which signals only a scale that differs, so that bindings are not run
 * for nothing.
 */
#include "engine/host/Display.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>

namespace engine {

namespace {

constexpr qreal PICTURE_WIDTH = 2048;
constexpr qreal PICTURE_HEIGHT = 1536;

} // namespace

Display::Display(QQuickWindow& window)
    : m_window(&window), m_software(window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
{
    connect(&window, &QWindow::widthChanged, this, &Display::Measure);
    connect(&window, &QWindow::heightChanged, this, &Display::Measure);
    connect(&window, &QWindow::screenChanged, this, &Display::FollowScreen);
    FollowScreen(window.screen());
}

void Display::FollowScreen(QScreen* screen)
{
    // The old screen must no longer call Measure for a window that has left it.
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    if (screen) {
        connect(screen, &QScreen::physicalDotsPerInchChanged, this, &Display::Measure);
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &Display::Measure);
    }
    Measure();
}

void Display::Measure()
{
    const qreal ratio = m_screen ? m_screen->devicePixelRatio() : 1;
    // The tighter side decides: 1024 by 1200 at ratio 2 gives min(0.5, 0.78) * 2 = 1.
    const qreal pixels =
        m_window ? std::min(m_window->width() / PICTURE_WIDTH, m_window->height() / PICTURE_HEIGHT) * ratio : 0;
    if (pixels != m_pixels) {
        m_pixels = pixels;
        emit pixelsChanged();
    }
}

} // namespace engine
