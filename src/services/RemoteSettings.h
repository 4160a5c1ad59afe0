#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"

namespace services {

/// Values that the game's operators can change without a new release.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    /// `fallback` when the key is absent or of another type.
    template <class T>
    T Get(std::string_view key, T fallback) const
    {
        return engine::json::ValueOr(Values(), key, std::move(fallback));
    }

    engine::Event<> Updated;

private:
    virtual engine::Json Values() const = 0;
};

} // namespace services
