// The floor of the start-up and memory figures: an empty Qt Quick window. At its first frame it prints its peak memory.

#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char** argv)
{
    QLoggingCategory::setFilterRules("default.warning=false");
    const QGuiApplication application(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick; Rectangle { width: 1280; height: 720; color: 'black' }", {});
    QQuickWindow view;
    view.resize(1280, 720);
    const std::unique_ptr<QQuickItem> content(qobject_cast<QQuickItem*>(component.create()));
    content->setParentItem(view.contentItem());
    QObject::connect(&view, &QQuickWindow::frameSwapped, [] {
        QFile status("/proc/self/status");
        status.open(QFile::ReadOnly);
        const QByteArray text = status.readAll();
        std::printf("%ld\n", std::strtol(text.constData() + text.indexOf("VmHWM:") + 6, nullptr, 10));
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    view.show();
    return QGuiApplication::exec();
}
