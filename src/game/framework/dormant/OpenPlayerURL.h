#pragma once

#include "game/framework/Framework.h"

namespace game {

/// On a button: opens one of the legal pages, "terms", "rules" or "privacy".
class OpenPlayerURL final : public engine::Behaviour {
public:
    explicit OpenPlayerURL(std::string urlId = "terms");

    std::string UrlId;
};

} // namespace game
