#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class Platform { Android, IOS, Other };

/// The device that the game runs on, and the application's place on it.
namespace Device {

Platform CurrentPlatform();
void SetPlatform(Platform platform);
std::string AppVersion();
std::string Model();
std::string OperatingSystem();

struct Hardware {
    std::string name;
    std::string type;
    std::string processor;
    std::int64_t memoryMegabytes = 0;
    std::string batteryStatus;
    /// From 0 to 1; nothing without a battery.
    std::optional<double> batteryLevel;
};

Hardware DescribeHardware();
/// Made once for each data folder.
std::string UniqueId();
/// Empty where the platform has none.
std::string AdvertisingId();
std::string TimeZoneName();

bool IsNetworkReachable();
void SetNetworkReachable(bool reachable);

/// Whether the screen is kept from sleeping, instead of following the system's setting.
bool KeepsScreenAwake();
void SetKeepScreenAwake(bool keepAwake);

/// Hands an address to the system's opener, never through a shell. Without a window it is only noted.
void OpenUrl(std::string_view url);
const std::vector<std::string>& OpenedUrls();
void CopyToClipboard(std::string_view text);

/// Ends the application after this frame.
void Quit();

} // namespace Device

namespace Input {

/// True for the one frame after the back key (Escape on a keyboard) went down. A screen that is kept across
/// scenes lies above the game, so while one shows, the key is the front one's alone, which asks with its node.
bool BackPressed(const Node& sheet = {});
/// The fingers on the screen. With multi-touch off it is at most one.
int TouchCount();
void SetMultiTouchEnabled(bool enabled);

} // namespace Input
} // namespace engine
