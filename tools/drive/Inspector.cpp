/*
 * Reads the live tree of Qt Quick items to tell what shows, what it says and where a touch would
 * reach it. Find resolves a target to nodes, TouchPoint follows a touch through the tree as Qt
 * would deliver it, and UsableControls joins the two into targets that Find can resolve again.
 * Nothing is kept between calls, so an answer holds for the tree as it stands and must be asked
 * for again after a frame. Apart from ScrollTo, the queries leave the items as they are.
 */
#include "drive/Inspector.h"

#include "engine/core/Strings.h"
#include "engine/host/Qt.h"
#include "engine/host/Stage.h"
#include "engine/scene/NodeState.h"
#include "engine/scene/Widgets.h"

#include <QQuickWindow>

#include <fmt/format.h>

namespace drive {

using engine::Node;
using engine::NodeState;

namespace {

using Items = std::vector<QQuickItem*>;

// Qt paints siblings by z and, where z is equal, in the order of the children, which the stable
// sort preserves. The list is a copy, so sorting it does not touch the tree.
QList<QQuickItem*> InPaintOrder(const QQuickItem* parent)
{
    QList<QQuickItem*> children = parent->childItems();
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z))
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

/// Collects what shows and matches, back to front, without looking inside a match.
void Collect(QQuickItem* parent, const std::function<bool(QQuickItem*)>& matches, Items& found, bool nested = false)
{
    for (QQuickItem* child : InPaintOrder(parent)) {
        // An item of zero opacity is left out with all that it holds, except a screen, which may
        // still be transparent in the frame in which it appears.
        if (!child->isVisible() || (child->opacity() == 0 && !child->property("isScreen").isValid()))
            continue;
        const bool isMatch = matches(child);
        if (isMatch)
            found.push_back(child);
        // By default the search stops at a match. With `nested` it goes on inside, for example to
        // buttons within a list that itself takes touches.
        if (!isMatch || nested)
            Collect(child, matches, found, nested);
    }
}

Items Below(QQuickItem* parent, const std::function<bool(QQuickItem*)>& matches, bool nested = false)
{
    Items found;
    Collect(parent, matches, found, nested);
    return found;
}

/// What shows of that name, in template order, which a changing sorting order does not disturb.
Items Named(QQuickItem* parent, const QString& name)
{
    Items found;
    for (QQuickItem* child : parent->childItems()) {
        if (!child->isVisible())
            continue;
        // Stops at the first match on a branch, so a child of the same name inside it is not
        // counted. Indices in targets rest on this order.
        const Items some = child->objectName() == name ? Items{child} : Named(child, name);
        found.insert(found.end(), some.begin(), some.end());
    }
    return found;
}

bool IsText(const QQuickItem* item)
{
    // Asked by class name because these Qt classes are private and have no public header.
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput");
}

bool TakesTouches(const QQuickItem* item)
{
    return item->inherits("QQuickMouseArea") || item->inherits("QQuickTextInput") ||
           (item->inherits("QQuickFlickable") && item->property("interactive").toBool());
}

// Tries the children from front to back and the item itself last, so the frontmost taker wins. An
// item that clips rules out its whole subtree for points outside it, while children of other items
// may reach beyond their parent.
QQuickItem* TouchedAt(QQuickItem* item, QPointF point)
{
    const auto isInside = [&] { return item->contains(item->mapFromScene(point)); };
    if (!item->isVisible() || !item->isEnabled() || (item->clip() && !isInside()))
        return nullptr;
    const QList<QQuickItem*> children = InPaintOrder(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* touched = TouchedAt(*child, point))
            return touched;
    }
    return item->acceptedMouseButtons() && TakesTouches(item) && isInside() ? item : nullptr;
}

/// Whether a touch that `touched` takes counts as a touch of `item`.
bool Reaches(QQuickItem* touched, QQuickItem* item)
{
    // The item that takes touches usually sits inside the control that it serves, so the control's
    // properties are read from its parent.
    const QQuickItem* control = touched->parentItem();
    const bool isBackdrop = control->property("isScreen").isValid() && touched->inherits("QQuickMouseArea");
    // A control without this property passes. Only one that has it and says false refuses the
    // touch.
    if (const QVariant interactable = control->property("interactable");
        interactable.isValid() && !interactable.toBool())
        return false;
    // The mouse area directly on a screen stands for the screen alone. If it takes the touch in
    // front of a button, the button does not count as reached.
    if (isBackdrop)
        return item == control && !control->property("closing").toBool();
    // Counts the item itself, anything inside it, and an item that lies within the touched
    // control, such as the label of a button. A list is excluded from the last case, or its rows
    // would seem touched when only the list would scroll.
    return touched == item || item->isAncestorOf(touched) ||
           (!touched->inherits("QQuickFlickable") && control->isAncestorOf(item));
}

std::vector<Node> Nodes(const Items& items)
{
    std::vector<Node> nodes;
    std::ranges::transform(items, std::back_inserter(nodes), NodeState::Of);
    return nodes;
}

Items Screens()
{
    return Below(engine::Stage::Current().Canvas(),
                 [](QQuickItem* item) { return item->property("isScreen").isValid(); });
}

Items Step(const Items& parents, const std::string& step)
{
    const std::size_t bracket = step.find('[');
    Items found;
    for (QQuickItem* parent : parents) {
        const Items some = Named(parent, engine::ToQt(step.substr(0, bracket)));
        // The matches below all parents form one list, so an index counts across parents and not
        // within each.
        found.insert(found.end(), some.begin(), some.end());
    }
    if (bracket == std::string::npos)
        return found;
    // Drops both brackets: in row[12] the bracket is at 3 and the length is 7, which leaves two
    // characters, 12. An index that is no number or lies beyond the matches finds nothing.
    const auto index = engine::Strings::ToNumber<std::size_t>(step.substr(bracket + 1, step.size() - bracket - 2));
    return index && *index < found.size() ? Items{found[*index]} : Items();
}

} // namespace

std::vector<Node> Inspector::OpenScreens()
{
    return Nodes(Screens());
}

bool Inspector::IsOpen(std::string_view screen)
{
    return std::ranges::count(Screens(), engine::ToQt(screen), &QQuickItem::objectName) > 0;
}

std::vector<Node> Inspector::Find(std::string_view target)
{
    Items found{engine::Stage::Current().Canvas()};
    if (target.size() >= 2 && target.starts_with('"') && target.ends_with('"')) {
        // The whole text must be equal. Below gives back to front, so the list is then reversed to
        // offer the frontmost first.
        found = Below(found.front(), [text = target.substr(1, target.size() - 2)](QQuickItem* item) {
            return IsText(item) && engine::Text(NodeState::Of(item)).GetText() == text;
        });
        std::ranges::reverse(found);
    } else {
        // A step searches at any depth below the matches of the one before, so a path may leave
        // out levels. Once a step finds nothing, the result stays empty.
        for (const std::string& step : engine::Strings::Split(target, "/"))
            found = Step(found, step);
    }
    return Nodes(found);
}

std::optional<engine::Vec2> Inspector::TouchPoint(const Node& node)
{
    QQuickItem* item = NodeState::ItemOf(node);
    QQuickItem* content = engine::Stage::Current().Window().contentItem();
    if (!item)
        return std::nullopt;
    // Tries the centre, then points near the edges, so a partly covered control can still be
    // touched. In an unscaled item of 200 by 100 these are (100, 50), (100, 15), (100, 85), (30,
    // 50) and (170, 50).
    for (const QPointF part : {QPointF(0.5, 0.5), {0.5, 0.15}, {0.5, 0.85}, {0.15, 0.5}, {0.85, 0.5}}) {
        const QPointF point = item->mapToScene({item->width() * part.x(), item->height() * part.y()});
        if (QQuickItem* touched = content->contains(point) ? TouchedAt(content, point) : nullptr;
            touched && Reaches(touched, item))
            return engine::FromQt(point);
    }
    return std::nullopt;
}

Inspector::Bounds Inspector::DrawnBounds(const Node& node)
{
    QQuickItem* item = NodeState::ItemOf(node);
    if (!item)
        return {};
    // For a rotated item this is the upright rectangle around it.
    const QRectF drawn = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return {.left = drawn.left(), .top = drawn.top(), .right = drawn.right(), .bottom = drawn.bottom()};
}

void Inspector::ScrollTo(const Node& node)
{
    QQuickItem* item = NodeState::ItemOf(node);
    for (QQuickItem* view = item ? item->parentItem() : nullptr; view; view = view->parentItem()) {
        // Worked out anew for each view on the way up, since scrolling an inner one has moved the
        // item. Views that already contain the centre are left alone.
        const QPointF centre = item->mapToItem(view, item->boundingRect().center());
        if (!view->inherits("QQuickFlickable") || !view->property("interactive").toBool() || view->contains(centre))
            continue;
        const auto scroll = [view](const char* offset, const char* extent, qreal at, qreal size) {
            // Aims to centre the item without leaving the content. With an offset of 100, the item
            // at 700, a view of 400 and content of 900, the aim is 600, but the range ends at 500.
            // Content smaller than the view gives a range of 0.
            const qreal range = std::max(view->property(extent).toReal() - size, 0.0);
            view->setProperty(offset, std::clamp(view->property(offset).toReal() + at - size / 2, 0.0, range));
        };
        scroll("contentX", "contentWidth", centre.x(), view->width());
        scroll("contentY", "contentHeight", centre.y(), view->height());
    }
}

std::vector<std::string> Inspector::Texts(const Node& node)
{
    QQuickItem* root = NodeState::ItemOf(node);
    std::vector<std::string> texts;
    for (QQuickItem* item : !root ? Items() : IsText(root) ? Items{root} : Below(root, IsText)) {
        // Glyphs of the icon font are pictures, not words to compare or print.
        if (item->property("font").value<QFont>().family() != "FontAwesome")
            texts.push_back(engine::Text(NodeState::Of(item)).GetText());
    }
    return texts;
}

std::vector<Inspector::Control> Inspector::UsableControls(const Node& screen)
{
    QQuickItem* root = NodeState::ItemOf(screen);
    std::vector<Control> controls;
    for (QQuickItem* item : Below(root, TakesTouches, true)) {
        // An unnamed item that takes touches stands for its parent. If that is the screen, it is
        // the backdrop and is left out.
        QQuickItem* control = item->objectName().isEmpty() ? item->parentItem() : item;
        if (control == root || !TouchPoint(NodeState::Of(item)))
            continue;
        // Climbs to the nearest named item, so there must be one above, at the latest the screen.
        while (control->objectName().isEmpty())
            control = control->parentItem();
        // Uses the same search as Find, so that the index means the same there. A name that occurs
        // once gets none, and three of one name end in [0], [1] and [2].
        const Items namesakes = Named(root, control->objectName());
        const auto index = std::ranges::find(namesakes, control) - namesakes.begin();
        controls.push_back(
            {NodeState::Of(item), fmt::format("{}/{}{}", screen.Name(), control->objectName().toStdString(),
                                              namesakes.size() > 1 ? fmt::format("[{}]", index) : "")});
    }
    return controls;
}

std::string Inspector::Describe()
{
    std::string lines;
    for (const Node& screen : OpenScreens()) {
        lines += screen.Name() + (screen.GetBool("closing") ? " (closing)\n" : "\n");
        // The node is the item that takes the touch, often without text of its own, so the texts
        // are read from its parent and cut to 80 characters.
        for (const auto& [node, target] : UsableControls(screen))
            lines += fmt::format("    {}  {}\n", target,
                                 engine::Strings::Left(engine::Strings::Join(Texts(node.Parent()), " | "), 80));
    }
    return lines;
}

} // namespace drive
