#pragma once

#include "game/framework/objects/Managers.h"
#include "services/LiveVideo.h"

namespace game {

/// The live-video client: it watches one channel at a time.
class AgoraManager final : public MonoManager<AgoraManager> {
public:
    /// Ours, beside the service's own codes: nobody came to broadcast.
    static constexpr int ERROR_NO_BROADCASTER = 1001;

    /// Whoever watches a channel.
    struct Viewer {
        engine::Image image;
        /// The video has started.
        Action onSuccess;
        std::function<void(int)> onFailure;
        /// The broadcaster has left.
        Action onEnd;
    };

    void Init();
    void ShutDown();
    void Join(std::string channel, std::string token, Viewer viewer);
    void Leave();

    bool HasActiveChannel() const { return m_hasActiveChannel; }
    const std::string& CurrentChannel() const { return m_currentChannel; }

private:
    void OnJoinChannelSuccess(std::uint32_t uid);
    void OnUserJoined(std::uint32_t uid, int elapsed);
    void OnUserOffline(std::uint32_t uid, int reason);
    void OnError(int error, const std::string& message);
    void Fail(int error);

    std::shared_ptr<services::LiveVideo::Engine> m_engine;
    bool m_hasActiveChannel = false;
    std::string m_currentChannel;
    std::string currentToken;
    /// From the start of a join until it is left.
    std::optional<Viewer> m_viewer;
};

} // namespace game
