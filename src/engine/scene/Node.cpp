/*
 * Carries out what a node handle promises on the Qt item behind it. Methods fetch that item
 * through `Item`, which is null for an empty handle, and test for this before they touch Qt.
 * Properties pass through `ReadProperty` and `WriteProperty`, which report a name that the item
 * lacks, while lookups turn the items they find back into handles through `NodeState::Of`. Signals
 * reach their handlers through a `Relay` that the item owns. World positions are built on the same
 * position methods, with y turned over.
 */
#include "engine/scene/Node.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/host/Qt.h"
#include "engine/host/Stage.h"
#include "engine/scene/NodeState.h"
#include "engine/scene/Scene.h"

#include <QBuffer>
#include <QMatrix4x4>
#include <QQmlProperty>
#include <QQuickWindow>

#include <fmt/format.h>

#include <deque>
#include <numbers>

namespace engine {

namespace {

/// Turns a template's signal into a call.
class Relay final : public QObject {
    Q_OBJECT

public:
    // As a child of the item that sends the signal, the relay is deleted with it, and the handler
    // along with the relay.
    Relay(QObject* parent, std::function<void(std::string)> handler) : QObject(parent), m_handler(std::move(handler)) {}

public Q_SLOTS:
    // The default argument makes moc register two slots, `Forward()` and `Forward(QString)`, which
    // `Connect` looks up by signature. A signal without a text arrives as an empty one.
    void Forward(const QString& text = {}) { m_handler(text.toStdString()); }

private:
    std::function<void(std::string)> m_handler;
};

/// Scales each axis of an item about its centre.
class Stretch final : public QQuickTransform {
    Q_OBJECT

public:
    // Being the parent as well, the item deletes this transform with itself, and
    // `Node::SetStretch` can find it again among the item's children.
    explicit Stretch(QQuickItem* item) : QQuickTransform(item), m_item(item) { appendToItem(item); }

    void SetFactors(Vec2 factors)
    {
        m_factors = factors;
        update();
    }

    // Each matrix call applies before the ones above it, so a point is first moved by minus the
    // centre, then scaled, then moved back. In an item 100 wide with factor 0.5, x = 0 becomes
    // -50, -25 and finally 25.
    void applyTo(QMatrix4x4* matrix) const override
    {
        const QVector3D centre(m_item->boundingRect().center());
        matrix->translate(centre);
        matrix->scale(static_cast<float>(m_factors.x), static_cast<float>(m_factors.y));
        matrix->translate(-centre);
    }

private:
    QQuickItem* m_item;
    Vec2 m_factors{1, 1};
};

QQuickItem* Item(const Node& node)
{
    return NodeState::ItemOf(node);
}

// An item without a state was never asked for by a handle, so it counts as not being destroyed.
// `Find` is used because a mere check needs no new state.
bool IsDestroying(const QQuickItem* item)
{
    const NodeState* state = NodeState::Find(item);
    return state && state->destroying;
}

// Silent on an empty node, so a chain such as `Child("a").Child("b")` reports only the missing "a"
// and not everything after it.
void ReportMissing(const Node& node, std::string_view kind, std::string_view name)
{
    if (node)
        ReportDefect(fmt::format("'{}' has no {} '{}'", node.Name(), kind, name));
}

// The invalid variant returned for a missing property converts to false, 0 or an empty text, which
// is what the getters then give.
QVariant ReadProperty(const Node& node, const char* property)
{
    if (!node.HasProperty(property)) {
        ReportMissing(node, "property", property);
        return {};
    }
    return Item(node)->property(property);
}

void WriteProperty(const Node& node, const char* property, const QVariant& value)
{
    // Unlike a plain property write, this replaces the template's binding instead of fighting it.
    if (node && !QQmlProperty::write(Item(node), QLatin1String(property), value))
        ReportMissing(node, "writable property", property);
}

/// Where an image that has let go of its picture keeps the address of it.
constexpr const char* RELEASED_SOURCE = "_releasedSource";

// Searches the tree of QObject children, since animations are not visual items. The class is
// checked by name because its header is not part of Qt's public interface.
QObject* FindAnimation(const Node& node, std::string_view name)
{
    if (node) {
        for (QObject* match : Item(node)->findChildren<QObject*>(ToQt(name))) {
            if (match->inherits("QQuickAbstractAnimation"))
                return match;
        }
    }
    ReportMissing(node, "animation", name);
    return nullptr;
}

// `signal` is a full signature such as "clicked()" and has to match exactly: one declared with
// other parameters is reported as missing.
void Connect(const Node& node, const std::string& signal, const char* slot, std::function<void(std::string)> handler)
{
    const int index = node ? Item(node)->metaObject()->indexOfSignal(signal.c_str()) : -1;
    if (index < 0)
        return ReportMissing(node, "signal", signal);
    auto* relay = new Relay(Item(node), std::move(handler));
    QObject::connect(Item(node), Item(node)->metaObject()->method(index), relay,
                     relay->metaObject()->method(relay->metaObject()->indexOfSlot(slot)));
}

// Drops from reference units to world units and turns y over: {250, 100} becomes {2.5, -1}.
// `ReferenceOffset` is the inverse, and the two must change together.
Vec2 WorldOffset(Vec2 referenceUnits)
{
    return Vec2{referenceUnits.x, -referenceUnits.y} * (1 / WorldNode::REFERENCE_UNITS_PER_UNIT);
}

Vec2 ReferenceOffset(Vec2 worldUnits)
{
    return Vec2{worldUnits.x, -worldUnits.y} * WorldNode::REFERENCE_UNITS_PER_UNIT;
}

} // namespace

Node Node::Create(std::string_view name, const Node& parent)
{
    QQuickItem* container = Item(parent ? parent : Scene::Root());
    auto* item = new QQuickItem(container);
    item->setObjectName(ToQt(name));
    // Change signals only tell of later resizing, so this also runs once by hand. With `item` as
    // their context, the connections end when it is deleted.
    const auto fill = [item] {
        if (item->parentItem())
            item->setSize(item->parentItem()->size());
    };
    fill();
    QObject::connect(container, &QQuickItem::widthChanged, item, fill);
    QObject::connect(container, &QQuickItem::heightChanged, item, fill);
    return NodeState::Of(item);
}

Node::operator bool() const
{
    return Item(*this) != nullptr;
}

std::string Node::Name() const
{
    return *this ? Item(*this)->objectName().toStdString() : std::string();
}

void Node::SetName(std::string_view name) const
{
    if (*this)
        Item(*this)->setObjectName(ToQt(name));
}

Node Node::Child(std::string_view name) const
{
    Node child = FindChild(name);
    if (!child)
        ReportMissing(*this, "child", name);
    return child;
}

// Goes level by level, so a shallow match wins over a deeper one that comes earlier in the
// template. A path is split at its first slash: "a/b/c" finds the nearest "a", then "b/c" below
// it, and does not try another "a" if that fails.
Node Node::FindChild(std::string_view name) const
{
    if (const auto slash = name.find('/'); slash != name.npos)
        return FindChild(name.substr(0, slash)).FindChild(name.substr(slash + 1));
    if (!*this)
        return {};

    const QString wanted = ToQt(name);
    for (std::deque queue{Item(*this)}; !queue.empty(); queue.pop_front()) {
        for (QQuickItem* child : queue.front()->childItems()) {
            // Skipping it here also keeps it out of the queue, so nothing inside it is found
            // either. A replacement of the same name can thus be looked up in the same frame.
            if (IsDestroying(child))
                continue;
            if (child->objectName() == wanted)
                return NodeState::Of(child);
            queue.push_back(child);
        }
    }
    return {};
}

// Unlike `FindChild`, this takes a slash as part of the name, and it tests the destroying flag of
// the match alone, not of the items above it.
std::vector<Node> Node::AllNamed(std::string_view name) const
{
    std::vector<Node> matches;
    ForEachItem(Item(*this), [&, wanted = ToQt(name)](QQuickItem* item) {
        if (item != Item(*this) && item->objectName() == wanted && !IsDestroying(item))
            matches.push_back(NodeState::Of(item));
    });
    if (matches.empty())
        ReportMissing(*this, "child", name);
    return matches;
}

std::vector<Node> Node::DirectChildren() const
{
    std::vector<Node> children;
    for (QQuickItem* child : *this ? Item(*this)->childItems() : QList<QQuickItem*>()) {
        if (!IsDestroying(child))
            children.push_back(NodeState::Of(child));
    }
    return children;
}

Node Node::Parent() const
{
    return NodeState::Of(*this ? Item(*this)->parentItem() : nullptr);
}

// Qt keeps two parents: the QObject one deletes the item, the visual one places and draws it. If
// only the second changed, the item would still die with its old parent. An empty `parent` leaves
// everything as it is.
void Node::SetParent(const Node& parent) const
{
    if (*this && parent) {
        Item(*this)->setParent(Item(parent));
        Item(*this)->setParentItem(Item(parent));
    }
}

// The last child is drawn on top among siblings of equal z; one with a higher `SortingOrder` stays
// in front regardless. The comparison avoids stacking an item relative to itself.
void Node::MoveToFront() const
{
    if (const Node parent = Parent(); parent && Item(parent)->childItems().last() != Item(*this))
        Item(*this)->stackAfter(Item(parent)->childItems().last());
}

void Node::MoveToBack() const
{
    if (const Node parent = Parent(); parent && Item(parent)->childItems().first() != Item(*this))
        Item(*this)->stackBefore(Item(parent)->childItems().first());
}

void Node::Destroy() const
{
    if (*this)
        m_state->BeginDestruction();
}

// `DirectChildren` returns a list of its own that leaves out children already being destroyed, so
// none of them begins its destruction twice.
void Node::DestroyChildren() const
{
    for (const Node& child : DirectChildren())
        child.Destroy();
}

void Node::KeepAcrossScenes() const
{
    SetParent(Scene::PersistentRoot());
}

bool Node::IsActive() const
{
    return *this && Item(*this)->isVisible();
}

bool Node::IsActiveSelf() const
{
    // Qt only tells the combined visibility, so inside a hidden parent the last known switch stands in.
    return Parent().IsActive() ? IsActive() : *this && m_state->activeSelf;
}

// A node being destroyed can still be switched off but not on again, so it stays hidden until it
// is gone. The switch is noted before the write, so that whatever reacts to the visibility change
// already reads the new value.
void Node::SetActive(bool active) const
{
    if (*this && !(active && m_state->destroying)) {
        m_state->activeSelf = active;
        Set("visible", active);
    }
}

bool Node::TakesInput() const
{
    return GetBool("enabled");
}

void Node::SetTakesInput(bool takesInput) const
{
    Set("enabled", takesInput);
}

Vec2 Node::Position() const
{
    return *this ? FromQt(Item(*this)->position()) : Vec2();
}

void Node::SetPosition(Vec2 position) const
{
    if (*this)
        Item(*this)->setPosition(ToQt(position));
}

Vec2 Node::ScreenPosition() const
{
    return *this ? FromQt(Item(*this)->mapToItem(Stage::Current().Canvas(), ToQt(Size() * 0.5))) : Vec2();
}

// The point is mapped into the parent, where positions are measured, then moved from centre to top
// left corner. If it maps to (300, 200) and the size is 100 x 40, the position becomes (250, 180).
// Without a parent nothing happens.
void Node::SetScreenPosition(Vec2 position) const
{
    if (const Node parent = Parent())
        SetPosition(FromQt(Item(parent)->mapFromItem(Stage::Current().Canvas(), ToQt(position))) - Size() * 0.5);
}

Vec2 Node::Size() const
{
    return *this ? Vec2{Item(*this)->width(), Item(*this)->height()} : Vec2();
}

// One transform per item is reused, because a second would multiply with the first. Only direct
// children are searched, or the stretch of an item further down could be taken for this one's.
void Node::SetStretch(Vec2 factors) const
{
    if (!*this)
        return;
    auto* stretch = Item(*this)->findChild<Stretch*>({}, Qt::FindDirectChildrenOnly);
    (stretch ? stretch : new Stretch(Item(*this)))->SetFactors(factors);
}

// The width follows the cosine: 0 degrees gives 1, 60 gives 0.5, 90 gives 0 (edge on), and 180
// gives -1, which is the mirrored picture.
void Node::SetFlip(double degrees) const
{
    SetStretch({std::cos(degrees * std::numbers::pi / 180), 1});
}

// The items are collected parents first and polished in reverse, so inner rows and columns have
// their sizes before the outer ones measure them. The guarded pointers turn null if polishing
// deletes an item.
void Node::UpdateLayout() const
{
    std::vector<QPointer<QQuickItem>> items;
    ForEachItem(Item(*this), [&](QQuickItem* item) { items.emplace_back(item); });
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (*item)
            (*item)->ensurePolished();
    }
}

void Node::ReleasePictures() const
{
    if (!*this)
        return;
    m_state->picturesReleased = true;
    ForEachItem(Item(*this), [](QQuickItem* item) {
        if (!item->inherits("QQuickImageBase"))
            return;
        const QUrl source = item->property("source").toUrl();
        // This also covers an image released before: its source is empty now, and going on would
        // overwrite the address kept for it.
        if (source.isEmpty())
            return;
        item->setProperty(RELEASED_SOURCE, source);
        // A plain write keeps the template's binding, which goes on following what the picture should be.
        item->setProperty("source", QUrl());
    });
}

// The exchange clears the flag while testing it, so a second call does nothing.
void Node::RestorePictures() const
{
    if (!*this || !std::exchange(m_state->picturesReleased, false))
        return;
    ForEachItem(Item(*this), [](QQuickItem* item) {
        const QVariant released = item->property(RELEASED_SOURCE);
        if (!released.isValid())
            return;
        // Writing an invalid variant removes the dynamic property, so a later restore does not
        // bring back an outdated address.
        item->setProperty(RELEASED_SOURCE, QVariant());
        if (item->property("source").toUrl().isEmpty())
            item->setProperty("source", released);
    });
}

bool Node::PicturesReleased() const
{
    return *this && m_state->picturesReleased;
}

void Node::Set(const char* property, bool value) const
{
    WriteProperty(*this, property, value);
}

void Node::Set(const char* property, int value) const
{
    WriteProperty(*this, property, value);
}

void Node::Set(const char* property, double value) const
{
    WriteProperty(*this, property, value);
}

void Node::Set(const char* property, std::string_view value) const
{
    WriteProperty(*this, property, ToQt(value));
}

void Node::Set(const char* property, Color value) const
{
    WriteProperty(*this, property, QColor(value.r, value.g, value.b, value.a));
}

// The state holds the source under the property's name for as long as the property may show it. A
// later sprite for the same property replaces the entry, after the item has been given the new
// address.
void Node::Set(const char* property, const Sprite& value) const
{
    WriteProperty(*this, property, QUrl(ToQt(value.Url())));
    if (*this)
        m_state->assets[property] = value.Source();
}

bool Node::GetBool(const char* property) const
{
    return ReadProperty(*this, property).toBool();
}

double Node::GetNumber(const char* property) const
{
    return ReadProperty(*this, property).toDouble();
}

std::string Node::GetText(const char* property) const
{
    return ReadProperty(*this, property).toString().toStdString();
}

bool Node::HasProperty(const char* property) const
{
    return *this && Item(*this)->metaObject()->indexOfProperty(property) >= 0;
}

// Restarting makes an animation that is already running begin again from its start.
void Node::Play(std::string_view animation) const
{
    if (QObject* found = FindAnimation(*this, animation))
        QMetaObject::invokeMethod(found, "restart");
}

void Node::Stop(std::string_view animation) const
{
    if (QObject* found = FindAnimation(*this, animation))
        QMetaObject::invokeMethod(found, "stop");
}

bool Node::IsPlaying(std::string_view animation) const
{
    const QObject* found = FindAnimation(*this, animation);
    return found && found->property("running").toBool();
}

// `owner` must not be null: it is used even when the node is empty. `signal` is the bare name, to
// which the empty parameter list is added here.
Node Node::On(const char* signal, const Owner* owner, Action handler) const
{
    Connect(*this, std::string(signal) + "()", "Forward()",
            owner->Guard([handler = std::move(handler)](const std::string&) { handler(); }));
    return *this;
}

Node Node::OnText(const char* signal, const Owner* owner, std::function<void(std::string)> handler) const
{
    Connect(*this, std::string(signal) + "(QString)", "Forward(QString)", owner->Guard(std::move(handler)));
    return *this;
}

// Gives a separate list of plain pointers; the node remains the owner of the behaviours.
std::vector<Behaviour*> Node::Behaviours() const
{
    std::vector<Behaviour*> behaviours;
    if (*this) {
        for (const auto& behaviour : m_state->behaviours)
            behaviours.push_back(behaviour.get());
    }
    return behaviours;
}

std::string Node::CapturePng() const
{
    if (!*this)
        return {};
    const QImage screen = Stage::Current().Grab();
    // The grabbed image may have more pixels than the window has units. With an image 1600 wide
    // and a window of 800 the factor is 2, so an area at (10, 20) of 100 x 50 is cut out at (20,
    // 40) with 200 x 100.
    const qreal pixels = static_cast<qreal>(screen.width()) / Stage::Current().Window().width();
    const QRectF area = Item(*this)->mapRectToScene(Item(*this)->boundingRect());
    QBuffer file;
    screen.copy(QRectF(area.topLeft() * pixels, area.size() * pixels).toRect() & screen.rect()).save(&file, "PNG");
    return file.data().toStdString();
}

// Top left corner plus half the own size, minus half the parent's, is the distance between the
// centres. A node of 100 x 100 at (250, 50) in a parent of 400 x 300 is (100, -50) away, which
// gives {1, 0.5}. `SetLocalPosition` solves the same equation for the corner.
Vec2 WorldNode::LocalPosition() const
{
    return WorldOffset(Position() + (Size() - Parent().Size()) * 0.5);
}

void WorldNode::SetLocalPosition(Vec2 position) const
{
    SetPosition(ReferenceOffset(position) + (Parent().Size() - Size()) * 0.5);
}

Vec2 WorldNode::WorldPosition() const
{
    return Camera::ScreenToWorld(ScreenPosition());
}

void WorldNode::SetWorldPosition(Vec2 position) const
{
    SetScreenPosition(Camera::WorldToScreen(position));
}

} // namespace engine

#include "Node.moc"
