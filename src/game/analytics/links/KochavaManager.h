#pragma once

#include "game/framework/objects/Managers.h"

namespace game {

/// Hands the install's attribution to the messaging service, unless a referral link has set it.
class KochavaManager final : public SingletonBehaviour<KochavaManager> {
public:
    static void AttributionCallback(const std::string& data);

private:
    void Awake() override;
};

} // namespace game
