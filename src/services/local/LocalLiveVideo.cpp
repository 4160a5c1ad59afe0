/*
 * Plays a scripted live show on timers. Joining a channel creates a session node, checks the token
 * and schedules the events on that node, whether success or failure. Leaving destroys the node,
 * and the events still waiting go with it. The picture is a separate node, which ShowVideo and
 * HideVideo manage without regard to the session.
 */
#include "services/local/LocalLiveVideo.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace services::local {

using namespace std::chrono_literals;

namespace {

constexpr std::uint32_t OWN_USER_ID = 1;
constexpr std::uint32_t BROADCASTER_ID = 2;
constexpr engine::Seconds TIME_TO_JOIN = 0.4s;
constexpr engine::Seconds TIME_TO_APPEAR = 1s;
constexpr engine::Seconds SHOW_LENGTH = 36s;

bool IsStellon(std::string_view channel)
{
    // "M12" gives chapter 12 and passes; "M16" is ruled out by name. Text that is no number counts
    // as 0, which is below the range.
    const int chapter =
        channel.size() == 3 && channel[0] == 'M' ? engine::Strings::ToNumber<int>(channel.substr(1)).value_or(0) : 0;
    return channel == "HOUSE" || (chapter >= 1 && chapter <= 22 && chapter != 16);
}

class LocalEngine final : public LiveVideo::Engine, public std::enable_shared_from_this<LocalEngine> {
public:
    ~LocalEngine() override
    {
        m_session.Destroy();
        m_show.Destroy();
    }

    void SetVideoEnabled(bool enabled) override { m_show.SetActive(enabled); }

    void JoinChannelByKey(const std::string& token, const std::string& channel, std::uint32_t /*userId*/) override
    {
        if (m_session)
            return Fail(LiveVideo::ERROR_JOIN_REJECTED, "Already in a channel");
        // The session comes before the token checks because Fail also schedules its error on it. A
        // failed join therefore still occupies the engine until LeaveChannel.
        m_channel = channel;
        m_session = engine::Node::Create("LiveVideoSession", engine::Scene::PersistentRoot());
        m_session.Add<engine::Behaviour>();

        // For channel "M12" the token "M12:5000" has its first four characters cut off, leaving an
        // expiry of 5000. A wrong prefix and an unreadable number both end as nullopt.
        const auto expiry = token.starts_with(channel + ":")
                                ? engine::Strings::ToNumber<std::int64_t>(token.substr(channel.size() + 1))
                                : std::nullopt;
        if (!expiry)
            return Fail(LiveVideo::ERROR_INVALID_TOKEN, "The token is not this channel's");
        if (*expiry <= engine::Time::ToUnixMilliseconds(engine::Time::UtcNow()))
            return Fail(LiveVideo::ERROR_TOKEN_EXPIRED, "The token has expired");

        After(TIME_TO_JOIN, [this] { OnJoinChannelSuccess.Raise(m_channel, OWN_USER_ID, Milliseconds(TIME_TO_JOIN)); });
        if (IsStellon(channel)) {
            After(TIME_TO_APPEAR, [this] { OnUserJoined.Raise(BROADCASTER_ID, Milliseconds(TIME_TO_APPEAR)); });
            // Counted from the join, the broadcaster appears after 1 second and leaves after 37.
            After(TIME_TO_APPEAR + SHOW_LENGTH, [this] { OnUserOffline.Raise(BROADCASTER_ID, 0); });
        }
    }

    // Clearing the member is what lets a later join pass its first check.
    void LeaveChannel() override { std::exchange(m_session, {}).Destroy(); }

    void ShowVideo(const engine::Image& image, LiveVideo::Surface /*surface*/) override
    {
        HideVideo();
        m_show = engine::Template::Named("LiveShow").Instantiate(image);
        // The portrait follows the channel last joined, so "M12" gives "stellons/m12"; join before
        // showing.
        m_show.Set("portrait", "stellons/" + engine::Strings::ToLower(m_channel));
        m_show.Set("length", Milliseconds(SHOW_LENGTH));
        m_show.Play("script");
    }

    void HideVideo() override { std::exchange(m_show, {}).Destroy(); }

private:
    static int Milliseconds(engine::Seconds time) { return static_cast<int>(time / 1ms); }

    void Fail(int code, const std::string& message)
    {
        After(TIME_TO_JOIN, [this, code, message] { OnError.Raise(code, message); });
    }

    /// A listener may let go of the engine, which then has to last until its event is over.
    void After(engine::Seconds delay, engine::Action raise)
    {
        // The scheduled actions hold a bare this, so they may run only while the lock succeeds.
        // The weak pointer keeps a waiting event from prolonging the engine's life.
        m_session.Get<engine::Behaviour>()->Invoke(delay, [self = weak_from_this(), raise = std::move(raise)] {
            if (const auto held = self.lock())
                raise();
        });
    }

    std::string m_channel;
    /// Owns what is going to happen in the channel.
    engine::Node m_session;
    engine::Node m_show;
};

} // namespace

std::shared_ptr<LiveVideo::Engine> LocalLiveVideo::CreateEngine(const std::string& /*appId*/, int /*logFilter*/)
{
    // The engine must belong to a shared_ptr: otherwise weak_from_this is empty and no event would
    // ever be raised.
    return std::make_shared<LocalEngine>();
}

} // namespace services::local
