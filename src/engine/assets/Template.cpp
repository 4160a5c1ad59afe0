/*
 * Finds QML files in the app's resources and makes scene nodes from them. Instantiate splits Qt's
 * creation in two and places the item under its parent in between.
 */
#include "engine/assets/Template.h"

#include "engine/core/Log.h"
#include "engine/host/Qt.h"
#include "engine/host/Stage.h"
#include "engine/scene/NodeState.h"
#include "engine/scene/Scene.h"

#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>

#include <fmt/format.h>

namespace engine {

Template Template::Find(std::string_view path)
{
    const std::string file = fmt::format(":/{}.qml", path);
    // The same file is :/a.qml to QFile and qrc:/a.qml as an address. The app's own files have no
    // source to keep in memory.
    return QFile::exists(ToQt(file)) ? Template("qrc" + file, nullptr) : Template();
}

Template Template::Named(std::string_view name)
{
    Template found = Find(fmt::format("Templates/Canvas/{}", name));
    if (!found)
        ReportDefect(fmt::format("There is no template '{}'", name));
    return found;
}

Node Template::Instantiate(const Node& parent) const
{
    if (!*this)
        return {};
    QQmlComponent& component = Stage::Current().Component(ToQt(m_url));
    // A root that is no QQuickItem ends as null here, like a file that fails to load.
    auto* item = component.isReady()
                     ? qobject_cast<QQuickItem*>(component.beginCreate(component.engine()->rootContext()))
                     : nullptr;
    if (!item) {
        ReportDefect(fmt::format("{} makes no item: {}", m_url, component.errorString().toStdString()));
        return {};
    }

    // The parent comes before the bindings are evaluated, because they refer to it.
    QQuickItem* container = NodeState::ItemOf(parent ? parent : Scene::Root());
    // The first parent owns the item's lifetime, the second places it in the visual tree.
    item->setParent(container);
    item->setParentItem(container);
    component.completeCreate();
    if (item->objectName().isEmpty())
        item->setObjectName(QFileInfo(ToQt(m_url)).baseName());

    Node node = NodeState::Of(item);
    node.State()->assets["template"] = m_source;
    return node;
}

} // namespace engine
