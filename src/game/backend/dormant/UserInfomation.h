#pragma once

#include "engine/platform/Device.h"

namespace game {

/// A Facebook user together with the device that they play on.
struct UserInfomation {
    std::string facebookID;
    std::string firstName;
    std::string lastName;
    std::string gender;
    std::string email;
    std::string platform = "Android";
    std::string deviceID = engine::Device::UniqueId();
};

} // namespace game
