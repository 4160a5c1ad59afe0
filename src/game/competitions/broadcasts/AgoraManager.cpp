#include "game/competitions/broadcasts/AgoraManager.h"

#include "engine/core/Log.h"
#include "services/Configuration.h"

namespace game {

namespace Log = engine::Log;

namespace {

constexpr int LOG_FILTER = 2063;
constexpr Seconds WAIT_FOR_BROADCASTER = 10s;

} // namespace

void AgoraManager::Init()
{
    if (m_engine)
        return;
    m_engine = services::Get<services::LiveVideo>().CreateEngine(services::Config().liveVideoAppId, LOG_FILTER);
    m_engine->OnJoinChannelSuccess.Subscribe(
        this, [this](const std::string&, std::uint32_t uid, int) { OnJoinChannelSuccess(uid); });
    m_engine->OnUserJoined.Subscribe(this, std::bind_front(&AgoraManager::OnUserJoined, this));
    m_engine->OnUserOffline.Subscribe(this, std::bind_front(&AgoraManager::OnUserOffline, this));
    m_engine->OnError.Subscribe(this, std::bind_front(&AgoraManager::OnError, this));
}

void AgoraManager::ShutDown()
{
    Leave();
    m_engine.reset();
}

void AgoraManager::Join(std::string channel, std::string token, Viewer viewer)
{
    Init();
    Leave();
    m_currentChannel = std::move(channel);
    currentToken = std::move(token);
    m_viewer = std::move(viewer);
    m_engine->SetVideoEnabled(true);
    m_engine->JoinChannelByKey(currentToken, m_currentChannel, 0);
}

void AgoraManager::Leave()
{
    if (!std::exchange(m_viewer, {}))
        return;
    CancelInvokes();
    m_engine->HideVideo();
    m_engine->LeaveChannel();
    m_engine->SetVideoEnabled(false);
    m_hasActiveChannel = false;
    m_currentChannel.clear();
    currentToken.clear();
}

void AgoraManager::OnJoinChannelSuccess(std::uint32_t uid)
{
    Log::Info(fmt::format("AgoraManager|OnJoinChannelSuccess: uid={}", uid));
    if (!m_viewer)
        return;
    m_hasActiveChannel = true;
    Invoke(WAIT_FOR_BROADCASTER, [this] {
        Log::Info("AgoraManager|OnJoinAndWaitingForUser: timeout");
        Fail(ERROR_NO_BROADCASTER);
    });
}

void AgoraManager::OnUserJoined(std::uint32_t uid, int elapsed)
{
    Log::Info(fmt::format("AgoraManager|OnUserJoined: uid={} elapsed={}", uid, elapsed));
    if (!m_viewer)
        return;
    CancelInvokes();
    m_engine->ShowVideo(m_viewer->image, {.userId = uid, .frameRate = 30, .flipped = true});
    Tools::Run(m_viewer->onSuccess);
}

void AgoraManager::OnUserOffline(std::uint32_t uid, int reason)
{
    Log::Info(fmt::format("AgoraManager|OnUserOffline: uid={} reason={}", uid, reason));
    if (!m_viewer)
        return;
    m_engine->HideVideo();
    Tools::Run(m_viewer->onEnd);
}

void AgoraManager::OnError(int error, const std::string& message)
{
    Log::Info(fmt::format("AgoraManager|OnError: error={} message={}", error, message));
    if (m_viewer && error == services::LiveVideo::ERROR_JOIN_REJECTED)
        Join(m_currentChannel, currentToken, *m_viewer);
    else
        Fail(error);
}

void AgoraManager::Fail(int error)
{
    const auto onFailure = m_viewer ? m_viewer->onFailure : nullptr;
    Leave();
    if (onFailure)
        onFailure(error);
}

} // namespace game
