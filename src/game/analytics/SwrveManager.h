#pragma once

#include "engine/platform/Device.h"
#include "game/framework/objects/Managers.h"

namespace game {

/// Starts the messaging service, and reads the remote switches that it holds.
class SwrveManager final : public SingletonBehaviour<SwrveManager> {
public:
    /// "android", "ios", or empty on any other platform.
    static std::string GetPlatform(engine::Platform platform = engine::Device::CurrentPlatform());

    /// Fills a pattern such as "setting_ftue_bet_{0}{1}" with the app's version and the platform token. Values that
    /// come before those two, such as a chapter, are passed along.
    template <class... Leading>
    static std::string ResourceId(std::string_view pattern, const Leading&... leading)
    {
        return fmt::format(fmt::runtime(pattern), leading..., engine::Device::AppVersion(), GetPlatform());
    }

    /// An attribute (bool, int or std::string) of a remote resource, or `fallback` when either is absent.
    template <class T>
    static T Attribute(const std::string& resourceId, std::string_view attribute, T fallback)
    {
        return engine::json::ValueOr<T>(Resource(resourceId), attribute, std::move(fallback));
    }

    /// The remote switch: the attribute "enabled" of the resource whose id has that pattern, filled as `ResourceId`
    /// fills it.
    template <class... Leading>
    static bool IsEnabled(std::string_view pattern, bool fallback, const Leading&... leading)
    {
        return Attribute(ResourceId(pattern, leading...), "enabled", fallback);
    }

    /// The resource that switches the cash-prize features of the lobbies, the machine and the tutorial. Its other
    /// attributes switch the top bar's news and social buttons.
    static constexpr std::string_view INSTANT_WIN_RESOURCE = "setting_display_instant_win_{0}{1}";
    static bool ShowsInstantWins() { return IsEnabled(INSTANT_WIN_RESOURCE, true); }

private:
    void Awake() override;
    static engine::Json Resource(const std::string& id);
};

} // namespace game
