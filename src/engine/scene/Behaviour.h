#pragma once

#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Tween.h"

namespace engine {

/// Logic attached to a node (`Node::Add`), which owns it. The node is there before the constructor runs, so members
/// bind to the template where they are declared: `engine::Text m_txtTitle = Child("m_txtTitle");`.
class Behaviour : public Owner {
public:
    Behaviour();
    ~Behaviour() override;

    const Node& Root() const { return m_root; }
    bool IsActive() const { return m_root.IsActive(); }
    void SetActive(bool active) const { m_root.SetActive(active); }

    /// Runs it up to its first suspension. It stops when this behaviour is deactivated or destroyed, and does not
    /// start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    /// For a lambda that is a routine. Pass the lambda itself, uncalled, so that its captures live as long as it runs.
    RoutineHandle StartRoutine(std::function<Routine()> routine);
    void StopAllRoutines();

    /// Timed calls run on game time, also while inactive, until they are stopped or this behaviour is destroyed.
    RoutineHandle Invoke(Seconds delay, Action action);
    RoutineHandle InvokeRepeating(Seconds delay, Seconds interval, Action action);
    void CancelInvokes();

    /// Tweens last as timed calls do.
    RoutineHandle TweenValue(double from, double to, Tween tween, std::function<void(double)> onUpdate);
    RoutineHandle MoveTo(Node node, Vec2 position, Tween tween);
    RoutineHandle MoveTo(WorldNode node, Vec2 position, Tween tween);
    /// Tweens a numeric property, such as "opacity", "scale" or "rotation". The name must be a literal.
    RoutineHandle TweenProperty(Node node, const char* property, double to, Tween tween);
    void StopTweens();

protected:
    /// Right after construction.
    virtual void Awake() {}
    /// Whenever it comes to show, the first time included.
    virtual void OnEnable() {}
    /// Before its first `Update`.
    virtual void Start() {}
    /// Every frame while it is active; `LateUpdate` follows the routines.
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// At the end of the frame of its destruction. Whatever is destroyed along with it still exists.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    Node Child(std::string_view name) const { return m_root.Child(name); }

    template <class Handle = Node>
    std::vector<Handle> Children(std::string_view name) const
    {
        return m_root.Children<Handle>(name);
    }

    /// Gives the named child a behaviour of its own.
    template <class T, class... Args>
    T* Attach(std::string_view name, Args&&... args) const
    {
        return Child(name).Add<T>(std::forward<Args>(args)...);
    }

    /// Gives every child of that name a behaviour of its own.
    template <class T>
    std::vector<T*> AttachAll(std::string_view name) const
    {
        std::vector<T*> attached;
        for (const Node& child : Children(name))
            attached.push_back(child.Add<T>());
        return attached;
    }

private:
    friend class Node;
    friend struct NodeState;
    friend struct LifeCycle;

    RoutineHandle StartTask(const std::shared_ptr<Task>& task);
    RoutineHandle StartTween(Tween tween, std::function<std::function<void(double)>(Tween&)> begin);
    void StopTasks(const std::function<bool(const Task&)>& which);

    Node m_root;
    std::vector<std::weak_ptr<Task>> m_tasks;
    bool m_awake = false;
    bool m_enabled = false;
    bool m_started = false;
};

/// Every behaviour that is not destroyed, oldest first.
std::vector<Behaviour*> AllBehaviours();

template <class T>
std::vector<T*> FindAll()
{
    std::vector<T*> matches;
    for (Behaviour* behaviour : AllBehaviours()) {
        if (auto* match = dynamic_cast<T*>(behaviour))
            matches.push_back(match);
    }
    return matches;
}

/// Makes the template named after `T` under `parent` and attaches a new `T` to it.
template <class T, class... Args>
T* Instantiate(const Node& parent, Args&&... args)
{
    return Template::Named(TypeName<T>()).Instantiate(parent).template Add<T>(std::forward<Args>(args)...);
}

} // namespace engine
