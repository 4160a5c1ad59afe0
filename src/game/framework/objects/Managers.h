#pragma once

#include "game/framework/Framework.h"
#include "game/framework/util/Tools.h"

#include <mutex>

namespace game {

/// The log lines of the bases below.
namespace ServiceLog {

void ManagerCreated(std::string_view name);
void ManagerDestroyed(std::string_view name);
void SingletonAfterQuit(std::string_view name);
void SingletonLookedUp(std::string_view name, std::size_t found);

} // namespace ServiceLog

/// A service that is found in the scene or made on first use, and lasts for the life of the process.
template <class T>
class SingletonBehaviour : public engine::Behaviour {
public:
    /// Null once the application has destroyed it on its way out.
    static T* Instance()
    {
        constexpr std::string_view name = engine::TypeName<T>();
        if (applicationIsQuitting) {
            ServiceLog::SingletonAfterQuit(name);
            return nullptr;
        }

        const std::scoped_lock lock(_lock);
        if (!_instance) {
            const std::vector<T*> found = engine::FindAll<T>();
            ServiceLog::SingletonLookedUp(name, found.size());
            _instance =
                found.empty() ? engine::Node::Create(fmt::format("(singleton) {}", name)).Add<T>() : found.front();
            if (found.size() <= 1)
                _instance->Root().KeepAcrossScenes();
        }
        return _instance;
    }

protected:
    ~SingletonBehaviour() override { applicationIsQuitting = true; }

private:
    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
    static inline bool applicationIsQuitting = false;
};

/// A plain object that is made on first use and lasts for the life of the process.
template <class T>
class Singleton : public engine::Owner {
public:
    static T* Instance()
    {
        static T instance_;
        return &instance_;
    }
};

/// A manager that an explicit `Create` makes and that goes with its scene.
template <class T>
class MonoManager : public engine::Behaviour {
public:
    /// Never creates: null before `Create` has returned.
    static T* Instance() { return s_instance; }

    static void Create(const engine::Node& p_parent = {})
    {
        if (!s_instance)
            Adopt(Tools::InstantiateManager(engine::TypeName<T>(), p_parent));
    }

    void Destroy() { Root().Destroy(); }

protected:
    ~MonoManager() override { ServiceLog::ManagerDestroyed(engine::TypeName<T>()); }

    static void Adopt(const engine::Node& object)
    {
        s_instance = object.Add<T>();
        ServiceLog::ManagerCreated(engine::TypeName<T>());
    }

private:
    static inline engine::Ref<T> s_instance;
};

/// Makes a manager's object from its template in the "manager" bundle; empty when that cannot be read.
engine::Node InstantiateBundledManager(std::string_view name, const engine::Node& parent);

/// A `MonoManager` whose template comes from the "manager" bundle.
template <class T>
class BundledManager : public MonoManager<T> {
public:
    static void Create(const engine::Node& p_parent = {})
    {
        if (!MonoManager<T>::Instance())
            MonoManager<T>::Adopt(InstantiateBundledManager(engine::TypeName<T>(), p_parent));
    }
};

/// A plain manager that is made on first use and keeps its state across scene loads.
template <class T>
class NonMonoManager : public engine::Owner {
public:
    static T* Instance()
    {
        Create();
        return s_instance.get();
    }

    static void Create()
    {
        if (!s_instance) {
            s_instance = std::make_unique<T>();
            ServiceLog::ManagerCreated(engine::TypeName<T>());
        }
    }

    static void Destroy()
    {
        s_instance.reset();
        ServiceLog::ManagerDestroyed(engine::TypeName<T>());
    }

private:
    static inline std::unique_ptr<T> s_instance;
};

} // namespace game
