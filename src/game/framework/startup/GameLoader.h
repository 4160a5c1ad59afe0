#pragma once

#include "game/framework/Framework.h"

namespace game {

/// The root of the main scene and the parent of every screen. It runs the start-up, and sees to the loss of focus
/// and the end of the application.
class GameLoader final : public engine::Behaviour {
public:
    static constexpr const char* SCENE = "Casino";

    static GameLoader* Instance() { return _instance; }

    /// Whether the screen is about 4:3.
    bool isIpad = false;
    /// Whether popups that wait for a tap go on by themselves, and after how long.
    bool isAutoClose = true;
    Seconds delayClose = 10s;

private:
    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    Routine StartUp();
    static void CreateServices();
    static void CreateManagers();
    static std::string RememberedAuthLevel();

    static inline engine::Ref<GameLoader> _instance;
    engine::UtcTime startTime = engine::Time::UtcNow();
    engine::UtcTime m_outOfFocusTime = startTime;
};

} // namespace game
