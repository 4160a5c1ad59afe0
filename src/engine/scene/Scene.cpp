#include "engine/scene/Scene.h"

#include "engine/assets/Packs.h"
#include "engine/core/Log.h"
#include "engine/host/Frame.h"
#include "engine/host/Stage.h"
#include "engine/scene/NodeState.h"

#include <QQuickWindow>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

namespace {

constexpr double UNSCALED_CAMERA_SIZE = 768;

std::map<std::string, Action> g_builders;
std::optional<std::string> g_requested;
Node g_root, g_persistentRoot, g_world;
double g_cameraSize = UNSCALED_CAMERA_SIZE;

Node Canvas()
{
    return NodeState::Of(Stage::Current().Canvas());
}

double WorldScale()
{
    return Camera::ScreenSize().y / (2 * g_cameraSize);
}

} // namespace

void Scene::Register(std::string name, Action build)
{
    g_builders[std::move(name)] = std::move(build);
}

void Scene::Load(std::string name)
{
    if (g_builders.contains(name))
        g_requested = std::move(name);
    else
        ReportDefect("There is no scene '" + name + "'");
}

Node Scene::Root()
{
    if (!g_root)
        g_root = Node::Create("Scene", Canvas());
    return g_root;
}

Node Scene::PersistentRoot()
{
    if (!g_persistentRoot) {
        g_persistentRoot = Node::Create("Persistent", Canvas());
        g_persistentRoot.SetSortingOrder(1);
    }
    return g_persistentRoot;
}

WorldNode Scene::World()
{
    if (!g_world) {
        g_world = Node::Create("World");
        g_world.SetSortingOrder(-1);
        const auto fitCamera = [] { Camera::SetSize(g_cameraSize); };
        QQuickItem* item = NodeState::ItemOf(g_world);
        QObject::connect(item, &QQuickItem::heightChanged, item, fitCamera);
        fitCamera();
    }
    return g_world;
}

Vec2 Camera::ScreenSize()
{
    return Canvas().Size();
}

Vec2 Camera::ScreenPixels()
{
    const QQuickWindow& window = Stage::Current().Window();
    return Vec2{static_cast<double>(window.width()), static_cast<double>(window.height())} * window.devicePixelRatio();
}

double Camera::Aspect()
{
    return ScreenSize().x / ScreenSize().y;
}

double Camera::Size()
{
    return g_cameraSize;
}

void Camera::SetSize(double size)
{
    g_cameraSize = size;
    g_world.SetScale(WorldScale());
}

Vec2 Camera::WorldToScreen(Vec2 position)
{
    return ScreenSize() * 0.5 + Vec2{position.x, -position.y} * (WorldNode::REFERENCE_UNITS_PER_UNIT * WorldScale());
}

Vec2 Camera::ScreenToWorld(Vec2 position)
{
    const Vec2 offset = position - ScreenSize() * 0.5;
    return Vec2{offset.x, -offset.y} * (1 / (WorldNode::REFERENCE_UNITS_PER_UNIT * WorldScale()));
}

void Scene::GiveBackFreeMemory()
{
    // The templates' scripts leave their garbage, and the wrappers of what was destroyed, until their collector runs,
    // which it does only as their heap fills: the heap kept some megabytes more, and more after some changes than
    // after others.
    Stage::Current().CollectGarbage();
#ifdef __GLIBC__
    // What was destroyed leaves free pages all through the heaps, which glibc would otherwise keep for as long as the
    // game runs: each scene, machine or area would leave memory behind.
    malloc_trim(0);
#endif
    packs::ReleaseAllPages();
}

void frame::LoadRequestedScene()
{
    if (!g_requested)
        return;
    const std::string name = *std::exchange(g_requested, std::nullopt);
    g_root.Destroy();
    DestroyDoomedNodes();
    Scene::GiveBackFreeMemory();
    g_cameraSize = UNSCALED_CAMERA_SIZE;
    g_builders.at(name)();
}

void frame::UnloadScenes()
{
    for (const Node* root : {&g_root, &g_persistentRoot}) {
        root->Destroy();
        DestroyDoomedNodes();
    }
    DropStoppedRoutines();
}

} // namespace engine
