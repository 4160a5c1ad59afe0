#pragma once

#include <memory>

/// Each outside service is one small interface. The app provides an implementation of each before the game starts,
/// and the game never learns which.
namespace services {

template <class Interface>
inline std::unique_ptr<Interface> g_provided;

template <class Interface>
void Provide(std::unique_ptr<Interface> service)
{
    g_provided<Interface> = std::move(service);
}

template <class Interface>
Interface& Get()
{
    return *g_provided<Interface>;
}

} // namespace services
