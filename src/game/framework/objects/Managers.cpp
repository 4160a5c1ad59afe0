/*
 * Writes the log messages for managers and singletons, and creates managers from bundles. Manager
 * creation and destruction go to `DebugUtil`, while singleton messages go to `Tarnel`, with a
 * level where they report trouble.
 */
#include "game/framework/objects/Managers.h"

#include "game/backend/tarnel/TarnelLog.h"
#include "game/framework/assets/AssetBundleMngr.h"
#include "game/framework/util/Debug.h"

namespace game {

void ServiceLog::ManagerCreated(std::string_view name)
{
    DebugUtil::Log(fmt::format("Created a Mono Manager: {}", name));
}

void ServiceLog::ManagerDestroyed(std::string_view name)
{
    DebugUtil::Log(fmt::format("Destroyed a Mono Manager: {}", name));
}

// Reports a request made after the singleton was destroyed at quit, for which the caller gets
// null.
void ServiceLog::SingletonAfterQuit(std::string_view name)
{
    Tarnel::Log(
        fmt::format(
            "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
            name),
        "WARN");
}

// `found` is how many instances the lookup met: 0 reports a creation, 1 a reuse, and 2 or more is
// logged as an error.
void ServiceLog::SingletonLookedUp(std::string_view name, std::size_t found)
{
    if (found == 0) {
        Tarnel::Log(fmt::format("[Singleton] '(singleton) {0}' was created for {0}, to survive scene loads.", name));
    } else if (found == 1) {
        Tarnel::Log(fmt::format("[Singleton] Using instance already created: {}", name));
    } else {
        Tarnel::Log("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                    "Reopening the scene might fix it.",
                    "ERR");
    }
}

engine::Node InstantiateBundledManager(std::string_view name, const engine::Node& parent)
{
    return AssetBundleMngr::Instance()->InstantiateManager(name, parent);
}

} // namespace game
