#pragma once

#include "services/LiveVideo.h"

namespace services::local {

/// Stands in for the live-video service: the Stellon whose short name is the channel's appears for a while, and leaves.
///
/// A token is "<channel>:<expiry in Unix milliseconds>". A channel that is no Stellon's has no broadcaster.
class LocalLiveVideo final : public LiveVideo {
public:
    std::shared_ptr<Engine> CreateEngine(const std::string& appId, int logFilter) override;
};

} // namespace services::local
