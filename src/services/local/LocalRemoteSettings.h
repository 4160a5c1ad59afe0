#pragma once

#include "services/Configuration.h"
#include "services/RemoteSettings.h"

namespace services::local {

/// Serves the configuration's `remoteSettings`.
class LocalRemoteSettings final : public RemoteSettings {
    engine::Json Values() const override { return Config().remoteSettings; }
};

} // namespace services::local
