#pragma once

#include "engine/scene/Node.h"

/// What a player could see and touch, read from the real scene.
namespace drive::Inspector {

/// Back to front.
std::vector<engine::Node> OpenScreens();
bool IsOpen(std::string_view screen);

/// What shows of a target: `Screen/objectName`, with more names for deeper steps and `[n]` for one of those that
/// show, or a `"visible text"`. Front to back.
std::vector<engine::Node> Find(std::string_view target);
/// A point of the window at which a finger reaches the node; nothing when it is hidden, covered or disabled.
std::optional<engine::Vec2> TouchPoint(const engine::Node& node);
/// Where a node is drawn, in pixels of the window, with its own scale and its ancestors'.
struct Bounds {
    double left, top, right, bottom;
};
Bounds DrawnBounds(const engine::Node& node);
/// Scrolls the lists that hold the node until it is in their view.
void ScrollTo(const engine::Node& node);
/// The texts that show in the node, its own first.
std::vector<std::string> Texts(const engine::Node& node);

struct Control {
    engine::Node node;
    std::string target;
};

/// The controls of a screen that can be tapped now.
std::vector<Control> UsableControls(const engine::Node& screen);
/// The open screens and their usable controls, as lines of text.
std::string Describe();

} // namespace drive::Inspector
