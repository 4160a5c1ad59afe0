/*
 * Runs delayed actions as routines on one shared node under the persistent root, which is made on
 * the first call and made anew if it has gone.
 */
#include "services/local/Later.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace services::local {

void Later(engine::Action action, engine::Seconds delay)
{
    static engine::Ref<engine::Behaviour> host;
    if (!host)
        host = engine::Node::Create("Stand-ins", engine::Scene::PersistentRoot()).Add<engine::Behaviour>();
    host->StartRoutine([action = std::move(action), delay]() -> engine::Routine {
        co_await engine::WaitRealTime(delay);
        action();
    });
}

} // namespace services::local
