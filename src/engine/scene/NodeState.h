#pragma once

#include "engine/scene/Behaviour.h"

#include <QQuickItem>

#include <map>

namespace engine {

/// What the engine keeps beside an item once a handle refers to it. Private to the engine.
struct NodeState {
    static Node Of(QQuickItem* item);
    /// Null for an item that no handle has asked for.
    static NodeState* Find(const QQuickItem* item);
    static QQuickItem* ItemOf(const Node& node) { return node.State() ? node.State()->item : nullptr; }

    /// Runs the life-cycle hooks that a change of the item's visibility calls for.
    void NoteActivity();
    void BeginDestruction();
    static void FinishDestruction(const std::vector<Node>& roots);

    QQuickItem* item = nullptr;
    bool activeSelf = true;
    bool destroying = false;
    /// Whether the pictures in it have been let go of, until they are given back.
    bool picturesReleased = false;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    /// The bundles and pictures that it shows, by the property that refers to them.
    std::map<std::string, std::shared_ptr<const void>> assets;
};

/// Visits an item and everything in it, parents first.
void ForEachItem(QQuickItem* root, const std::function<void(QQuickItem*)>& visit);

} // namespace engine
