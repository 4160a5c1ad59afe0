/*
 * Takes behaviours through their life on Qt Quick items. Each item that is used as a node has one
 * shared NodeState, which owns its behaviours, while a global list in order of adding drives the
 * passes over them. Visibility decides which are enabled, and each keeps weak references to its
 * tasks so that it can end them. Destruction has two stages: BeginDestruction deactivates and
 * condemns at once, and DestroyDoomedNodes later runs the last hooks and deletes the items.
 */
#include "engine/scene/Behaviour.h"

#include "engine/host/Frame.h"
#include "engine/scene/NodeState.h"
#include "engine/scene/Task.h"

#include <unordered_map>

namespace engine {

namespace {

/// Both are left to the operating system at exit, when the items that they refer to are long gone.
auto& g_states = *new std::unordered_map<const QQuickItem*, std::shared_ptr<NodeState>>();
auto& g_behaviours = *new std::vector<Ref<Behaviour>>();

// A stack, since a behaviour's constructor may itself add behaviours to other nodes; the innermost
// addition is at the back.
std::vector<Node> g_beingAddedTo;
std::vector<Node> g_doomed;

// The parameters are taken by value because the coroutine outlives the call that made it. A delay
// of 2 s and an interval of 1 s give calls after about 2, 3 and 4 s; without an interval the
// routine ends after the first.
Routine CallLater(Seconds delay, std::optional<Seconds> interval, Action action)
{
    co_await Wait(delay);
    action();
    while (interval) {
        co_await Wait(*interval);
        action();
    }
}

std::shared_ptr<Task> MakeTask(Task::Kind kind, Routine routine)
{
    auto task = std::make_shared<Task>();
    task->kind = kind;
    task->routine = std::move(routine);
    return task;
}

// Gathers them before the caller runs any hook, so that hooks may change the tree without
// disturbing the walk. Parents come before their children.
std::vector<Ref<Behaviour>> BehavioursBelow(const std::vector<Node>& roots)
{
    std::vector<Ref<Behaviour>> found;
    for (const Node& root : roots) {
        ForEachItem(NodeState::ItemOf(root), [&](QQuickItem* item) {
            if (const NodeState* state = NodeState::Find(item)) {
                for (const auto& behaviour : state->behaviours)
                    found.emplace_back(behaviour.get());
            }
        });
    }
    return found;
}

} // namespace

/// The engine's access to the hooks of behaviours.
struct LifeCycle {
    // The size is read afresh at each step, so behaviours added by a hook are reached in the same
    // pass.
    template <class Function>
    static void ForEachAlive(Function function)
    {
        // By index, because a hook may add behaviours.
        for (std::size_t i = 0; i < g_behaviours.size(); ++i) { // NOLINT(modernize-loop-convert)
            if (Behaviour* behaviour = g_behaviours[i]; behaviour && behaviour->IsAlive())
                function(*behaviour);
        }
    }

    static void Update(Behaviour& behaviour)
    {
        if (behaviour.m_enabled && !std::exchange(behaviour.m_started, true))
            behaviour.Start();
        // Asked again, because Start may have disabled the behaviour.
        if (behaviour.m_enabled)
            behaviour.Update();
    }

    static void LateUpdate(Behaviour& behaviour)
    {
        // A behaviour that was added or enabled after this frame's update pass has not started yet
        // and has to wait for its Start.
        if (behaviour.m_enabled && behaviour.m_started)
            behaviour.LateUpdate();
    }

    static void Focus(Behaviour& behaviour, bool focused)
    {
        behaviour.OnApplicationPause(!focused);
        behaviour.OnApplicationFocus(focused);
    }

    static void Quit(Behaviour& behaviour) { behaviour.OnApplicationQuit(); }

    // Ends timed calls and tweens as well, which mere deactivation leaves running.
    static void Condemn(Behaviour& behaviour)
    {
        behaviour.SetLife(Owner::Life::Dying);
        behaviour.StopTasks([](const Task&) { return true; });
    }
};

// Visits a parent before its children. FinishDestruction relies on this order when it deletes from
// the back of its list.
void ForEachItem(QQuickItem* root, const std::function<void(QQuickItem*)>& visit)
{
    if (!root)
        return;
    visit(root);
    for (QQuickItem* child : root->childItems())
        ForEachItem(child, visit);
}

Node NodeState::Of(QQuickItem* item)
{
    if (!item)
        return {};
    std::shared_ptr<NodeState>& state = g_states[item];
    if (!state) {
        state = std::make_shared<NodeState>();
        state->item = item;
        state->activeSelf = item->isVisible();
        // By the time this signal comes, the item is no longer a whole QQuickItem, so its address
        // serves only as a key. The state leaves the map before its behaviours are destroyed, and
        // nodes that still share it see a null item.
        QObject::connect(item, &QObject::destroyed, [item] {
            const auto gone = std::move(g_states.extract(item).mapped());
            gone->item = nullptr;
            gone->behaviours.clear();
            gone->assets.clear();
        });
    }
    return Node(state);
}

// Unlike Of, this never creates a state; null means that the item was never used as a node.
NodeState* NodeState::Find(const QQuickItem* item)
{
    const auto entry = g_states.find(item);
    return entry == g_states.end() ? nullptr : entry->second.get();
}

void NodeState::NoteActivity()
{
    for (std::size_t i = 0; i < behaviours.size(); ++i) { // NOLINT(modernize-loop-convert): a hook may add one
        Behaviour& behaviour = *behaviours[i];
        const bool active = item->isVisible() && behaviour.IsAlive();
        // Hooks run only when the value flips: hiding an enabled behaviour stops its routines and
        // calls OnDisable, and a second signal with the same outcome does nothing. Before Awake
        // has returned, m_enabled is left untouched, so that FinishAdding can still detect the
        // change.
        if (!behaviour.m_awake || active == std::exchange(behaviour.m_enabled, active))
            continue;
        if (active) {
            behaviour.OnEnable();
        } else {
            behaviour.StopAllRoutines();
            behaviour.OnDisable();
        }
    }
}

void NodeState::BeginDestruction()
{
    if (std::exchange(destroying, true))
        return;
    const Node node = Of(item);
    g_doomed.push_back(node);
    // Comes before the condemning, so that any OnDisable hooks it sets off run before the
    // behaviours are marked as dying.
    node.SetActive(false);
    for (Behaviour* behaviour : BehavioursBelow({node}))
        LifeCycle::Condemn(*behaviour);
}

void NodeState::FinishDestruction(const std::vector<Node>& roots)
{
    // A hook may create more below the same roots, so go on until all have had their turn.
    for (bool more = true; std::exchange(more, false);) {
        for (Behaviour* behaviour : BehavioursBelow(roots)) {
            // Clearing the flag gives each behaviour a single OnDestroy. If that hook adds another
            // behaviour below, the next pass finds it, and a pass that finds none ends the loop.
            if (std::exchange(behaviour->m_awake, false)) {
                LifeCycle::Condemn(*behaviour);
                behaviour->OnDestroy();
                more = true;
            }
        }
    }
    // Stopped routines go first: their locals may still refer to the behaviours.
    frame::DropStoppedRoutines();
    // Gathered again, since the hooks may have added some. All are marked as gone before the first
    // of them is destroyed.
    const auto behaviours = BehavioursBelow(roots);
    for (Behaviour* behaviour : behaviours) {
        if (behaviour)
            behaviour->SetLife(Owner::Life::Gone);
    }
    for (const Node& root : roots) {
        // Holds nodes and not bare pointers, because the deletion of an item sets the pointer in
        // its state to null.
        std::vector<Node> copies;
        ForEachItem(ItemOf(root), [&copies](QQuickItem* item) {
            if (NodeState* state = Find(item)) {
                state->behaviours.clear();
                if (state->assets.contains("template"))
                    copies.push_back(Of(item));
            }
        });
        // Innermost first: a template's bindings would complain about a parent that went before it.
        for (; !copies.empty(); copies.pop_back())
            delete ItemOf(copies.back());
        delete ItemOf(root);
    }
}

// Must come before the behaviour is constructed, as its constructor reads the top of the stack. On
// false nothing was pushed, so FinishAdding, which pops, must not follow.
bool Node::BeginAdding() const
{
    if (*this)
        g_beingAddedTo.push_back(*this);
    return static_cast<bool>(*this);
}

Behaviour* Node::FinishAdding(std::unique_ptr<Behaviour> behaviour) const
{
    g_beingAddedTo.pop_back();
    NodeState& state = *m_state;
    // One connection serves all behaviours of the node, so only the first makes it.
    if (state.behaviours.empty()) {
        QObject::connect(state.item, &QQuickItem::visibleChanged, state.item, [&state] { state.NoteActivity(); });
    }
    Behaviour& added = *state.behaviours.emplace_back(std::move(behaviour));
    g_behaviours.emplace_back(&added);
    added.Awake();
    // Set only after Awake, so that a visibility change inside it cannot bring OnEnable too early;
    // the call below then enables the behaviour if its item is visible.
    added.m_awake = true;
    state.NoteActivity();
    return &added;
}

Behaviour::Behaviour() : m_root(g_beingAddedTo.empty() ? Node() : g_beingAddedTo.back()) {}

Behaviour::~Behaviour()
{
    StopTasks([](const Task&) { return true; });
}

RoutineHandle Behaviour::StartTask(const std::shared_ptr<Task>& task)
{
    // Routines need an active behaviour; timed calls and tweens need only a living one. A refused
    // task is never started, and the handle is empty.
    if (!IsAlive() || (task->kind == Task::Kind::Routine && !IsActive()))
        return {};
    std::erase_if(m_tasks, [](const auto& each) { return each.expired(); });
    // Listed before it starts, so that a stop requested during its first step finds it.
    m_tasks.push_back(task);
    Task::Start(task);
    return RoutineHandle(task);
}

// Only marks the tasks, so a routine may stop itself while it runs; its frame is not destroyed
// here.
void Behaviour::StopTasks(const std::function<bool(const Task&)>& which)
{
    for (const auto& each : m_tasks) {
        if (const auto task = each.lock(); task && which(*task))
            task->ended = true;
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    return StartTask(MakeTask(Task::Kind::Routine, std::move(routine)));
}

RoutineHandle Behaviour::StartRoutine(std::function<Routine()> routine)
{
    auto task = std::make_shared<Task>();
    // The closure is stored first and called from there: a coroutine lambda's captures live in the
    // closure object, not in the coroutine, and would dangle if it were a temporary.
    task->closure = std::move(routine);
    task->routine = task->closure();
    return StartTask(task);
}

void Behaviour::StopAllRoutines()
{
    StopTasks([](const Task& task) { return task.kind == Task::Kind::Routine; });
}

RoutineHandle Behaviour::Invoke(Seconds delay, Action action)
{
    return StartTask(MakeTask(Task::Kind::TimedCall, CallLater(delay, std::nullopt, std::move(action))));
}

RoutineHandle Behaviour::InvokeRepeating(Seconds delay, Seconds interval, Action action)
{
    return StartTask(MakeTask(Task::Kind::TimedCall, CallLater(delay, interval, std::move(action))));
}

void Behaviour::CancelInvokes()
{
    StopTasks([](const Task& task) { return task.kind == Task::Kind::TimedCall; });
}

void Behaviour::StopTweens()
{
    StopTasks([](const Task& task) { return task.kind == Task::Kind::Tween; });
}

// Includes disabled behaviours. The pointers are a snapshot and do not follow later destruction.
std::vector<Behaviour*> AllBehaviours()
{
    std::vector<Behaviour*> all;
    LifeCycle::ForEachAlive([&all](Behaviour& behaviour) { all.push_back(&behaviour); });
    return all;
}

void frame::UpdateBehaviours()
{
    LifeCycle::ForEachAlive(LifeCycle::Update);
}

void frame::LateUpdateBehaviours()
{
    LifeCycle::ForEachAlive(LifeCycle::LateUpdate);
}

void frame::NotifyFocus(bool focused)
{
    LifeCycle::ForEachAlive([focused](Behaviour& behaviour) { LifeCycle::Focus(behaviour, focused); });
}

void frame::NotifyQuit()
{
    LifeCycle::ForEachAlive(LifeCycle::Quit);
}

void frame::DestroyDoomedNodes()
{
    if (g_doomed.empty())
        return;
    // Hooks may doom further nodes; the list is emptied before each batch, so those form the next
    // one.
    while (!g_doomed.empty())
        NodeState::FinishDestruction(std::exchange(g_doomed, {}));
    std::erase_if(g_behaviours, [](const Ref<Behaviour>& behaviour) { return !behaviour; });
}

} // namespace engine
