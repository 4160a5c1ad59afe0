#pragma once

#include "engine/platform/Web.h"

namespace game {

/// Temporary credentials. They are never logged or stored.
struct Credentials {
    std::string accessKey;
    std::string secretKey;
    std::string token;
};

/// Signs a request to the game API with Signature Version 4: the headers that it has now, its date and its host.
/// Its address must be in the form in which it is sent.
void SignRequest(engine::WebRequest& request, const Credentials& credentials, std::string_view region,
                 engine::UtcTime now);

} // namespace game
