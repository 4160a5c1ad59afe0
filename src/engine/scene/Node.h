#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Types.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class Sprite;
struct NodeState;

/// A weak handle to an object of the scene. On an empty or destroyed node, changes do nothing and readings are zero.
///
/// Lengths are in reference units (the screen is at least 2048 x 1536 of them), y down.
class Node {
public:
    Node() = default;
    explicit Node(std::shared_ptr<NodeState> state) : m_state(std::move(state)) {}

    /// An empty object that fills `parent`, or the scene when there is none.
    static Node Create(std::string_view name, const Node& parent = {});

    explicit operator bool() const;
    bool operator==(const Node&) const = default;

    std::string Name() const;
    void SetName(std::string_view name) const;

    /// The nearest descendant of that `objectName`; "a/b" looks for b below a. A missing one is a defect.
    Node Child(std::string_view name) const;
    /// As `Child`, but a missing one is just an empty node.
    Node FindChild(std::string_view name) const;
    /// Every descendant of that name, in template order. Finding none is a defect.
    template <class Handle = Node>
    std::vector<Handle> Children(std::string_view name) const
    {
        const std::vector<Node> nodes = AllNamed(name);
        return {nodes.begin(), nodes.end()};
    }
    /// The direct children that are not being destroyed.
    std::vector<Node> DirectChildren() const;
    Node Parent() const;
    void SetParent(const Node& parent) const;
    void MoveToFront() const;
    /// Also makes it the first in a row, column or grid.
    void MoveToBack() const;

    /// Hides it at once; it is gone at the end of the frame.
    void Destroy() const;
    void DestroyChildren() const;
    void KeepAcrossScenes() const;

    /// Whether it shows: it and all its ancestors are switched on.
    bool IsActive() const;
    /// Its own switch, whatever its ancestors'.
    bool IsActiveSelf() const;
    void SetActive(bool active) const;
    /// Whether it and everything in it takes input. It does not change the look.
    bool TakesInput() const;
    void SetTakesInput(bool takesInput) const;

    /// Its top left corner in its parent.
    Vec2 Position() const;
    void SetPosition(Vec2 position) const;
    /// Its centre on the screen.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 position) const;
    Vec2 Size() const;
    void SetWidth(double width) const { Set("width", width); }
    void SetHeight(double height) const { Set("height", height); }
    double Alpha() const { return GetNumber("opacity"); }
    void SetAlpha(double alpha) const { Set("opacity", alpha); }
    double Scale() const { return GetNumber("scale"); }
    void SetScale(double scale) const { Set("scale", scale); }
    /// Scales each axis about the centre, on top of the even scale.
    void SetStretch(Vec2 factors) const;
    /// Turns it about its vertical axis, like a card.
    void SetFlip(double degrees) const;
    /// Degrees clockwise.
    double Rotation() const { return GetNumber("rotation"); }
    void SetRotation(double degrees) const { Set("rotation", degrees); }
    /// Among its siblings, higher is in front.
    int SortingOrder() const { return static_cast<int>(GetNumber("z")); }
    void SetSortingOrder(int order) const { Set("z", order); }
    /// Lays out the rows and columns in it now, instead of before the next picture.
    void UpdateLayout() const;

    /// Lets go of the decoded pictures of everything in it, for a while when it cannot be seen, such as under a
    /// curtain: its images keep their places but show nothing. They are gone once the next frame has been drawn.
    void ReleasePictures() const;
    /// Gives them back, decoded before they are next painted. An image that was given another picture meanwhile keeps
    /// that one. Nothing happens unless they were let go of here.
    void RestorePictures() const;
    /// Whether it has let go of its pictures and not had them back.
    bool PicturesReleased() const;

    /// The template's own properties. A missing one is a defect.
    void Set(const char* property, bool value) const;
    void Set(const char* property, int value) const;
    void Set(const char* property, double value) const;
    void Set(const char* property, std::string_view value) const;
    void Set(const char* property, const char* value) const { Set(property, std::string_view(value)); }
    void Set(const char* property, Color value) const;
    void Set(const char* property, const Sprite& value) const;
    bool GetBool(const char* property) const;
    double GetNumber(const char* property) const;
    std::string GetText(const char* property) const;
    bool HasProperty(const char* property) const;

    /// Restarts the template's animation of that `objectName`. Template animations run on real time.
    void Play(std::string_view animation) const;
    void Stop(std::string_view animation) const;
    bool IsPlaying(std::string_view animation) const;

    /// Calls `handler` on a signal of the template, for as long as `owner` lives.
    Node On(const char* signal, const Owner* owner, Action handler) const;
    /// The same for a signal that carries one text.
    Node OnText(const char* signal, const Owner* owner, std::function<void(std::string)> handler) const;
    Node OnClick(const Owner* owner, Action handler) const { return On("clicked", owner, std::move(handler)); }
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Node OnClick(T* owner, Method method) const
    {
        return On("clicked", owner, [owner, method] { (owner->*method)(); });
    }

    /// Attaches a new behaviour, which the node then owns, and wakes it. Null on an empty node.
    template <class T, class... Args>
    T* Add(Args&&... args) const
    {
        return BeginAdding() ? static_cast<T*>(FinishAdding(std::make_unique<T>(std::forward<Args>(args)...)))
                             : nullptr;
    }

    /// The same, but the node is switched off before the behaviour wakes.
    template <class T>
    T* AddInactive() const
    {
        if (!BeginAdding())
            return nullptr;
        auto behaviour = std::make_unique<T>();
        SetActive(false);
        return static_cast<T*>(FinishAdding(std::move(behaviour)));
    }

    /// The first attached behaviour of that type, or null.
    template <class T>
    T* Get() const
    {
        for (Behaviour* behaviour : Behaviours()) {
            if (auto* match = dynamic_cast<T*>(behaviour))
                return match;
        }
        return nullptr;
    }

    /// The same on this node or its nearest ancestor that has one.
    template <class T>
    T* GetInParents() const
    {
        T* match = Get<T>();
        return match || !*this ? match : Parent().GetInParents<T>();
    }

    /// The PNG file of what the screen shows in its rectangle.
    std::string CapturePng() const;

    /// For the engine's own use.
    NodeState* State() const { return m_state.get(); }

private:
    std::vector<Node> AllNamed(std::string_view name) const;
    std::vector<Behaviour*> Behaviours() const;
    bool BeginAdding() const;
    Behaviour* FinishAdding(std::unique_ptr<Behaviour> behaviour) const;

    std::shared_ptr<NodeState> m_state;
};

/// A node placed in world units: its centre relative to its parent's centre, y up.
class WorldNode : public Node {
public:
    static constexpr double REFERENCE_UNITS_PER_UNIT = 100;

    WorldNode() = default;
    WorldNode(const Node& node) : Node(node) {}

    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position) const;
    /// Relative to the world's origin.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position) const;
};

} // namespace engine
