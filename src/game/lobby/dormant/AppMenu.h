#pragma once

#include "engine/core/Log.h"
#include "game/framework/Framework.h"

namespace game {

/// An application menu that outlives its scene, and has no entries.
class AppMenu final : public engine::Behaviour {
public:
    static inline engine::Ref<AppMenu> instance;
    static inline std::string UserName = "Anonymous";

    void ShowPromotion() {}

private:
    void Awake() override
    {
        instance = this;
        Root().KeepAcrossScenes();
    }

    void Start() override { engine::Log::Info("AppMenu started"); }
};

} // namespace game
