#pragma once

#include "game/backend/tarnel/TarnelCallbackReturn.h"
#include "game/framework/Framework.h"

namespace game::inline TarnelClient {

/// A demonstration of the Tarnel client: settings, log-in and user settings. It only writes to the log hook.
class Sample final : public engine::Behaviour {
public:
    void LoadSettings();
    void FacebookLogin();
    void GuestLogin();
    void SaveUserSetting();
    void LoadUserSetting();
    void SaveGameSetting();
    void LoadGameSetting();

private:
    void Awake() override { LoadSettings(); }
    void TryFacebookLoginCallback(const TarnelCallbackReturn& ret) const;

    std::string plain_token;
};

} // namespace game::inline TarnelClient
