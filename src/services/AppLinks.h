#pragma once

#include <functional>
#include <string>

namespace services {

/// Facebook's app links. Each callback runs once, in a later frame, with an empty address when there is no link.
class AppLinks {
public:
    using Callback = std::function<void(const std::string& url)>;

    virtual ~AppLinks() = default;

    /// The link through which the game was last opened.
    virtual void GetAppLink(Callback callback) = 0;
    /// The link that led to the installation. It is told only once.
    virtual void FetchDeferredAppLink(Callback callback) = 0;
};

/// The service that tells which campaign led to the installation.
class Attribution {
public:
    virtual ~Attribution() = default;

    /// The listener gets JSON text in a later frame, when there is an attribution.
    virtual void RequestAttribution(std::function<void(const std::string& data)> listener) = 0;
};

} // namespace services
