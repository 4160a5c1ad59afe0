#include "services/local/adverts/LocalAdverts.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "services/local/Later.h"
#include "services/local/SandboxLink.h"

namespace services::local {

using enum AdEvent::Kind;

namespace {

constexpr engine::Seconds ADVERT_LENGTH{5};
constexpr int NO_FILL = 204;
constexpr int NOT_LOADED = -24;

/// The house advert. It runs on real time, because game time stands still under it.
class AdvertSheet final : public engine::Behaviour {
public:
    AdvertSheet(bool rewarded, int variant, std::function<void(bool finished)> onClosed)
        : m_onClosed(std::move(onClosed))
    {
        Root().Set("rewarded", rewarded);
        Root().Set("variant", variant);
        Child("close").OnClick(this, &AdvertSheet::Close);
        Child("done").OnClick(this, &AdvertSheet::Close);
    }

private:
    void Update() override
    {
        m_watched += engine::Time::RealDelta();
        Root().Set("progress", std::min(m_watched / ADVERT_LENGTH, 1.0));
        if (engine::Input::BackPressed(Root()))
            Close();
    }

    void Close()
    {
        Root().Destroy();
        m_onClosed(m_watched >= ADVERT_LENGTH);
    }

    std::function<void(bool)> m_onClosed;
    engine::Seconds m_watched{};
};

} // namespace

void LocalAdverts::Initialize(const std::string&)
{
    Later([this] { Initialized.Raise(); });
}

void LocalAdverts::Load(Format format, const std::string&)
{
    Later([this, format] {
        if (!engine::Device::IsNetworkReachable())
            return Raise(format, {LoadFailed, NO_FILL});
        m_loaded.insert(format);
        Raise(format, {Loaded});
    });
}

void LocalAdverts::Show(Format format, const std::string& placement)
{
    if (m_loaded.erase(format) == 0)
        return Later([this, format] { Raise(format, {DisplayFailed, NOT_LOADED}); });

    const bool rewarded = format == Format::Rewarded;
    const auto onClosed = [=, this](bool finished) {
        if (rewarded && finished) {
            CallSandbox("POST", "adverts/watched", {{"userId", m_userId}, {"placement", placement}},
                        [](const engine::Json&) {});
            Raise(format, {.kind = RewardReceived, .rewardLabel = "watch", .rewardAmount = 1});
        }
        Raise(format, {Hidden});
    };
    Later([=, this] {
        static int shown = 0;
        engine::Instantiate<AdvertSheet>(engine::Scene::PersistentRoot(), rewarded, shown++, onClosed);
        Raise(format, {Displayed});
    });
}

void LocalAdverts::Raise(Format format, const AdEvent& event)
{
    (format == Format::Rewarded ? RewardedEvents : InterstitialEvents).Raise(event);
}

} // namespace services::local
