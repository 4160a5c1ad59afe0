#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// Something that callbacks, subscriptions and weak handles are tied to. They are dropped with it.
class Owner {
public:
    enum class Life { Alive, Dying, Gone };
    using Token = std::shared_ptr<const Life>;

    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { *m_life = Life::Gone; }

    /// False from the moment of `Destroy`, though the object itself lasts to the end of the frame.
    bool IsAlive() const { return *m_life == Life::Alive; }
    Token LifeToken() const { return m_life; }

    /// Wraps a callback so that it does nothing once this owner is destroyed. Use it for every lambda that
    /// captures `this` and is handed to something that may live longer.
    template <class Function>
    auto Guard(Function function) const
    {
        return [life = LifeToken(), function = std::move(function)]<class... Args>(Args&&... args) mutable
            requires std::invocable<Function&, Args...>
        {
            if (*life == Life::Alive)
                std::invoke(function, std::forward<Args>(args)...);
        };
    }

protected:
    void SetLife(Life life) { *m_life = life; }

private:
    std::shared_ptr<Life> m_life = std::make_shared<Life>(Life::Alive);
};

/// A weak pointer to an owner: null once the object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_life(object ? object->LifeToken() : nullptr) {}

    T* Get() const { return m_life && *m_life != Owner::Life::Gone ? m_object : nullptr; }
    T* operator->() const { return Get(); }
    operator T*() const { return Get(); }

private:
    T* m_object = nullptr;
    Owner::Token m_life;
};

} // namespace engine
