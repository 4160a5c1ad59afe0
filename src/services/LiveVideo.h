#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Widgets.h"
#include "services/Services.h"

namespace services {

/// The live-video service, as a member of the audience uses it. Its events are raised in later frames.
class LiveVideo {
public:
    /// Joining was refused because the client is still in a channel.
    static constexpr int ERROR_JOIN_REJECTED = 17;
    static constexpr int ERROR_TOKEN_EXPIRED = 109;
    static constexpr int ERROR_INVALID_TOKEN = 110;

    struct Surface {
        std::uint32_t userId = 0;
        int frameRate = 30;
        /// On both axes.
        bool flipped = false;
    };

    /// A client in the audience of live-broadcasting channels. Destroying it leaves its channel.
    class Engine {
    public:
        virtual ~Engine() = default;

        virtual void SetVideoEnabled(bool enabled) = 0;
        virtual void JoinChannelByKey(const std::string& token, const std::string& channel, std::uint32_t userId) = 0;
        virtual void LeaveChannel() = 0;
        /// Plays a user's video in `image`, keeping its shape, until `HideVideo`.
        virtual void ShowVideo(const engine::Image& image, Surface surface) = 0;
        virtual void HideVideo() = 0;

        /// The channel, the own user id and the milliseconds that joining took.
        engine::Event<std::string, std::uint32_t, int> OnJoinChannelSuccess;
        /// The user and the milliseconds since joining.
        engine::Event<std::uint32_t, int> OnUserJoined;
        /// The user and the reason.
        engine::Event<std::uint32_t, int> OnUserOffline;
        engine::Event<int, std::string> OnError;
    };

    virtual ~LiveVideo() = default;
    virtual std::shared_ptr<Engine> CreateEngine(const std::string& appId, int logFilter) = 0;
};

} // namespace services
