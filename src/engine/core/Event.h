#pragma once

#include "engine/core/Owner.h"

#include <algorithm>
#include <vector>

namespace engine {

/// A list of handlers, each tied to an owner. Handlers may subscribe and unsubscribe while it is raised.
template <class... Args>
class Event {
public:
    void Subscribe(const Owner* owner, std::function<void(Args...)> handler)
    {
        m_subscriptions.push_back(std::make_shared<Subscription>(Subscription{owner->LifeToken(), std::move(handler)}));
    }

    /// Removes every handler of `owner`.
    void Unsubscribe(const Owner* owner)
    {
        std::erase_if(m_subscriptions, [token = owner->LifeToken()](const auto& each) { return each->life == token; });
    }

    void Clear() { m_subscriptions.clear(); }

    void Raise(Args... args)
    {
        std::erase_if(m_subscriptions, [](const auto& each) { return *each->life != Owner::Life::Alive; });
        const auto subscribed = m_subscriptions;
        for (const auto& each : subscribed) {
            if (*each->life == Owner::Life::Alive && std::ranges::count(m_subscriptions, each) > 0)
                each->handler(args...);
        }
    }

private:
    struct Subscription {
        Owner::Token life;
        std::function<void(Args...)> handler;
    };
    std::vector<std::shared_ptr<Subscription>> m_subscriptions;
};

} // namespace engine
