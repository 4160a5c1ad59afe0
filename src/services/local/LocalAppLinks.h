/*
 * Answers requests for links and attribution from the configuration, by way of Later, so a
 * callback runs only after the request has returned.
 */
#pragma once

#include "services/AppLinks.h"
#include "services/Configuration.h"
#include "services/local/Later.h"

/// These stand-ins deliver what the configuration lists.
namespace services::local {

class LocalAppLinks final : public AppLinks {
public:
    void GetAppLink(Callback callback) override
    {
        Later([callback = std::move(callback)] { callback(Config().appLink); });
    }

    void FetchDeferredAppLink(Callback callback) override
    {
        // The exchange empties the member during the call, so the first request gets the deferred
        // link and later ones get an empty string.
        Later([callback = std::move(callback), url = std::exchange(m_deferred, {})] { callback(url); });
    }

private:
    std::string m_deferred = Config().deferredAppLink;
};

class LocalAttribution final : public Attribution {
public:
    void RequestAttribution(std::function<void(const std::string&)> listener) override
    {
        // With no attribution configured, the listener is never called.
        if (!Config().attribution.is_null())
            Later([listener = std::move(listener)] { listener(engine::json::Dump(Config().attribution)); });
    }
};

} // namespace services::local
